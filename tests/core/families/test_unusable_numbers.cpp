// Every number a calculation reads, from a grid cell or a stored form field,
// is a finite, sensible number or the calculation stops with a message: no
// result ever holds nan or an infinity. A stored field the form would refuse
// is refused by the calculation with the form's own message.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "compute_fixture.h"
#include "families/co2/co2_manage_data.h"
#include "families/fm/fm_manage_data.h"
#include "families/gs2/gs2_manage_data.h"
#include "families/gs3/gs3_manage_data.h"
#include "families/ps/ps_manage_data.h"
#include "families/rs/rs_manage_data.h"
#include "families/rs2/rs2_manage_data.h"
#include "families/rs3/rs3_manage_data.h"
#include "families/sm/sm_manage_data.h"
#include "families/spw/spw_manage_data.h"
#include "families/vgs/vgs_manage_data.h"
#include "families/zp/zp_manage_data.h"
#include "network/row_numbers.h"
#include "project/form_description.h"
#include "text/number_reading.h"
#include "text/text.h"

using namespace vexal;
using namespace vexal::test;

namespace {

// A raw system of one family, with a valid network of three rows in which
// row 2 is the one the cases change.
struct FamilyCase {
    // Printed with each failed expectation to tell the families apart.
    const char* what;
    // Builds a new system on each call, so every ComputeWith run starts from the unchanged base
    // network. An edit made in one case cannot leak into the next.
    std::function<std::unique_ptr<CManageData>()> make;
    // Only these columns are overwritten by the tests. The name must be exactly the one the
    // calculation's messages use. It is also matched against the whole-number names in
    // UnderflowAndHexadecimalReadAsZero.
    std::vector<std::pair<int, const char*>> columns;  // numeric columns and their names in messages
};

// Builds the system through MakeSystemOf and then applies the form choices one at a time, in list
// order. Each pair is a field key and the index of the item chosen for it.
template <class D>
std::unique_ptr<CManageData> Make(std::initializer_list<R> rows, const char* material,
                                  std::initializer_list<std::pair<const char*, int>> choices) {
    auto d = MakeSystemOf<D>(rows, material);
    for (const auto& [key, index] : choices) d->Form()->ChooseItem(*d, key, index);
    return d;
}

// The row texts fill cells 1, 2, 3 and on. Cells 1 and 2 hold the node numbers, so every column
// list starts at 3. Each family's base rows and column list must match its own input layout, since
// every test reads them.
std::vector<FamilyCase> Families() {
    return {
        {"cold water, dwelling, flush valves",
         [] {
             // The trailing "1" of each row fills column 8 (自闭阀?). The empty texts leave 管径, 控制流速
             // and Uo blank.
             return Make<CGS3ManageData>({{1, {"1", "2", "2", "5", "", "", "", "1"}},
                                          {2, {"2", "3", "3", "4", "", "", "", "1"}},
                                          {3, {"4", "2", "1", "3", "", "", "", "1"}}},
                                         "普通镀锌钢管", {{"Name", 0}, {"CalType", 1}});
         },
         {{3, "当量"}, {4, "管长"}, {5, "管径(DN)"}, {6, "控制流速"}, {7, "平均出流概率Uo"}, {8, "自闭阀?"}}},
        {"cold water, office",
         [] {
             return Make<CGS3ManageData>({{1, {"1", "2", "2", "5"}}, {2, {"2", "3", "3", "4"}}, {3, {"4", "2", "1", "3"}}},
                                         "普通镀锌钢管", {{"Name", 3}});
         },
         {{7, "α值"}}},
        {"hot water, dwelling, heat loss",
         [] {
             return Make<CRS3ManageData>({{1, {"1", "2", "2", "5"}}, {2, {"2", "3", "3", "4"}}, {3, {"4", "2", "1", "3"}}},
                                         "PP-R(1.6MPa)", {{"Name", 0}, {"CalType", 1}});
         },
         {{3, "当量"}, {4, "管长"}, {5, "管径(DN)"}, {6, "控制流速"}, {7, "平均出流概率Uo"}, {8, "保温系数"},
          {9, "环境温度"}}},
        {"hot water, office, hydraulics",
         [] {
             return Make<CRS3ManageData>({{1, {"1", "2", "2", "5"}}, {2, {"2", "3", "3", "4"}}, {3, {"4", "2", "1", "3"}}},
                                         "铜管", {{"Name", 3}});
         },
         {{7, "α值"}}},
        {"cold water, 2001 draft, flush valves",
         [] {
             return Make<CGS2ManageData>({{1, {"1", "2", "2", "5", "", "", "1"}},
                                          {2, {"2", "3", "3", "4", "", "", "1"}},
                                          {3, {"4", "2", "1", "3", "", "", "1"}}},
                                         "给水塑料管(UPVC)0.6MPa", {{"Name", 0}, {"CalType", 1}});
         },
         {{3, "当量"}, {4, "管长"}, {5, "管径(DN)"}, {6, "控制流速"}, {7, "自闭阀?"}}},
        {"cold water, GBJ15-88, α and K",
         [] {
             return Make<CVGSManageData>({{1, {"1", "2", "2", "5"}}, {2, {"2", "3", "3", "4"}}, {3, {"4", "2", "1", "3"}}},
                                         "普通镀锌钢管", {{"Name", 1}});
         },
         {{3, "当量"}, {4, "管长"}, {5, "管径(DN)"}, {6, "控制流速"}, {7, "α值"}, {8, "Κ值"}}},
        {"hot water, 2001 draft, heat loss",
         [] {
             return Make<CRSManageData>({{1, {"1", "2", "2", "5"}}, {2, {"2", "3", "3", "4"}}, {3, {"4", "2", "1", "3"}}},
                                        "PP-R(1.6MPa)", {{"Name", 8}, {"CalType", 1}});
         },
         {{3, "当量"}, {4, "管长"}, {5, "管径(DN)"}, {6, "控制流速"}, {7, "保温系数"}, {8, "环境温度"}}},
        {"hot water, GBJ15-88, galvanised steel",
         [] {
             return Make<CRS2ManageData>({{1, {"1", "2", "2", "5"}}, {2, {"2", "3", "3", "4"}}, {3, {"4", "2", "1", "3"}}},
                                         "普通镀锌钢管", {{"Name", 0}});
         },
         {{3, "当量"}, {4, "管长"}, {5, "管径(DN)"}, {6, "控制流速"}}},
        {"sewage",
         [] {
             return Make<CPSManageData>({{1, {"1", "2", "4", "", "", "", "", "1"}},
                                         {2, {"2", "3", "6", "", "", "", "", "1"}},
                                         {3, {"4", "2", "2", "", "", "", "", "0"}}},
                                        "排水塑料管", {});
         },
         {{3, "当量"}, {4, "管径(DN)"}, {5, "坡度"}, {6, "最大一个流量"}, {7, "α值"}, {8, "管道状态?"}}},
        {"sprinklers",
         [] {
             return Make<CZPManageData>({{1, {"1", "2", "3"}}, {2, {"2", "3", "3"}}, {3, {"4", "2", "2"}}},
                                        "普通镀锌钢管", {});
         },
         {{3, "管长"}, {4, "管径(DN)"}, {5, "管件当量"}, {6, "高度差"}, {7, "出流?"}, {8, "流量系数"},
          {9, "作用面积"}}},
        {"water spray",
         [] {
             return Make<CSPWManageData>({{1, {"1", "2", "3"}}, {2, {"2", "3", "3"}}, {3, {"4", "2", "2"}}},
                                         "普通镀锌钢管", {});
         },
         {{3, "管长"}, {4, "管径(DN)"}, {5, "管件当量"}, {6, "高度差"}, {7, "出流?"}}},
        {"drencher",
         [] {
             return Make<CSMManageData>({{1, {"1", "2", "3"}}, {2, {"2", "3", "3"}}, {3, {"4", "2", "2"}}},
                                        "普通镀锌钢管", {});
         },
         {{3, "管长"}, {4, "管径(DN)"}, {5, "管件当量"}, {6, "高度差"}, {7, "出口直径"}, {8, "出流?"}}},
        {"heptafluoropropane",
         [] {
             // Row 2 leaves column 4 (孔口面积) empty and has 1 in column 5 (弯头). Rows 1 and 3 carry
             // an area of 100 instead.
             return Make<CFMManageData>({{1, {"1", "2", "2", "100"}}, {2, {"2", "3", "3", "", "1"}}, {3, {"4", "2", "1.5", "100"}}},
                                        "镀锌无缝钢管", {});
         },
         {{3, "管长"}, {4, "孔口面积"}, {5, "弯头"}, {6, "三通(直通)"}, {7, "三通(侧通)"}, {8, "管件当量"},
          {9, "管径(DN)"}, {10, "高度差"}}},
        {"carbon dioxide",
         [] {
             return Make<CCO2ManageData>({{1, {"1", "2", "2", "30"}}, {2, {"2", "3", "3", "", "1"}}, {3, {"4", "2", "1.5", "30"}}},
                                         "镀锌无缝钢管", {});
         },
         {{3, "管长"}, {4, "孔口面积"}, {5, "弯头"}, {6, "三通(直通)"}, {7, "三通(侧通)"}, {8, "管件当量"},
          {9, "管径(DN)"}, {10, "高度差"}}},
    };
}

// Whether any result cell shows nan or an infinity.
bool HasNonFiniteCell(const RowList& rows) {
    // Starts at column 3, so the node numbers are skipped. Upper-casing first makes "nan", "-NaN",
    // "inf" and "Infinity" all match.
    for (const SegmentRow& r : rows)
        for (int c = 3; c < SegmentRow::kMaxColumns; ++c) {
            std::string up = UpperAscii(r.cells[static_cast<size_t>(c)]);
            if (up.find("NAN") != std::string::npos || up.find("INF") != std::string::npos) return true;
        }
    return false;
}

// error is "" when the calculation succeeds, as the base networks show. results is a copy of the
// result rows.
struct Outcome {
    std::string error;
    RowList results;
};

// Row 2 (or every row) with `text` in `column`.
Outcome ComputeWith(const FamilyCase& f, int column, const std::string& text, bool everyRow = false) {
    // Index 1 is the second input row, whose row number 2 is the one the expected messages quote.
    // With everyRow, all three rows get the text.
    auto d = f.make();
    for (size_t k = 0; k < d->m_inputRows.size(); ++k)
        if (everyRow || k == 1) d->m_inputRows[k].cells.Set(static_cast<size_t>(column), text);
    Outcome o;
    o.error = RunCompute(*d);
    o.results = d->m_resultRows;
    return o;
}

}  // namespace

