/*
 * Runs the hot-water calculation shared by the two older codes, and builds their form fields and
 * report headings. ComputeOlderHotWater checks the list indices, selects the material and checks
 * the stored fields. It then builds a HotWaterForm and a SupplyForm and passes the input rows to
 * ComputeHotWaterRows with an OlderHotEdition, whose DesignFlow and UnitLoss switch on
 * OlderHotFlow. The two report functions lay out the same heading twice: as positioned print
 * lines, and as Word paragraphs with plain labels and bold values.
 */
#include "families/older_hot_water.h"

#include "families/hot_water.h"
#include "families/older_supply.h"
#include "families/rs3/rs3_manage_data.h"
#include "families/supply_network.h"
#include "network/supply_flow.h"
#include "refdata/material_lists.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

// Combines the supply and heat-loss fields so that one row value serves both the hydraulic columns
// and the heat-loss columns.
struct OlderHotValues : SupplyValues, HeatLossValues {};

// The heat-loss columns follow column 6: these grids have no coefficient column.
struct OlderHotEdition {
    using Values = OlderHotValues;
    // Held by reference, so the edition must not outlive the OlderHotFlow passed to
    // ComputeOlderHotWater.
    const OlderHotFlow& flow;
    HeatLossColumns heat;

    // Only the heat-loss columns are read here, because these grids carry no per-row coefficient.
    void Read(RowNumbers& cells, Values& v) const { heat.Read(cells, v); }
    bool Check(const SegmentRow& row, Values& v, std::string& error) const { return heat.Check(row.row, v, error); }
    // Begin and Merge do nothing, since no edition-specific value accumulates along the network.
    void Begin(Values&) const {}
    void Merge(Values&, const Values&) const {}

    // The draft uses 分界当量 nb with β and mo, and GBJ15-88 uses α and K; both take the row's
    // accumulated v.n.
    double DesignFlow(Values& v) const {
        return flow.draft ? DraftDesignFlow(v.n, flow.nb, flow.beta, flow.mo)
                          : SquareRootDesignFlow(v.n, flow.alpha, flow.k);
    }

    double UnitLoss(const SupplyForm& form, const Values& v) const {
        // Only GBJ15-88 with olderSteelLoss and this material name uses the code's own loss from
        // v.v and v.dj; every other case takes Hazen-Williams.
        if (flow.olderSteelLoss && form.material == "普通镀锌钢管") return OlderHotSteelLoss(v.v, v.dj);
        return HazenWilliamsLoss(form, v);
    }
};

}  // namespace

bool ComputeOlderHotWater(const OlderHotSystem& s, const OlderHotFlow& flow, std::string& error) {
    // Each list index is checked against its list size first, and the size_t indexing below relies
    // on that.
    if (!SupplyParametersInRange({{s.building, s.buildings},
                                  {s.calType, rs3::CalTypes().size()},
                                  {s.maxV, older::HotVelocities().size()},
                                  {s.startP, rs3::EndPressures().size()}},
                                 error))
        return false;
    // On a failed material selection or stored-field check, error is already set by those calls
    // and false is returned.
    std::optional<CPipeCatalogue> catalogue = SelectSupplyMaterial(s.data.m_strMaterial, materials::OlderHotWater(), error);
    if (!catalogue || !StoredFieldsPass(s.data, error)) return false;
    const HotWaterForm hot{s.calType == 1, CheckedNumber(s.maxTemp), CheckedNumber(s.minTemp),
                           CheckedNumber(s.keepRatio), CheckedNumber(s.envTemp)};
    SupplyForm form{*catalogue, s.data.m_strMaterial,
                    ReadDouble(older::HotVelocities()[static_cast<size_t>(s.maxV)]),
                    ReadDouble(rs3::EndPressures()[static_cast<size_t>(s.startP)])};
    form.hot = true;
    form.hotScheme = HotVelocityScheme::H1;
    form.lengthRequired = hot.heatLoss;
    // The 7 places the heat-loss columns right after column 6, and the result lambda fills the
    // hydraulic cells from column 11.
    OlderHotEdition edition{flow, {hot, 7}};
    return ComputeHotWaterRows(
        s.data.m_inputRows, edition, form, hot,
        [](const OlderHotValues& v, SegmentRow& r) { FillSupplyHydraulicCells(v, 11, r); }, s.data.m_resultRows,
        error);
}

