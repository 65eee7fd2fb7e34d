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
};

const std::vector<FamilyCase>& ComputingFamilies() {
    static const std::vector<FamilyCase> f{
        {141, SupplyCells, 300}, {341, SupplyCells, 300}, {201, SewageCells, 120}, {401, SprinklerCells, 40},
        {501, SprinklerCells, 40},   {601, DrencherCells, 40}};
    return f;
}

constexpr int kNetworksPerFamily = 40;

// The outcome lines and the saved bytes of the results of one family.
void ComputeFamily(const FamilyCase& fc, std::string& outcomes, std::string& bytes) {
    std::vector<std::unique_ptr<CManageData>> results;
    std::ostringstream out;
    for (int i = 0; i < kNetworksPerFamily; ++i) {
        TreeShape shape;
        shape.segments = 1 + (i * i * fc.maxSegments) / (kNetworksPerFamily * kNetworksPerFamily);
        auto d = CreateData(fc.code);
        d->m_strSystemName = Format("N%d", i);
        d->m_inputRows = RandomTreeRows(static_cast<uint32_t>(fc.code * 1000 + i), shape, fc.cells);
        std::string error;
        if (!d->Compute(error)) {
            out << i << ": " << error << "\n";
            continue;
        }
        out << i << ": OK " << shape.segments << " " << d->ComputeWarning() << "\n";
        auto r = CreateData(d->Family().Result());
        d->CopyResult(*r);
        r->m_nManageType = d->Family().Result();
        r->m_strSystemName = d->m_strSystemName;
        results.push_back(std::move(r));
    }
    std::vector<const CManageData*> list;
    for (auto& r : results) list.push_back(r.get());
    outcomes = out.str();
    bytes = EncodeVxl(list, 1);
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(NetworkGolden, RandomNetworksOfEveryFamilyComputeAsKept) {
    const std::string dir = std::string(VEXAL_TEST_DATA) + "/golden/";
    const bool write = std::getenv("VEXAL_WRITE_GOLDEN") != nullptr;
    for (const FamilyCase& fc : ComputingFamilies()) {
        SCOPED_TRACE(fc.code);
        std::string outcomes, bytes;
        ComputeFamily(fc, outcomes, bytes);
        const std::string base = dir + Format("networks-%d", fc.code);
        if (write) {
            std::ofstream(base + ".txt", std::ios::binary) << outcomes;
            std::ofstream(base + ".vxl", std::ios::binary) << bytes;
            continue;
        }
        EXPECT_EQ(outcomes, ReadAll(base + ".txt"));
        // Most networks must compute, or the comparison would prove little.
        int computed = 0;
        for (size_t at = 0; (at = outcomes.find(": OK ", at)) != std::string::npos; ++at) ++computed;
        EXPECT_GE(computed, kNetworksPerFamily * 3 / 4);
        std::string kept = ReadAll(base + ".vxl");
        ASSERT_FALSE(kept.empty());
        EXPECT_TRUE(bytes == kept) << "saved results differ from the kept bytes";
    }
}