// These base runs are the baseline that every changed cell is compared against. If one fails, all
// the other tests fail with it.
TEST(UnusableNumbers, EveryBaseNetworkComputes) {
    for (const FamilyCase& f : Families()) {
        auto d = f.make();
        EXPECT_EQ(RunCompute(*d), "") << f.what;
        ASSERT_EQ(d->m_resultRows.size(), 3u) << f.what;
        EXPECT_EQ(d->m_resultRows[2].row, 4) << f.what;  // the branch after an empty row
    }
}

// Non-finite spellings and "1e999", which overflows a double, get the not-a-number message. Finite
// texts beyond kLargestSensibleNumber get the too-large message. "-1e300" shows that the bound
// applies to the absolute value.
TEST(UnusableNumbers, EveryNumericCellRefusesNonFiniteAndHugeTexts) {
    for (const FamilyCase& f : Families()) {
        for (const auto& [column, name] : f.columns) {
            // The message quotes the cell as the user typed it.
            for (const char* text : {"nan", "inf", "-inf", "1e999", "-NaN", "infinity"}) {
                Outcome o = ComputeWith(f, column, text);
                EXPECT_EQ(o.error, NotANumberRowMessage(2, name, text))
                    << f.what << " column " << column << " " << text;
                // A refused cell leaves no partial result rows behind.
                EXPECT_TRUE(o.results.empty());
            }
            for (const char* text : {"1e300", "-1e300", "2000000000"}) {
                Outcome o = ComputeWith(f, column, text);
                EXPECT_EQ(o.error, TooLargeRowMessage(2, name, text, kLargestSensibleNumber))
                    << f.what << " column " << column << " " << text;
            }
        }
    }
    // Pins the wording of both message helpers against literal text. For example, a bound of 1e9
    // prints as 1000000000 and the quoted text stays "NAN".
    EXPECT_EQ(NotANumberRowMessage(2, "管长", "NAN"), "第 2 行: 管长= NAN 不是有效数字!");
    EXPECT_EQ(TooLargeRowMessage(3, "当量", "1E300", 1e9), "第 3 行: 当量= 1E300 绝对值不能大于 1000000000!");
}

