// Sprinkler networks entered as loops or grids: results row by row against
// hand calculations, the same trees in both network types, the loop
// checks and their messages, the record keys and the report heading.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "check/check_all.h"
#include "compute_fixture.h"
#include "drawing/network_graph.h"
#include "families/zp/zp_manage_data.h"
#include "project/record_codec.h"
#include "text/text.h"

using namespace vexal;
using namespace vexal::test;

namespace {

enum {
    kQ = 3, kAdjusted, kDN, kV, kI, kL, kK, kArea, kIntensity, kFittings, kCalcLength, kLoss,
    kRise, kHeight, kFront, kBack
};

double SteelLoss(double q, double d) {  // MPa/m, galvanised steel
    const double v = q / d * (1273.2396 / d);
    const double dj = d / 1000;
    return 0.01 * (v >= 1.2 ? 0.00107 * v * v / std::pow(dj, 1.3)
                            : 0.000912 * v * v / std::pow(dj, 1.3) * std::pow(1 + 0.867 / v, 0.3));
}

std::unique_ptr<CZPManageData> LoopSystem(std::initializer_list<R> rows, const char* supply) {
    auto d = MakeSystemOf<CZPManageData>(rows, "普通镀锌钢管");
    d->m_nNetType = zp::kLoopNet;
    d->m_strSupplyNode = supply;
    return d;
}

}  // namespace

TEST(ZPLoop, RingOfTwoEqualPathsByHand) {
    // Sprinkler T fed from S over A and over B, 10 m of DN25 each, no
    // fittings; the B path is written once toward T and once away from it.
    auto d = LoopSystem({{1, {"T", "A", "10", "25", "0", "", "0"}},
                         {2, {"A", "S", "10", "25", "0", "", "1"}},
                         {3, {"B", "T", "10", "25", "0", "", "1"}},
                         {5, {"B", "S", "10", "25", "0", "", "1"}}},
                        "s");
    ASSERT_EQ(RunCompute(*d), "");
    ASSERT_EQ(d->m_resultRows.size(), 4u);
    // q = 80·√(10·0.1)/60 = 1.3333 l/s, half on each path: 0.6667 l/s in
    // 26 mm, v = 1.2556 m/s, i = 0.00107·v²/0.026^1.3·0.01 = 0.0019394 MPa/m.
    const double i = SteelLoss(2.0 / 3, 26);
    EXPECT_NEAR(i, 0.0019394, 1e-7);
    const double ps = 0.1 + 2 * 10 * i;
    const SegmentRow* r = d->m_resultRows.data();
    EXPECT_EQ(r[0].row, 1);
    EXPECT_EQ(r[3].row, 4);  // one result row per input row, numbered in order
    EXPECT_EQ(r[0].cells[kQ], "0.67");
    EXPECT_EQ(r[1].cells[kQ], "0.67");
    EXPECT_EQ(r[2].cells[kQ], "-0.67");  // runs from T to B: against the row
    EXPECT_EQ(r[3].cells[kQ], "0.67");
    EXPECT_EQ(r[2].cells[kLoss], Format("%0.4f", -10 * i));
    EXPECT_EQ(r[0].cells[kAdjusted], "");
    EXPECT_EQ(r[0].cells[kV], "1.26");
    EXPECT_EQ(r[0].cells[kI], Format("%0.5f", i));
    EXPECT_EQ(r[0].cells[kFittings], "0.00");
    EXPECT_EQ(r[0].cells[kFront], "0.1000");
    EXPECT_EQ(r[0].cells[kBack], Format("%0.4f", 0.1 + 10 * i));
    EXPECT_EQ(r[1].cells[kBack], Format("%0.4f", ps));
    EXPECT_EQ(r[3].cells[kBack], Format("%0.4f", ps));
    EXPECT_EQ(r[3].cells[1], "B");
    EXPECT_EQ(r[3].cells[2], "S");
    EXPECT_EQ(d->m_strSupplyP, Format("%0.4f", ps));
    EXPECT_EQ(d->m_strTotalQ, "1.33");
    EXPECT_EQ(d->ComputeWarning(), Format("供水节点 s: 供水压力 %0.4f(MPa), 总流量 1.33(l/s)", ps));
    // The drawing names every node as typed and starts at the supply node.
    const NetworkGraph g = SystemGraph(*d);
    ASSERT_EQ(g.nodes.size(), 4u);
    std::set<std::string> labels;
    for (const GraphNode& n : g.nodes) labels.insert(n.label);
    EXPECT_EQ(labels, (std::set<std::string>{"A", "B", "S", "T"}));
    ASSERT_GE(g.source, 0);
    EXPECT_EQ(g.nodes[static_cast<size_t>(g.source)].label, "S");
}

