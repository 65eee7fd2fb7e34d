/*
 * Holds the hot-water lists and the hot-water record: which lists it borrows from the cold-water
 * family, the keys it saves under, and the column captions for each role and mode. The material
 * index is not saved; AfterRead rebuilds it from the material name. The constructor runs AfterRead
 * too, so a new record and a loaded one reach the same state.
 */
#include "families/rs3/rs3_manage_data.h"

#include <array>

#include "families/gs3/gs3_manage_data.h"
#include "families/supply_records.h"
#include "refdata/material_lists.h"

namespace vexal {
namespace rs3 {
namespace {
using namespace std::string_view_literals;
// Hot water is sized slower than cold water (0.8 / 1.0 / 1.2 m/s by DN class).
constexpr std::array kVelocities{
    "DN15-DN20≤0.8m/s DN25-DN40≤1.0m/s DN50-≤1.2m/s"sv, "0.6(m/s)"sv, "0.7(m/s)"sv,
    "0.8(m/s)"sv, "0.9(m/s)"sv, "1.0(m/s)"sv, "1.1(m/s)"sv, "1.2(m/s)"sv, "1.3(m/s)"sv,
    "1.4(m/s)"sv, "1.5(m/s)"sv, "2.0(m/s)"sv, "2.5(m/s)"sv};
// Index 1 selects heat-loss mode (HeatLoss() checks m_nCalType == 1).
constexpr std::array kCalTypes{"管网水力计算"sv, "管网热损失计算"sv};
}  // namespace

// Buildings, their α and the end pressures are those of the cold-water form.
std::span<const std::string_view> BuildingTypes() { return gs3::BuildingTypes(); }
// Only the velocity and calculation-type lists belong to hot water; the others come from the
// cold-water family.
std::span<const std::string_view> Velocities() { return kVelocities; }
std::span<const std::string_view> EndPressures() { return gs3::EndPressures(); }
std::span<const std::string_view> CalTypes() { return kCalTypes; }
std::string_view AlphaPreset(int buildingType) { return gs3::AlphaPreset(buildingType); }
}  // namespace rs3

// The material is set before AfterRead so that m_nMaterial is worked out from "铜管".
CRS3ManageData::CRS3ManageData() : ManageDataOf(kBase) {
    m_strMaterial = "铜管";
    AfterRead();
}

const std::vector<KeyField<CRS3ManageData>>& CRS3ManageData::Fields() {
    using D = CRS3ManageData;
    // The key groups are joined in this order into one table, built once.
    static const KeyTable<D> fields = JoinKeys<D>({
        {{{"Name", KeyKind::Int}, &D::m_nName},
         {{"CalType", KeyKind::Int}, &D::m_nCalType},
         {{"A", KeyKind::Text}, &D::m_strA}},
        DwellingKeys<D>(),
        MaterialAndListKeys<D>(),
        TemperatureKeys<D>(),
        MaterialNameKey<D>(),
    });
    return fields;
}

std::vector<std::string> CRS3ManageData::Captions(int code) const {
    // Input captions end with a Uo column for dwellings or an α column otherwise, followed by the
    // heat-loss columns in that mode. Result captions depend on the mode first and then on the
    // building.
    if (UsesInputRows(RoleOf(code, kBase))) {
        std::vector<std::string> c = SupplyInputCaptions();
        c.push_back(m_nName == 0 ? "平均出流概率\nUo(%)" : "α值");
        if (HeatLoss()) AppendHeatLossInputCaptions(c);
        return c;
    }
    if (HeatLoss()) return HeatLossResultCaptions();
    if (m_nName == 0) return SupplyResultCaptions({"出流概率\nUo(%)", "系数\nαc值"});
    return SupplyResultCaptions({"α值"});
}

void CRS3ManageData::AfterRead() {
    // Runs after every read, because only the name is stored.
    m_nMaterial = materials::IndexOf(materials::HotWater(), m_strMaterial);
}

}  // namespace vexal