std::vector<FormField> OlderHotFormFields(std::span<const std::string_view> buildings,
                                          std::initializer_list<std::pair<const char*, const char*>> coefficients) {
    // Fields run in this order: building and mode, the edition's coefficient edits in the order
    // given, then material, velocity, end pressure and the four temperatures.
    std::vector<FormField> f{{"Name", "建筑名称:", FieldKind::DropList, ListTexts(buildings)},
                             {"CalType", "计算方式:", FieldKind::DropList, ListTexts(rs3::CalTypes())}};
    for (const auto& [key, label] : coefficients) f.push_back({key, label, FieldKind::Edit, {}});
    f.insert(f.end(), {
                          {"strMaterial", "管道材质:", FieldKind::DropList, ListTexts(materials::OlderHotWater())},
                          {"MaxV", "控制流速:", FieldKind::DropList, ListTexts(older::HotVelocities())},
                          {"StartP", "末端压力:", FieldKind::DropList, ListTexts(rs3::EndPressures())},
                          {"MaxTemp", "最高水温:", FieldKind::Edit, {}},
                          {"MinTemp", "最低水温:", FieldKind::Edit, {}},
                          {"KeepRatio", "保温系数:", FieldKind::Edit, {}},
                          {"EnvTemp", "环境温度:", FieldKind::Edit, {}},
                      });
    return f;
}

std::vector<ReportLine> OlderHotReportLines(const OlderHotReport& r) {
    std::vector<ReportLine> lines{{{"系统名称:" + r.data.m_strSystemName, 0}},
                                  {{"建筑名称:" + r.building, 0},
                                   {"计算方式:" + ListItem(rs3::CalTypes(), r.calType), 30}}};
    ReportLine coefficients;
    // Coefficients are placed at 0, 10, 20 and so on, so a third one sits at 20, ten text heights
    // before the material at 30.
    int at = 0;
    for (const auto& [label, value] : r.coefficients) {
        coefficients.push_back({label + value, at});
        at += 10;
    }
    coefficients.push_back({"管道材质:" + r.data.m_strMaterial, 30});
    lines.push_back(coefficients);
    lines.push_back({{"控制流速:" + ListItem(older::HotVelocities(), r.maxV), 0},
                     {"末端压力:" + ListItem(rs3::EndPressures(), r.startP), 30}});
    // The temperature line appears only when calType is 1, the same mode in which OlderHotForm
    // enables those fields.
    if (r.calType == 1)
        lines.push_back({{"最高水温:" + r.maxTemp, 0},
                         {"最低水温:" + r.minTemp, 10},
                         {"保温系数:" + r.keepRatio, 20},
                         {"环境温度:" + r.envTemp, 30}});
    return lines;
}

std::vector<WordParagraph> OlderHotWordParagraphs(const OlderHotReport& r) {
    // In Word, these gaps separate the pairs on a paragraph where the print lines use positions.
    const WordRun gap{"  ", false};
    std::vector<WordParagraph> out{{{"系统名称:", false}, {r.data.m_strSystemName, true}},
                                   {{"建筑名称:", false}, {r.building, true}, gap,
                                    {"计算方式:", false}, {ListItem(rs3::CalTypes(), r.calType), true}}};
    WordParagraph coefficients;
    for (const auto& [label, value] : r.coefficients) {
        // Each coefficient adds a plain label, a bold value and a gap, so the material follows the
        // last gap.
        coefficients.insert(coefficients.end(), {{label, false}, {value, true}, gap});
    }
    coefficients.insert(coefficients.end(), {{"管道材质:", false}, {r.data.m_strMaterial, true}});
    out.push_back(coefficients);
    out.push_back({{"控制流速:", false}, {ListItem(older::HotVelocities(), r.maxV), true}, gap,
                   {"末端压力:", false}, {ListItem(rs3::EndPressures(), r.startP), true}});
    if (r.calType == 1)
        out.push_back({{"最高水温:", false}, {r.maxTemp, true}, gap, {"最低水温:", false}, {r.minTemp, true}, gap,
                       {"保温系数:", false}, {r.keepRatio, true}, gap, {"环境温度:", false}, {r.envTemp, true}});
    return out;
}

}  // namespace vexal