TEST(ZPLoop, BlankFittingsTakeOneTeeHeightsAndSlope) {
    // One pipe, T 2 m above S, slope 0.002 (index 2): Lc = 5 + 1.5 (a DN25
    // tee), rise = (5 − 2)·0.002; P(S) = 0.1 + i·Lc + 0.01·(2 + rise).
    auto d = LoopSystem({{1, {"T", "S", "5", "25", "", "2", "0", "115", "12"}}}, "S");
    d->m_nGrade = 2;
    ASSERT_EQ(RunCompute(*d), "");
    const SegmentRow& r = d->m_resultRows[0];
    const double q = 115 * std::sqrt(1.0) / 60;
    const double back = 0.1 + SteelLoss(q, 26) * 6.5 + 0.01 * (2 + 3 * 0.002);
    EXPECT_EQ(r.cells[kFittings], "1.50");
    EXPECT_EQ(r.cells[kCalcLength], "6.50");
    EXPECT_EQ(r.cells[kRise], "0.01");
    EXPECT_EQ(r.cells[kHeight], "2.00");
    EXPECT_EQ(r.cells[kK], "115");
    EXPECT_EQ(r.cells[kArea], "12.00");
    EXPECT_EQ(r.cells[kIntensity], Format("%0.2f", q * 60 / 12));
    EXPECT_EQ(r.cells[kBack], Format("%0.4f", back));
}

// Where the junction correction is exact (a single chain; equal branches)
// the two network types agree to the printed decimals.
TEST(ZPLoop, ExactTreesAgreeWithTheTreeMethod) {
    const std::vector<std::vector<R>> trees = {
        // A chain of four sprinklers with a rise.
        {{1, {"1", "2", "3.5", "25", "0.6", "", "0"}},
         {2, {"2", "3", "3.5", "32", "1.8", "1", "0", "115"}},
         {3, {"3", "4", "3.5", "40", "2.4", "", "0"}},
         {4, {"4", "S", "6", "50", "3.1", "", "1"}}},
        // Two equal branches meeting at J.
        {{1, {"1", "2", "3", "25", "0.6", "", "0"}},
         {2, {"2", "J", "3", "32", "1.8", "", "0"}},
         {3, {"J", "S", "8", "50", "3.1", "", "1"}},
         {5, {"3", "4", "3", "25", "0.6", "", "0"}},
         {6, {"4", "J", "3", "32", "1.8", "", "0"}}},
    };
    for (const auto& rows : trees) {
        auto tree = MakeSystemOf<CZPManageData>(rows, "普通镀锌钢管");
        auto loop = MakeSystemOf<CZPManageData>(rows, "普通镀锌钢管");
        loop->m_nNetType = zp::kLoopNet;
        loop->m_strSupplyNode = "S";
        ASSERT_EQ(RunCompute(*tree), "");
        ASSERT_EQ(RunCompute(*loop), "");
        for (const SegmentRow& r : loop->m_resultRows) {
            const SegmentRow& t = ResultOf(*tree, std::string(r.cells[1]), std::string(r.cells[2]));
            for (int c : {kQ, kDN, kV, kI, kL, kFittings, kCalcLength, kLoss, kHeight, kFront, kBack})
                EXPECT_EQ(r.cells[c], t.cells[c]) << r.cells[1] << "-" << r.cells[2] << " column " << c;
        }
    }
}