// A real column reads them as 0; a whole-number column (DN, flags, the air
// temperature) with atoi's meaning, its leading digits ("1e-999" is 1).
TEST(UnusableNumbers, UnderflowAndHexadecimalReadAsZero) {
    // These column names are read as whole numbers, so the value they expect is atoi's leading
    // digits. For example, "1e-999" gives 1, "0x1p3" gives 0 and "4.9e-324" gives 4.
    const std::set<std::string> whole{"管径(DN)", "自闭阀?", "管道状态?", "出流?", "环境温度",
                                      "弯头", "三通(直通)", "三通(侧通)"};
    for (const FamilyCase& f : Families()) {
        for (const auto& [column, name] : f.columns) {
            for (const char* text : {"1e-999", "0x1p3", "4.9e-324"}) {
                // The second run uses the equivalent text, so the test holds whether that text
                // computes or gives a message. It compares the two runs, not fixed values.
                Outcome zero = ComputeWith(f, column, whole.count(name) ? std::to_string(ReadInt(text)) : "0");
                Outcome o = ComputeWith(f, column, text);
                EXPECT_EQ(o.error, zero.error) << f.what << " column " << column << " " << text;
                EXPECT_EQ(o.results, zero.results) << f.what << " column " << column << " " << text;
                // Equal results are not enough on their own, so each result is also checked to
                // hold no nan or infinity.
                EXPECT_FALSE(HasNonFiniteCell(o.results)) << f.what << " column " << column << " " << text;
            }
        }
    }
}

