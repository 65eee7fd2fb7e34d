// Results of random valid networks of every computing family, and their
// saved bytes, compared with data kept from an earlier build: a change in the
// network machinery or in formatting must not change a single byte.
//
// VEXAL_WRITE_GOLDEN=1 rewrites the data (only ever on purpose, after a
// reviewed change of results).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "project/family_table.h"
#include "project/manage_data.h"
#include "project/vxl_file.h"
#include "random_networks.h"

using namespace vexal;
using namespace vexal::test;

namespace {

struct FamilyCase {
    int code;
    CellFiller cells;
    int maxSegments;
    int maxRun = 6;
    int leastComputed = 30;  // of kNetworksPerFamily (40)
    bool nozzleEnds = false;
};

const std::vector<FamilyCase>& ComputingFamilies() {
    // Gas runs are short and never join a nozzle's node, which is refused.
    static const std::vector<FamilyCase> f{
        {141, SupplyCells, 300},         {341, SupplyCells, 300},        {201, SewageCells, 120},
        {401, SprinklerCells, 40},       {501, SprinklerCells, 40},      {601, DrencherCells, 40},
        {701, GasCells(30, 120), 60, 3, 30, true}, {801, GasCells(10, 40), 60, 3, 30, true}};
    return f;
}

constexpr int kNetworksPerFamily = 40;

// Computes `d`, writing its outcome line (`lead`, then OK with `size` or the
// message) and keeping its result.
void ComputeOne(CManageData& d, const std::string& lead, const std::string& size, std::ostringstream& out,
                std::vector<std::unique_ptr<CManageData>>& results) {
    std::string error;
    if (!d.Compute(error)) {
        // A warning raised before the failure stands beside it.
        out << lead << error << (d.ComputeWarning().empty() ? "" : " / " + d.ComputeWarning()) << "\n";
        return;
    }
    out << lead << "OK " << size << " " << d.ComputeWarning() << "\n";
    auto r = CreateData(d.Family().Result());
    d.CopyResult(*r);
    r->m_nManageType = d.Family().Result();
    r->m_strSystemName = d.m_strSystemName;
    results.push_back(std::move(r));
}

void Finish(const std::vector<std::unique_ptr<CManageData>>& results, const std::ostringstream& out,
            std::string& outcomes, std::string& bytes) {
    std::vector<const CManageData*> list;
    for (auto& r : results) list.push_back(r.get());
    outcomes = out.str();
    bytes = EncodeVxl(list, 1);
}

// The outcome lines and the saved bytes of the results of one family.
void ComputeFamily(const FamilyCase& fc, std::string& outcomes, std::string& bytes) {
    std::vector<std::unique_ptr<CManageData>> results;
    std::ostringstream out;
    for (int i = 0; i < kNetworksPerFamily; ++i) {
        TreeShape shape;
        shape.segments = 1 + (i * i * fc.maxSegments) / (kNetworksPerFamily * kNetworksPerFamily);
        shape.maxRun = fc.maxRun;
        shape.nozzleEnds = fc.nozzleEnds;
        auto d = CreateData(fc.code);
        d->m_strSystemName = Format("N%d", i);
        d->m_inputRows = RandomTreeRows(static_cast<uint32_t>(fc.code * 1000 + i), shape, fc.cells);
        ComputeOne(*d, Format("%d: ", i), Format("%d", shape.segments), out, results);
    }
    Finish(results, out, outcomes, bytes);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Compares with (or, with VEXAL_WRITE_GOLDEN set, writes) the kept data `name`.
void ExpectKept(const std::string& name, const std::string& outcomes, const std::string& bytes,
                int leastComputed) {
    const std::string base = std::string(VEXAL_TEST_DATA) + "/golden/" + name;
    if (std::getenv("VEXAL_WRITE_GOLDEN") != nullptr) {
        std::ofstream(base + ".txt", std::ios::binary) << outcomes;
        std::ofstream(base + ".vxl", std::ios::binary) << bytes;
        return;
    }
    EXPECT_EQ(outcomes, ReadAll(base + ".txt"));
    // Most networks must compute, or the comparison would prove little.
    int computed = 0;
    for (size_t at = 0; (at = outcomes.find(": OK ", at)) != std::string::npos; ++at) ++computed;
    EXPECT_GE(computed, leastComputed);
    std::string kept = ReadAll(base + ".vxl");
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(bytes == kept) << "saved results differ from the kept bytes";
}

}  // namespace

TEST(NetworkGolden, RandomNetworksOfEveryFamilyComputeAsKept) {
    for (const FamilyCase& fc : ComputingFamilies()) {
        SCOPED_TRACE(fc.code);
        std::string outcomes, bytes;
        ComputeFamily(fc, outcomes, bytes);
        ExpectKept(Format("networks-%d", fc.code), outcomes, bytes, fc.leastComputed);
    }
}

// The gas benchmarks' 2,000-segment combs, and a smaller one of each.
TEST(NetworkGolden, GasCombsComputeAsKept) {
    struct Comb {
        int code;
        const char* area;
        const char* mainLength;
        const char* actual;
        const char* cylinders;
        int rows, mainSegments;
    };
    const Comb combs[] = {
        {701, "20", "0.2", "2000.00(kg)", "30(个)", 2000, 400}, {801, "3", "0.5", "4600.00(kg)", "100(个)", 2000, 400},
        {701, "20", "0.2", "200.00(kg)", "4(个)", 50, 10},      {801, "3", "0.5", "453.60(kg)", "10(个)", 50, 10},
    };
    std::vector<std::unique_ptr<CManageData>> results;
    std::ostringstream out;
    for (const Comb& c : combs) {
        auto d = CreateData(c.code);
        d->m_strSystemName = Format("C%d-%d", c.code, c.rows);
        d->SetKeyText(static_cast<size_t>(d->FindKey("RealDosage")), c.actual);
        d->SetKeyText(static_cast<size_t>(d->FindKey("StoreNumber")), c.cylinders);
        d->m_inputRows = GasCombRows(c.area, c.mainLength, c.rows, c.mainSegments);
        ComputeOne(*d, d->m_strSystemName + ": ", Format("%d", c.rows), out, results);
    }
    std::string outcomes, bytes;
    Finish(results, out, outcomes, bytes);
    ExpectKept("gas-combs", outcomes, bytes, 4);
}