// Random trees in both types: the tree method's junction correction
// assumes a branch's flows scale with √P, exact only for a square law
// without heights; the largest differences show how far it is off.
TEST(ZPLoop, RandomTreesInBothTypes) {
    std::mt19937 rng(37);
    std::uniform_int_distribution<int> runLength(1, 5), runs(1, 6), dnIndex(0, 3), kIndex(0, 2);
    std::uniform_real_distribution<double> length(2.5, 4.5);
    const char* dns[] = {"25", "32", "40", "50"};
    const char* ks[] = {"80", "115", "80"};
    double worstSupply = 0, worstFlow = 0, worstPressure = 0, exactWorst = 0;
    for (int n = 0; n < 200; ++n) {
        std::vector<R> rows;
        std::vector<int> junctionUses;  // by row: branches joined at its 前编号
        int next = 1, rowNumber = 1;
        auto addRun = [&](int count, const std::string& end) {
            for (int k = 0; k < count; ++k) {
                const std::string front = Format("N%d", next++);
                const std::string back = k + 1 < count ? Format("N%d", next) : end;
                rows.push_back({rowNumber++, {front, back, Format("%0.1f", length(rng)), dns[dnIndex(rng)], "0.9", "",
                                              "0", ks[kIndex(rng)]}});
                junctionUses.push_back(0);
            }
            ++rowNumber;
        };
        addRun(runLength(rng) + 1, "S");
        const int branches = runs(rng);
        for (int b = 0; b < branches; ++b) {
            // A junction: the far end of a segment that continues a run.
            std::vector<size_t> candidates;
            for (size_t k = 1; k < rows.size(); ++k)
                if (junctionUses[k] < 2 && rows[k].cells[0] == rows[k - 1].cells[1]) candidates.push_back(k);
            if (candidates.empty()) break;
            const size_t at = candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(rng)];
            ++junctionUses[at];
            rows[at].cells[6] = "1";  // a junction has no sprinkler of its own
            addRun(runLength(rng), rows[at].cells[0]);
        }
        // Sizes as a designer picks them: by the sprinklers a pipe feeds.
        std::vector<int> fed(rows.size(), -1);
        for (size_t pass = 0; pass < rows.size(); ++pass) {
            for (size_t k = 0; k < rows.size(); ++k) {
                int count = rows[k].cells[6] == "0" ? 1 : 0;
                bool known = true;
                for (size_t m = 0; m < rows.size(); ++m) {
                    if (rows[m].cells[1] != rows[k].cells[0]) continue;
                    known = known && fed[m] >= 0;
                    count += fed[m];
                }
                if (known) fed[k] = count;
            }
        }
        // Half the networks with some pipes a size up (velocities below
        // 1.2 m/s) and heights, where the correction is no longer exact.
        const bool exact = n % 2 == 0;
        std::uniform_real_distribution<double> u(0, 1);
        for (size_t k = 0; k < rows.size(); ++k) {
            ASSERT_GE(fed[k], 1);
            int dn = fed[k] <= 1 ? 25 : fed[k] <= 3 ? 32 : fed[k] <= 5 ? 40 : fed[k] <= 10 ? 50 : 65;
            if (!exact && u(rng) < 0.3) dn = dn == 25 ? 32 : dn == 32 ? 40 : dn == 40 ? 50 : dn == 50 ? 65 : 80;
            rows[k].cells[3] = std::to_string(dn);
            if (!exact && u(rng) < 0.3) rows[k].cells[5] = Format("%0.1f", 2 * u(rng) - 1);
        }
        auto tree = MakeSystemOf<CZPManageData>(rows, "普通镀锌钢管");
        auto loop = MakeSystemOf<CZPManageData>(rows, "普通镀锌钢管");
        loop->m_nNetType = zp::kLoopNet;
        loop->m_strSupplyNode = "S";
        ASSERT_EQ(RunCompute(*tree), "") << n;
        ASSERT_EQ(RunCompute(*loop), "") << n;
        ASSERT_EQ(loop->m_resultRows.size(), rows.size());
        // The tree method lists each run as computed before its junction
        // corrects it, and a run corrected inside another is not corrected
        // again: comparable are the flows at the main line's junctions (a
        // run's "调整q", or its own flow where it was the highest) and the
        // main line below its last correction.
        const RowList& t = tree->m_resultRows;
        size_t mainRun = 0, settled = 0;
        while (mainRun < t.size() && t[mainRun].cells[2] != "S") ++mainRun;
        ++mainRun;
        for (size_t k = 0; k < mainRun; ++k)
            if (!t[k].cells[kAdjusted].empty()) settled = k + 1;
        // Main line nodes below the last correction, where runs join for good.
        std::set<std::string> mainNodes;
        for (size_t k = settled; k < mainRun; ++k) mainNodes.insert(std::string(t[k].cells[1]));
        for (const SegmentRow& r : loop->m_resultRows) {
            // Every flow runs toward the sprinklers in a tree.
            EXPECT_GT(Cell(r, kQ), 0) << n;
            const SegmentRow& tr = ResultOf(*tree, std::string(r.cells[1]), std::string(r.cells[2]));
            const size_t at = static_cast<size_t>(&tr - t.data());
            const bool comparable = at < mainRun ? at + 1 >= settled : mainNodes.count(std::string(tr.cells[2])) > 0;
            if (comparable) {
                const double treeFlow = tr.cells[kAdjusted].empty() ? Cell(tr, kQ) : Cell(tr, kAdjusted);
                worstFlow = std::max(worstFlow, std::fabs(Cell(r, kQ) - treeFlow) / treeFlow);
                // Square law, no heights: the correction is exact, equal to the printed decimals.
                if (exact) exactWorst = std::max(exactWorst, std::fabs(Cell(r, kQ) - treeFlow));
            }
            if (at >= settled && at < mainRun) {
                worstPressure = std::max(worstPressure, std::fabs(Cell(r, kBack) - Cell(tr, kBack)));
                if (exact) exactWorst = std::max(exactWorst, std::fabs(Cell(r, kBack) - Cell(tr, kBack)));
            }
            if (r.cells[2] == "S")
                worstSupply = std::max(worstSupply, std::fabs(ReadDouble(loop->m_strSupplyP) - Cell(tr, kBack)) /
                                                        Cell(tr, kBack));
        }
    }
    std::printf("random trees, loop against tree method: supply pressure %.3f%%, flow %.3f%%, main line "
                "pressure %.4f MPa\n",
                100 * worstSupply, 100 * worstFlow, worstPressure);
    // The method's approximation is small for these pipes; a wrong sign,
    // orientation or law would be far larger.
    EXPECT_LT(worstSupply, 0.02);
    EXPECT_LT(worstFlow, 0.05);
    EXPECT_LT(exactWorst, 1e-9);
}