// Texts at or just inside the bound (1e9, 999999999.9), and tiny ones down near the smallest
// normal double, must give a message or finite results. They are tried in row 2 alone and then in
// every row.
TEST(UnusableNumbers, ExtremeButSensibleCellsGiveAMessageOrFiniteResults) {
    for (const FamilyCase& f : Families()) {
        for (const auto& [column, name] : f.columns) {
            for (const char* text : {"1e9", "-1e9", "1e-300", "-1e-300", "2.3e-308", "999999999.9"}) {
                for (bool everyRow : {false, true}) {
                    Outcome o = ComputeWith(f, column, text, everyRow);
                    EXPECT_TRUE(!o.error.empty() || !HasNonFiniteCell(o.results))
                        << f.what << " column " << column << " " << text << (everyRow ? " every row" : "");
                    // Only lowercase is searched. A message that quoted a computed nan or infinity
                    // would be caught here.
                    EXPECT_EQ(o.error.find("nan"), std::string::npos) << o.error;
                    EXPECT_EQ(o.error.find("inf"), std::string::npos) << o.error;
                }
            }
        }
    }
}

// Sixty rows chain node k to node k+1. Columns 3 (管长) and 8 (流量系数) hold 1e9, the largest value the
// cells accept. The system is built directly, without Make, so it keeps the family's default
// parameters.
TEST(UnusableNumbers, ALongSprinklerChainThatOutgrowsEveryNumberIsRefused) {
    // Every cell sensible, yet each sprinkler's discharge grows with the
    // pressure the losses before it built up.
    auto d = std::make_unique<CZPManageData>();
    for (int k = 1; k <= 60; ++k) {
        SegmentRow r;
        r.row = k;
        r.cells.Set(1, std::to_string(k));
        r.cells.Set(2, std::to_string(k + 1));
        r.cells.Set(3, "1e9");
        r.cells.Set(8, "1e9");
        d->m_inputRows.push_back(r);
    }
    std::string error = RunCompute(*d);
    // find is used instead of equality, so the overflow message may have other text around it.
    EXPECT_NE(error.find("计算结果超出数值范围,请检查输入数据!"), std::string::npos) << error;
    EXPECT_TRUE(d->m_resultRows.empty());
}

