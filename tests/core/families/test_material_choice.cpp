// A material name that a family's list does not hold (an older file, another
// edition's list, a hand-edited record) stands for the list's first item, in
// every family that computes with a material list: the calculation gives
// exactly what it gives for that item, and the system then names it.
#include <gtest/gtest.h>

#include <functional>

#include "compute_fixture.h"
#include "families/gs2/gs2_manage_data.h"
#include "families/gs3/gs3_manage_data.h"
#include "families/ps/ps_manage_data.h"
#include "families/rs/rs_manage_data.h"
#include "families/rs2/rs2_manage_data.h"
#include "families/rs3/rs3_manage_data.h"
#include "families/vgs/vgs_manage_data.h"
#include "families/zp/zp_manage_data.h"
#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"

namespace vexal {
namespace {

using test::R;

struct FamilyCase {
    const char* family;
    std::span<const std::string_view> list;
    std::function<std::unique_ptr<CManageData>(const char* material)> make;
};

template <class D>
std::function<std::unique_ptr<CManageData>(const char*)> Maker(std::vector<R> rows) {
    return [rows](const char* material) -> std::unique_ptr<CManageData> {
        return test::MakeSystemOf<D>(rows, material);
    };
}

std::vector<FamilyCase> Families() {
    return {
        {"cold water", materials::Supply(), Maker<CGS3ManageData>({{1, {"1", "2", "6.45", "10"}}})},
        {"hot water", materials::HotWater(), Maker<CRS3ManageData>({{1, {"1", "2", "1", "1"}}})},
        {"sewage", materials::BuildingDrainage(),
         Maker<CPSManageData>({{1, {"1", "2", "20", "", "", "", "", "1"}}, {2, {"2", "3", "6"}}})},
        {"sprinklers", materials::Fire(), Maker<CZPManageData>({{1, {"1", "2", "3"}}, {2, {"2", "3", "4"}}})},
        {"cold water, 2001 draft", materials::OlderSupply(), Maker<CGS2ManageData>({{1, {"1", "2", "6.45", "10"}}})},
        {"cold water, GBJ15-88", materials::OlderSupply(), Maker<CVGSManageData>({{1, {"1", "2", "6.45", "10"}}})},
        {"hot water, 2001 draft", materials::OlderHotWater(), Maker<CRSManageData>({{1, {"1", "2", "1", "1"}}})},
        {"hot water, GBJ15-88", materials::OlderHotWater(), Maker<CRS2ManageData>({{1, {"1", "2", "1", "1"}}})},
    };
}

TEST(MaterialChoice, NameOutsideTheListComputesAsTheFirstItem) {
    for (const FamilyCase& f : Families()) {
        SCOPED_TRACE(f.family);
        ASSERT_FALSE(f.list.empty());
        const std::string first(f.list[0]);
        auto reference = f.make(first.c_str());
        ASSERT_EQ(test::RunCompute(*reference), "");
        ASSERT_FALSE(reference->m_resultRows.empty());
        // Unknown everywhere, a catalogue pipe of another family, and empty.
        for (const char* other : {"不存在的管材", "双壁波纹管", "给水铸铁管", ""}) {
            SCOPED_TRACE(other);
            bool listed = false;
            for (std::string_view m : f.list) listed = listed || m == other;
            if (listed) continue;
            auto d = f.make(other);
            EXPECT_EQ(test::RunCompute(*d), "");
            EXPECT_EQ(d->m_strMaterial, first);
            EXPECT_EQ(d->m_resultRows, reference->m_resultRows);
        }
        // A listed name is kept as it is.
        const std::string last(f.list.back());
        auto kept = f.make(last.c_str());
        EXPECT_EQ(test::RunCompute(*kept), "");
        EXPECT_EQ(kept->m_strMaterial, last);
    }
}

TEST(MaterialChoice, ListMaterial) {
    const auto list = materials::BuildingDrainage();
    EXPECT_EQ(materials::ListMaterial(list, "排水塑料管"), "排水塑料管");
    EXPECT_EQ(materials::ListMaterial(list, "排水铸铁管"), "排水铸铁管");
    EXPECT_EQ(materials::ListMaterial(list, "排水塑料管 "), "排水铸铁管");  // exact names only
    EXPECT_EQ(materials::ListMaterial(list, "钢筋混凝土管"), "排水铸铁管");
    EXPECT_EQ(materials::ListMaterial(materials::OlderHotWater(), "薄壁不锈钢管(1)"), "铜管");
}

// Every family selects its material the same way; a name the catalogue does
// not know is refused rather than computed with the material selected before.
TEST(MaterialChoice, SelectListMaterial) {
    CPipeCatalogue catalogue;
    std::string error;
    for (auto list : {materials::Supply(), materials::HotWater(), materials::Fire(), materials::Gas(),
                      materials::BuildingDrainage(), materials::Outdoor()}) {
        for (std::string_view item : list) {
            std::string material(item);
            EXPECT_TRUE(materials::SelectListMaterial(catalogue, list, material, error)) << item << ": " << error;
            EXPECT_EQ(material, item);
        }
        std::string other = "no such pipe";
        EXPECT_TRUE(materials::SelectListMaterial(catalogue, list, other, error));
        EXPECT_EQ(other, list[0]);
    }
    const std::string_view unknown[] = {"铝塑管(没有的)"};
    std::string material = "铝塑管(没有的)";
    EXPECT_FALSE(materials::SelectListMaterial(catalogue, unknown, material, error));
    EXPECT_EQ(error, "管道材质 铝塑管(没有的) 无此材料!");
}

}  // namespace
}  // namespace vexal
