/*
 * Keeps the fixed material choices of each pipe-system family as constexpr arrays and maps a
 * stored material name onto one of them. The accessors return spans over arrays that live for the
 * whole program. IndexOf and ListMaterial choose an entry by exact match, falling back to the
 * first item. SelectListMaterial passes that choice to a CPipeCatalogue and reports an error when
 * the catalogue rejects it.
 */
#include "refdata/material_lists.h"

#include "refdata/pipe_catalogue.h"
#include "text/text.h"

#include <array>

namespace vexal::materials {
namespace {

using namespace std::string_view_literals;

constexpr std::array kSupply{
    "普通镀锌钢管"sv, "加厚镀锌钢管"sv, "给水铸铁管"sv, "给水塑料管(UPVC)0.6MPa"sv,
    "给水塑料管(UPVC)1.0MPa"sv, "氯化聚氯乙烯管1.6MPa"sv, "氯化聚氯乙烯管2.0MPa"sv,
    "氯化聚氯乙烯管2.5MPa"sv, "PPR(1.0MPa)"sv, "PPR(1.25MPa)"sv, "PPR(1.6MPa)"sv,
    "PPR(2.0MPa)"sv, "PPC(1.0MPa)"sv, "PEX(0.6MPa)"sv, "PEX(1.0MPa)"sv, "铝塑复合管"sv,
    "衬塑钢管"sv, "涂塑钢管"sv, "薄壁不锈钢管(1)"sv, "薄壁不锈钢管(2)"sv, "铜管"sv};

// Same items as kSupply, except that the two PVC-U names drop "(UPVC)"; these are the second
// spellings the catalogue accepts for codes 4 and 5.
constexpr std::array kToolSupply{
    "普通镀锌钢管"sv, "加厚镀锌钢管"sv, "给水铸铁管"sv, "给水塑料管0.6MPa"sv,
    "给水塑料管1.0MPa"sv, "氯化聚氯乙烯管1.6MPa"sv, "氯化聚氯乙烯管2.0MPa"sv,
    "氯化聚氯乙烯管2.5MPa"sv, "PPR(1.0MPa)"sv, "PPR(1.25MPa)"sv, "PPR(1.6MPa)"sv,
    "PPR(2.0MPa)"sv, "PPC(1.0MPa)"sv, "PEX(0.6MPa)"sv, "PEX(1.0MPa)"sv, "铝塑复合管"sv,
    "衬塑钢管"sv, "涂塑钢管"sv, "薄壁不锈钢管(1)"sv, "薄壁不锈钢管(2)"sv, "铜管"sv};

// Uses the hyphenated PP-R and PP-C spellings, which select the same catalogue tables as the
// unhyphenated ones in kSupply.
constexpr std::array kOlderSupply{
    "普通镀锌钢管"sv, "给水铸铁管"sv, "给水塑料管(UPVC)0.6MPa"sv, "给水塑料管(UPVC)1.0MPa"sv,
    "PP-R(1.25MPa)"sv, "PP-R(1.6MPa)"sv, "PP-R(2.0MPa)"sv, "PP-C(1.0MPa)"sv,
    "PEX(0.6MPa)"sv, "PEX(1.0MPa)"sv, "铝塑复合管"sv, "衬塑钢管"sv};

constexpr std::array kHotWater{
    "铜管"sv, "PP-R(1.25MPa)"sv, "PP-R(1.6MPa)"sv, "PP-R(2.0MPa)"sv, "PP-C(1.0MPa)"sv,
    "PEX(0.6MPa)"sv, "PEX(1.0MPa)"sv, "铝塑复合管"sv, "普通镀锌钢管"sv, "衬塑钢管"sv,
    "薄壁不锈钢管(1)"sv, "薄壁不锈钢管(2)"sv};

constexpr std::array kFire{"普通镀锌钢管"sv, "加厚镀锌钢管"sv};
constexpr std::array kGas{"镀锌无缝钢管"sv};
constexpr std::array kBuildingDrainage{"排水铸铁管"sv, "排水塑料管"sv};
constexpr std::array kOutdoor{"钢筋混凝土管"sv, "双壁波纹管"sv, "加筋塑料管"sv, "硬聚氯乙烯平壁管"sv};
constexpr std::array kDrainageTool{"排水铸铁管"sv, "排水塑料管"sv, "钢筋混凝土管"sv,
                                   "双壁波纹管"sv, "加筋塑料管"sv, "硬聚氯乙烯平壁管"sv};

}  // namespace

std::span<const std::string_view> Supply() { return kSupply; }
std::span<const std::string_view> ToolSupply() { return kToolSupply; }
std::span<const std::string_view> OlderSupply() { return kOlderSupply; }
std::span<const std::string_view> HotWater() { return kHotWater; }
// The older hot-water editions offer the first ten items of the current list.
std::span<const std::string_view> OlderHotWater() { return std::span(kHotWater).first(10); }
std::span<const std::string_view> Fire() { return kFire; }
std::span<const std::string_view> Gas() { return kGas; }
std::span<const std::string_view> BuildingDrainage() { return kBuildingDrainage; }
std::span<const std::string_view> Outdoor() { return kOutdoor; }
std::span<const std::string_view> DrainageTool() { return kDrainageTool; }

// Returns 0 both for the first item and for an absent name, which is what lets ListMaterial fall
// back to the first item.
int IndexOf(std::span<const std::string_view> list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name) return static_cast<int>(i);
    return 0;
}

std::string_view ListMaterial(std::span<const std::string_view> list, std::string_view name) {
    // An empty list has no item 0 to index, so the name passes through unchanged.
    if (list.empty()) return name;
    // Example: Fire() with "铜管" finds no match, gets index 0 and yields "普通镀锌钢管".
    return list[static_cast<size_t>(IndexOf(list, name))];
}

bool SelectListMaterial(CPipeCatalogue& catalogue, std::span<const std::string_view> list, std::string& material,
                        std::string& error) {
    material = std::string(ListMaterial(list, material));
    // The code check comes first because SelectMaterial returns true for an unknown name once a
    // table is loaded. A list entry the catalogue does not accept, or a name passed through an
    // empty list, fails here.
    if (CPipeCatalogue::MaterialCodeOf(material) == 0 || !catalogue.SelectMaterial(material)) {
        error = Format("管道材质 %s 无此材料!", material.c_str());
        return false;
    }
    return true;
}

}  // namespace vexal::materials