// Form fields: a text that holds no usable number is refused with a message
// naming the field and replaced by a text the form accepts.
TEST(UnusableNumbers, FormFieldsRefuseAndReset) {
    // Systems with no rows are enough here, because only the form's edit fields are checked. The
    // order of this list matches the field counts summed below.
    std::vector<std::unique_ptr<CManageData>> systems;
    systems.push_back(Make<CGS3ManageData>({}, "普通镀锌钢管", {{"Name", 0}}));
    systems.push_back(Make<CGS3ManageData>({}, "普通镀锌钢管", {{"Name", 3}}));
    systems.push_back(Make<CRS3ManageData>({}, "铜管", {{"Name", 0}, {"CalType", 1}}));
    systems.push_back(Make<CRS3ManageData>({}, "铜管", {{"Name", 3}}));
    systems.push_back(Make<CGS2ManageData>({}, "普通镀锌钢管", {}));
    systems.push_back(Make<CVGSManageData>({}, "普通镀锌钢管", {}));
    systems.push_back(Make<CRSManageData>({}, "铜管", {{"CalType", 1}}));
    systems.push_back(Make<CRS2ManageData>({}, "铜管", {}));
    systems.push_back(Make<CPSManageData>({}, "排水塑料管", {}));
    systems.push_back(Make<CZPManageData>({}, "普通镀锌钢管", {}));
    systems.push_back(Make<CSPWManageData>({}, "普通镀锌钢管", {}));
    systems.push_back(Make<CSMManageData>({}, "普通镀锌钢管", {}));
    systems.push_back(Make<CFMManageData>({}, "镀锌无缝钢管", {}));
    systems.push_back(Make<CCO2ManageData>({}, "镀锌无缝钢管", {}));
    int checked = 0;
    for (auto& d : systems) {
        const FormDescription& form = *d->Form();
        for (const FormField& f : form.Fields()) {
            // Only enabled edit fields take typed text, so the count below depends on which fields
            // the chosen items enable.
            if (f.kind != FieldKind::Edit || !form.IsEnabled(*d, f.key)) continue;
            const size_t key = static_cast<size_t>(d->FindKey(f.key));
            for (const char* text : {"nan", "inf", "-inf", "1e999", "1e300"}) {
                // before is only reported when the reset text is itself refused.
                const std::string before = d->GetKeyText(key);
                FieldCheck check = form.CheckEdit(*d, f.key, text);
                EXPECT_FALSE(check.accepted) << f.key << " " << text;
                // "1e300" is finite and gets the too-large reason. "1e999" overflows and, like nan
                // and inf, gets the not-a-number reason.
                const char* why = std::string(text) == "1e300" ? "绝对值不能大于 1000000000!" : "不是有效数字!";
                EXPECT_EQ(check.message, f.label + " " + text + " " + why);
                const std::string after = d->GetKeyText(key);
                EXPECT_NE(after, text);
                // The reset text is one the form takes.
                EXPECT_TRUE(form.CheckEdit(*d, f.key, after).accepted) << f.key << " reset to " << after
                                                                        << " (was " << before << ")";
                ++checked;
            }
            // Uo is checked after every field, so a refusal on any field that left Uo's stored
            // text unreadable fails here.
            double uo = 0;
            if (d->FindKey("Uo") >= 0) {
                EXPECT_EQ(ReadFiniteNumber(d->GetKeyText(static_cast<size_t>(d->FindKey("Uo"))), uo),
                          NumberReading::Ok);
            }
        }
    }
    // 5 texts are tried on each enabled edit field. The fields are counted per system in list
    // order, 52 in all, which makes 260 checks. Adding a field or enabling one changes this
    // product.
    EXPECT_EQ(checked, 5 * (4 + 1 + 8 + 1 + 3 + 2 + 7 + 2 + 1 + 2 + 2 + 3 + 8 + 8));
    // Dwelling fields by name: "总当量:" is the label of AllN.
    CGS3ManageData d;
    EXPECT_EQ(d.Form()->CheckEdit(d, "AllN", "nan").message, "总当量: nan 不是有效数字!");
    EXPECT_EQ(d.m_strAllN, "6.45");
}