TEST(ZPLoop, ChecksAndMessages) {
    struct Case {
        std::vector<R> rows;
        const char* supply;
        std::string message;
    };
    const Case cases[] = {
        {{{1, {"T", "A", "3", "25"}}, {2, {"A", "S", "3"}}}, "S", "第 2 行: 环状管网必须输入管径(DN)!"},
        {{{1, {"T", "S", "3", "25"}}}, "", "请输入供水节点!"},
        {{{1, {"T", "S", "3", "25"}}}, "X", "供水节点 X 不在管网中!"},
        {{{1, {"T", "S", "3", "25", "", "", "1"}}}, "S", "管网中没有出流的喷头(出流? 均为 1)!"},
        {{{1, {"T", "S", "3", "25"}}, {3, {"U", "V", "3", "25"}}}, "S", "第 3 行: 节点 V 与供水节点 S 不连通!"},
        {{{1, {"T", "S", "0", "25"}}}, "S", "第 1 行: 管长= 0.00 不能小等于零!"},
        {{{1, {"T", "T", "3", "25"}}}, "S", "第 1 行: 前后编号字串不能相同!"},
        {{}, "S", "请输入数据,再进行计算!"},
    };
    for (const Case& c : cases) {
        auto d = MakeSystemOf<CZPManageData>(c.rows, "普通镀锌钢管");
        d->m_nNetType = zp::kLoopNet;
        d->m_strSupplyNode = c.supply;
        EXPECT_EQ(RunCompute(*d), c.message);
        EXPECT_TRUE(d->m_resultRows.empty());
    }
    // "检查全部" lists the faults of every row.
    auto d = LoopSystem({{1, {"T", "A", "3", "25"}}, {2, {"A", "S", "3"}}, {4, {"B", "S", "-1", "25"}},
                         {5, {"C", "S", "3"}}},
                        "S");
    const std::vector<Problem> problems = CheckAll(*d);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].message, "第 2 行: 环状管网必须输入管径(DN)!");
    EXPECT_EQ(problems[1].message, "第 4 行: 管长= -1.00 不能小等于零!");
    EXPECT_EQ(problems[2].row, 5);
}

