// Systems computed side by side must give what computing them one after the
// other gives: the same outcomes, the same project, the same saved bytes.
// This program is also built with ThreadSanitizer (scripts/tsan-test), which
// fails on any data shared between two computations.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "project/project.h"
#include "project/run_parallel.h"
#include "project/vxl_file.h"
#include "random_networks.h"
#include "text/text.h"

using namespace vexal;
using namespace vexal::test;

namespace {

struct FamilyRows {
    int code;
    CellFiller cells;
    int segments;
    bool nozzleEnds = false;
};

// Raw systems of every computing family with a tree grid, a few of each, of
// growing size, and among them systems without rows, whose failure must stay
// in its place.
Project RandomProject() {
    const std::vector<FamilyRows> families{
        {141, SupplyCells, 120},  {341, SupplyCells, 120},  {201, SewageCells, 60},   {401, SprinklerCells, 30},
        {501, SprinklerCells, 30}, {601, DrencherCells, 30}, {701, GasCells(30, 120), 40, true},
        {801, GasCells(10, 40), 40, true}};
    Project p;
    for (int i = 0; i < 3; ++i) {
        p.AddSystem(families[static_cast<size_t>(i)].code);  // no rows: refused
        for (const FamilyRows& f : families) {
            const int id = p.AddSystem(f.code);
            SystemNode* n = p.Find(id);
            TreeShape shape;
            shape.segments = 1 + f.segments * (i + 1) / 3;
            shape.maxRun = f.nozzleEnds ? 3 : 6;
            shape.nozzleEnds = f.nozzleEnds;
            n->data->m_strSystemName = Format("S%d-%d", f.code, i);
            n->data->m_inputRows = RandomTreeRows(static_cast<uint32_t>(f.code * 100 + i), shape, f.cells);
        }
    }
    return p;
}

std::vector<int> RawIds(const Project& p) {
    std::vector<int> ids;
    for (const auto& n : p.Nodes())
        if (Project::PlaceOf(n->Code()) == Place::RawFolder) ids.push_back(n->id);
    return ids;
}

std::string Bytes(const Project& p) {
    std::vector<const CManageData*> list;
    for (const auto& n : p.Nodes()) list.push_back(n->data.get());
    return EncodeVxl(list, 1);
}

// One system after another through the single compute command.
std::vector<Project::ComputeOutcome> OneAfterAnother(Project& p, const std::vector<int>& ids, bool replace) {
    std::vector<Project::ComputeOutcome> out;
    for (int id : ids) {
        p.SetCurrent(id);
        Project::ComputeOutcome o;
        o.source = id;
        o.result = p.Compute(replace, o.error);
        o.warning = p.Find(id)->data->ComputeWarning();
        if (o.result != 0) o.error.clear();
        out.push_back(o);
    }
    return out;
}

void ExpectSame(const std::vector<Project::ComputeOutcome>& a, const std::vector<Project::ComputeOutcome>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a[k].source, b[k].source);
        EXPECT_EQ(a[k].result, b[k].result);
        EXPECT_EQ(a[k].error, b[k].error);
        EXPECT_EQ(a[k].warning, b[k].warning);
    }
}

}  // namespace

TEST(RunParallel, CallsEveryPieceOnce) {
    for (size_t count : {size_t{0}, size_t{1}, size_t{3}, size_t{1000}}) {
        for (int jobs : {1, 2, 8, 0}) {
            std::vector<std::atomic<int>> calls(count);
            RunParallel(count, jobs, [&](size_t i) { calls[i].fetch_add(1); });
            for (size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i].load(), 1) << count << " " << jobs << " " << i;
        }
    }
    EXPECT_EQ(ThreadCountFor(3), 3);
    EXPECT_GE(ThreadCountFor(0), 1);
}

TEST(ParallelCompute, SideBySideEqualsOneAfterAnother) {
    for (bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        Project serial = RandomProject(), parallel = RandomProject();
        std::vector<int> ids = RawIds(serial);
        ASSERT_EQ(ids, RawIds(parallel));
        // Twice over, so that with `replace` the second round replaces the
        // first round's results.
        for (int round = 0; round < 2; ++round) {
            const auto a = OneAfterAnother(serial, ids, replace);
            const auto b = parallel.ComputeSystems(ids, replace, 4);
            ExpectSame(a, b);
            int computed = 0;
            for (const auto& o : a) computed += o.result != 0;
            EXPECT_GE(computed, static_cast<int>(ids.size()) / 2) << "too few systems computed to prove much";
            EXPECT_LT(computed, static_cast<int>(ids.size())) << "a failure should be among them";
        }
        EXPECT_EQ(serial.CurrentId(), parallel.CurrentId());
        EXPECT_EQ(serial.Nodes().size(), parallel.Nodes().size());
        EXPECT_TRUE(Bytes(serial) == Bytes(parallel)) << "the saved projects differ";
    }
}

TEST(ParallelCompute, NamedTwiceOrNotRawAsOneAfterAnother) {
    Project serial = RandomProject(), parallel = RandomProject();
    const std::vector<int> raw = RawIds(serial);
    // The first system twice, an id no system has, then one system.
    const std::vector<int> ids{raw[0], raw[0], 9999, raw[3]};
    const auto b = parallel.ComputeSystems(ids, false, 3);
    ASSERT_EQ(b.size(), ids.size());
    EXPECT_EQ(b[2].result, 0);
    EXPECT_EQ(b[2].error, "请先选择一个原始数据系统!");
    // Without the missing id the single command gives the same.
    std::vector<Project::ComputeOutcome> a = OneAfterAnother(serial, {raw[0], raw[0]}, false);
    const auto last = OneAfterAnother(serial, {raw[3]}, false);
    ExpectSame(a, {b[0], b[1]});
    ExpectSame(last, {b[3]});
    EXPECT_TRUE(Bytes(serial) == Bytes(parallel));
}
