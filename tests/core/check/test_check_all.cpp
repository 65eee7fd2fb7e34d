// "检查全部": every problem of a raw system at once, the first being the
// message a compute stops at.
#include <gtest/gtest.h>


#include "../families/compute_fixture.h"
#include "check/check_all.h"
#include "families/gs3/gs3_manage_data.h"
#include "families/ps/ps_manage_data.h"

using namespace vexal;
using namespace vexal::test;

namespace {

std::unique_ptr<CGS3ManageData> Supply(std::initializer_list<R> rows) {
    return MakeSystemOf<CGS3ManageData>(rows, "PPR(1.6MPa)");
}

std::string MessageOfRow(const std::vector<Problem>& problems, int row) {
    for (const Problem& p : problems)
        if (p.row == row) return p.message;
    return "(none)";
}

}  // namespace

TEST(CheckAll, ListsFiveDifferentFaultsWithTheirRows) {
    auto d = Supply({
        {1, {"1", "2", "nan", "3"}},  // a number that is none
        {2, {"2", "3", "2.0", "3"}},
        {3, {"3", "4", "", "5"}},
        {5, {"x", "q", "1.0", "2"}},  // ends at a node no row starts from
        {7, {"5", "3", "-1", "2"}},   // a negative load
        {9, {"2", "9", "1.0", "2"}},  // a second way out of node 2
        {11, {"", "4", "1.0", "2"}},  // no 前编号
    });
    const std::vector<Problem> problems = CheckAll(*d);
    ASSERT_EQ(problems.size(), 5u);
    std::vector<int> rows;
    for (const Problem& p : problems) rows.push_back(p.row);
    EXPECT_EQ(rows, (std::vector<int>{1, 5, 7, 9, 11})) << "the compute's first, then by row";
    EXPECT_NE(MessageOfRow(problems, 1).find("nan"), std::string::npos);
    EXPECT_NE(MessageOfRow(problems, 5).find("未找到 Q"), std::string::npos);
    EXPECT_NE(MessageOfRow(problems, 7).find("不能小于"), std::string::npos);
    EXPECT_NE(MessageOfRow(problems, 9).find("已是第 2 行的前编号"), std::string::npos);
    EXPECT_EQ(MessageOfRow(problems, 11), "第 11 行: 前编号不能为空!");
    // The compute stops at the first of them, and the system is left as it was.
    const std::string shown = RunCompute(*d);
    EXPECT_EQ(problems.front().message, shown);
    EXPECT_EQ(d->m_inputRows.size(), 7u);
    EXPECT_TRUE(d->m_resultRows.empty());
    EXPECT_EQ(FurtherProblemsNote(problems.size()), "“检查全部”另列出 4 个问题。");
}

TEST(CheckAll, CleanNetworkHasNone) {
    auto d = Supply({{1, {"1", "2", "2.0", "3"}}, {2, {"2", "3", "", "5"}}, {4, {"5", "2", "1.0", "2"}}});
    EXPECT_TRUE(CheckAll(*d).empty());
    EXPECT_EQ(FurtherProblemsNote(0), "");
    EXPECT_EQ(FurtherProblemsNote(1), "");
}

TEST(CheckAll, FirstEntryIsWhatTheComputeShows) {
    // Cases where the compute stops outside the row reading: a form field,
    // a network closing on its source, zero loads at two far ends (the
    // compute shows the last the walk meets).
    struct Case {
        const char* what;
        std::vector<R> rows;
        const char* material;
        size_t count;
    };
    const std::vector<Case> cases = {
        {"unknown material", {{1, {"1", "2", "nan", "3"}}}, "no such pipe", 1},
        {"loop through the source", {{1, {"1", "2", "1", "3"}}, {2, {"2", "3", "1", "3"}}, {4, {"3", "1", "1", "3"}}}, "PPR(1.6MPa)", 1},
        {"two ends without load", {{1, {"1", "2", "0", "3"}}, {2, {"2", "3", "", "3"}}, {4, {"5", "2", "0", "3"}}}, "PPR(1.6MPa)", 2},
        {"empty grid", {}, "PPR(1.6MPa)", 1},
    };
    for (const Case& c : cases) {
        auto d = MakeSystemOf<CGS3ManageData>(c.rows, c.material);
        const std::vector<Problem> problems = CheckAll(*d);
        ASSERT_EQ(problems.size(), c.count) << c.what;
        EXPECT_EQ(problems.front().message, RunCompute(*d)) << c.what;
    }
}

TEST(CheckAll, EveryRefusedFieldIsListed) {
    // Fields are checked before the rows: two refused fields are both
    // listed, the first being the compute's message.
    auto d = Supply({{1, {"1", "2", "nan", "3"}}});
    d->m_strAllN = "0.5";
    d->m_strKH = "0.5";
    const std::vector<Problem> problems = CheckAll(*d);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].message, RunCompute(*d));
    EXPECT_EQ(problems[0].row, 0);
    EXPECT_NE(problems[0].message.find("0.50"), std::string::npos);
    EXPECT_NE(problems[1].message, problems[0].message);
    EXPECT_NE(problems[1].message.find("系数"), std::string::npos) << problems[1].message;
    EXPECT_EQ(ProblemLine(problems[1]), problems[1].message) << "no row to name";
}

TEST(CheckAll, SewageRowsAreCheckedToo) {
    auto d = MakeSystemOf<CPSManageData>({{1, {"1", "2", "nan", "100"}}, {2, {"2", "3", "2", "100"}}, {4, {"7", "8", "2", "100"}}},
                                         "排水铸铁管");
    const std::vector<Problem> problems = CheckAll(*d);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].row, 1);
    EXPECT_EQ(problems[1].row, 4);
    EXPECT_EQ(problems.front().message, RunCompute(*d));
}

TEST(ProblemLine, PutsTheRowInFrontOnlyWhenTheMessageLacksIt) {
    EXPECT_EQ(ProblemLine({3, "", "第 3 行: 前编号不能为空!"}), "第 3 行: 前编号不能为空!");
    EXPECT_EQ(ProblemLine({3, "", "数据错误"}), "第 3 行: 数据错误");
    EXPECT_EQ(ProblemLine({0, "", "请输入数据,再进行计算!"}), "请输入数据,再进行计算!");
    EXPECT_EQ(RowOfMessage("第 12 行: x"), 12);
    EXPECT_EQ(RowOfMessage("第 x 行"), 0);
}