TEST(ZPLoop, RecordKeysOnlyForLoops) {
    auto d = LoopSystem({{1, {"T", "S", "3", "25"}}}, "S");
    d->m_strSystemName = "环网";
    d->m_nNetType = zp::kTreeNet;
    const std::string tree = WriteRecord(*d);
    EXPECT_EQ(tree.find("NetType"), std::string::npos);
    EXPECT_EQ(tree.find("SupplyNode"), std::string::npos);

    d->m_nNetType = zp::kLoopNet;
    ASSERT_EQ(RunCompute(*d), "");
    const std::string loop = WriteRecord(*d);
    // After the family's keys, before the rows; no results in a raw record.
    const size_t material = loop.find("strMaterial="), type = loop.find("NetType=1"),
                 supply = loop.find("SupplyNode=S"), count = loop.find("RowCount=");
    ASSERT_NE(type, std::string::npos);
    ASSERT_NE(supply, std::string::npos);
    EXPECT_LT(material, type);
    EXPECT_LT(type, supply);
    EXPECT_LT(supply, count);
    EXPECT_EQ(loop.find("SupplyP"), std::string::npos);

    CZPManageData result;
    result.m_nManageType = 402;
    d->CopyResult(result);
    const std::string resultRecord = WriteRecord(result);
    EXPECT_NE(resultRecord.find("SupplyP=" + d->m_strSupplyP), std::string::npos);
    EXPECT_NE(resultRecord.find("TotalQ=1.33"), std::string::npos);
    CZPManageData back;
    back.m_nManageType = 402;
    std::string error;
    ASSERT_TRUE(ReadRecord(back, resultRecord, error)) << error;
    EXPECT_EQ(back.m_nNetType, zp::kLoopNet);
    EXPECT_EQ(back.m_strSupplyNode, "S");
    EXPECT_EQ(back.m_strSupplyP, d->m_strSupplyP);
    EXPECT_EQ(WriteRecord(back), resultRecord);

    auto lines = back.ReportLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[5][0].text, "管网形式:环状/格栅");
    EXPECT_EQ(lines[5][1].text, "供水节点:S");
    EXPECT_EQ(lines[6][0].text, "供水压力:" + d->m_strSupplyP + "(MPa)");
    EXPECT_EQ(lines[6][1].text, "总流量:1.33(l/s)");
}

TEST(ZPLoop, FormFieldsOfTheNetworkType) {
    CZPManageData d;
    const FormDescription& form = *d.Form();
    EXPECT_FALSE(form.IsEnabled(d, "SupplyNode"));
    form.ChooseItem(d, "NetType", 1);
    EXPECT_EQ(d.m_nNetType, zp::kLoopNet);
    EXPECT_TRUE(form.IsEnabled(d, "SupplyNode"));
    form.ChooseItem(d, "NetType", 2);  // outside the list
    EXPECT_EQ(d.m_nNetType, zp::kLoopNet);
    EXPECT_TRUE(form.CheckEdit(d, "SupplyNode", "J1").accepted);
    EXPECT_EQ(d.m_strSupplyNode, "J1");
    const FieldCheck comma = form.CheckEdit(d, "SupplyNode", "J,1");
    EXPECT_FALSE(comma.accepted);
    EXPECT_EQ(comma.message, "供水节点字串不能有逗号(,)!");
    EXPECT_EQ(d.m_strSupplyNode, "");
    // A network type the list does not hold is refused by the calculation.
    auto s = LoopSystem({{1, {"T", "S", "3", "25"}}}, "S");
    s->m_nNetType = 2;
    EXPECT_EQ(RunCompute(*s), "系统参数超出范围,请重新选择!");
}