// What the form refuses, a file cannot bring into a calculation: the stored
// field is refused by Compute with the form's message and left as it was.
TEST(UnusableNumbers, ComputeRefusesStoredFieldsTheFormRefuses) {
    // An empty message means the stored text must compute. byValue marks messages written by the
    // calculation, which the form is not expected to repeat.
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CManageData>()> make;
        const char* key;
        const char* stored;
        const char* message;  // "" computes
        bool byValue = false;  // the calculation's own message, not the form's
    };
    // Each helper returns a factory with the building and calculation type bound, so every case
    // builds its own one-row system.
    auto gs3 = [](int building) {
        return [building] {
            return Make<CGS3ManageData>({{1, {"1", "2", "2", "5"}}}, "普通镀锌钢管", {{"Name", building}});
        };
    };
    auto rs3 = [](int building, int calType) {
        return [building, calType] {
            return Make<CRS3ManageData>({{1, {"1", "2", "2", "5"}}}, "PP-R(1.6MPa)",
                                        {{"Name", building}, {"CalType", calType}});
        };
    };
    auto ps = [] { return Make<CPSManageData>({{1, {"1", "2", "4"}}}, "排水塑料管", {}); };
    auto draftCold = [] { return Make<CGS2ManageData>({{1, {"1", "2", "2", "5"}}}, "普通镀锌钢管", {}); };
    auto gbjCold = [] { return Make<CVGSManageData>({{1, {"1", "2", "2", "5"}}}, "普通镀锌钢管", {}); };
    auto draftHot = [] { return Make<CRSManageData>({{1, {"1", "2", "2", "5"}}}, "铜管", {{"CalType", 1}}); };
    auto gbjHot = [] { return Make<CRS2ManageData>({{1, {"1", "2", "2", "5"}}}, "铜管", {}); };
    auto zp = [] { return Make<CZPManageData>({{1, {"1", "2", "3"}}}, "普通镀锌钢管", {}); };
    auto spw = [] { return Make<CSPWManageData>({{1, {"1", "2", "3"}}}, "普通镀锌钢管", {}); };
    auto sm = [] { return Make<CSMManageData>({{1, {"1", "2", "3"}}}, "普通镀锌钢管", {}); };
    // Messages are compared byte for byte, including their spacing and trailing spaces. The cases
    // that expect "" show that a field is not read by that building or calculation type, even when
    // its text would be refused.
    const Case cases[] = {
        {"cold α negative", gs3(3), "A", "-1", "α  值:不能小等于零!"},
        {"cold α zero", gs3(3), "A", "0", "α  值:不能小等于零!"},
        {"cold α nan", gs3(3), "A", "nan", "α    值: nan 不是有效数字!"},
        {"cold α unused by dwellings", gs3(0), "A", "-1", ""},
        {"cold Ng", gs3(0), "AllN", "0.5", "设置的卫生器具给水当量 = 0.50 不能小于 1 ! "},
        {"cold quota", gs3(0), "DayUse", "40", "最高用水日的用水定额 = 40 (L/人.d) 不能小于 50 ! "},
        {"cold Kh", gs3(0), "KH", "0.5", "时变化系数 =  不能小于 1.0 ! "},
        {"cold users", gs3(0), "UseNumber", "inf", "用水人数: inf 不是有效数字!"},
        {"cold Uo nan", gs3(0), "Uo", "nan", "Uo 值: nan 不是有效数字!"},
        {"cold Uo negative", gs3(0), "Uo", "-1", "平均出流概率Uo = -1.00 不能小于 0!"},
        {"cold Ng unused by offices", gs3(3), "AllN", "0", ""},
        {"hot α negative", rs3(3, 0), "A", "-2.5", "α  值:不能小等于零!"},
        {"hot users", rs3(0, 0), "UseNumber", "0", "用水人数 = 0.0 (人) 不能小于 1.0 (人) ! "},
        {"hot Uo huge", rs3(0, 0), "Uo", "1e300", "Uo 值: 1e300 绝对值不能大于 1000000000!"},
        {"hot supply temperature", rs3(3, 1), "MaxTemp", "inf", "最高水温: inf 不是有效数字!"},
        {"hot lowest temperature", rs3(3, 1), "MinTemp", "1e999", "最低水温: 1e999 不是有效数字!"},
        {"hot insulation", rs3(3, 1), "KeepRatio", "nan", "保温系数: nan 不是有效数字!"},
        {"hot air", rs3(3, 1), "EnvTemp", "-inf", "环境温度: -inf 不是有效数字!"},
        {"hot temperatures unused by hydraulics", rs3(3, 0), "MaxTemp", "nan", ""},
        {"draft mo zero", draftCold, "Mo", "0", "mo 值:不能小等于零!"},
        {"draft boundary nan", draftCold, "SperateN", "nan", "分界当量: nan 不是有效数字!"},
        {"GBJ α zero, named by value", gbjCold, "AEdit", "0", "α值= 0.00 不能小等于零!", true},
        {"GBJ K negative, named by value", gbjCold, "KEdit", "-1", "Κ值= -1.0000 不能小于零!", true},
        {"GBJ α nan", gbjCold, "AEdit", "nan", "α    值: nan 不是有效数字!"},
        {"draft hot supply temperature", draftHot, "MaxTemp", "80", "最高水温: 50℃ - 75℃ "},
        {"GBJ hot α zero", gbjHot, "A", "0", "α :不能小等于零!"},
        {"sewage discharge high", ps, "QMax", "5(l/s)", "最大一个排水流量: 0.05(l/s) - 3.0(l/s)"},
        {"sewage discharge negative", ps, "QMax", "-1", "最大一个排水流量: 0.05(l/s) - 3.0(l/s)"},
        {"sewage discharge nan", ps, "QMax", "nan", "最大的一个卫生洁具的排水流量: nan 不是有效数字!"},
        {"sprinkler pressure low", zp, "StartP", "0.001", "末端压力: 0.01 - 2.0"},
        {"sprinkler pressure high", zp, "StartP", "5", "末端压力: 0.01 - 2.0"},
        {"sprinkler pressure inf", zp, "StartP", "inf", "末端压力: inf 不是有效数字!"},
        {"sprinkler K zero", zp, "FluxRatio", "0", "流量系数: 1 - 999"},
        {"sprinkler K high", zp, "FluxRatio", "1000", "流量系数: 1 - 999"},
        {"sprinkler K 1e999", zp, "FluxRatio", "1e999", "流量系数: 1e999 不是有效数字!"},
        {"sprinkler K fine", zp, "FluxRatio", "115", ""},
        {"spray pressure low", spw, "StartP", "0.19", "末端压力不小于:0.20(MPa)"},
        {"spray pressure huge", spw, "StartP", "1e300", "末端压力: 1e300 绝对值不能大于 1000000000!"},
        {"spray K", spw, "FluxRatio", "nan", "流量系数: nan 不是有效数字!"},
        {"spray K fine", spw, "FluxRatio", "27", ""},
        {"drencher pressure", sm, "StartP", "-inf", "末端压力: -inf 不是有效数字!"},
        {"drencher coefficient", sm, "FluxRatio", "0", "流量系数不能小等于零!"},
        {"drencher coefficient huge", sm, "FluxRatio", "2e9", "流量系数: 2e9 绝对值不能大于 1000000000!"},
        {"drencher length", sm, "ProtectLength", "nan", "保护长度: nan 不是有效数字!"},
        {"drencher length fine", sm, "ProtectLength", "50", ""},
    };
    for (const Case& c : cases) {
        auto d = c.make();
        const size_t key = static_cast<size_t>(d->FindKey(c.key));
        // SetKeyText stores the text without any form check, so Compute alone must catch it.
        d->SetKeyText(key, c.stored);  // as a file reader stores it
        EXPECT_EQ(RunCompute(*d), c.message) << c.what;
        // Unlike the form, Compute leaves the stored text as it was, even when it refuses it.
        EXPECT_EQ(d->GetKeyText(key), c.stored) << c.what;
        if (*c.message != '\0') {
            EXPECT_TRUE(d->m_resultRows.empty()) << c.what;
            // The form gives the very same message for the same text.
            if (d->Form()->Fields().size() && c.key != std::string("Uo") && !c.byValue) {
                FieldCheck check = d->Form()->CheckEdit(*d, c.key, c.stored);
                EXPECT_EQ(check.message, c.message) << c.what;
            }
        }
    }
}
