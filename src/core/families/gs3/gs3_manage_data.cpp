/*
 * Holds the GS3 reference lists and the record's defaults, stored keys and grid captions. The
 * lists are constexpr arrays reached through span accessors, so the form, the calculation and the
 * reports index the same items. AlphaPreset follows the building types position by position. The
 * constructor and AfterRead keep m_nMaterial derived from the material name, and Captions switches
 * the extra columns on the building type and the formula.
 */
#include "families/gs3/gs3_manage_data.h"

#include <array>

#include "families/supply_records.h"
#include "refdata/material_lists.h"

namespace vexal {
namespace gs3 {
namespace {
using namespace std::string_view_literals;
constexpr std::array kBuildingTypes{
    "住宅"sv, "幼儿园、托儿所、养老院"sv, "门诊部、诊疗所"sv, "办公楼、商场"sv, "学校"sv,
    "医院、疗养院、休养所"sv, "集体宿舍、旅馆、招待所、宾馆"sv, "客运站、会展中心、公共厕所"sv};
// One preset per building type, in the same order; the dwelling entry is empty, so choosing a
// dwelling leaves α alone.
constexpr std::array kAlphaPresets{""sv, "1.2"sv, "1.4"sv, "1.5"sv, "1.8"sv, "2.0"sv, "2.5"sv, "3.0"sv};
constexpr std::array kVelocities{
    "DN15-DN20≤1.0m/s DN25-DN40≤1.2m/s DN50-DN70≤1.5m/s DN80-≤1.8m/s"sv,
    "0.6(m/s)"sv, "0.7(m/s)"sv, "0.8(m/s)"sv, "0.9(m/s)"sv, "1.0(m/s)"sv, "1.1(m/s)"sv,
    "1.2(m/s)"sv, "1.3(m/s)"sv, "1.4(m/s)"sv, "1.5(m/s)"sv, "1.6(m/s)"sv, "1.7(m/s)"sv,
    "1.8(m/s)"sv, "1.9(m/s)"sv, "2.0(m/s)"sv, "2.5(m/s)"sv};
// Index 4 of this list is the record's default end pressure.
constexpr std::array kEndPressures{"0.015(MPa)"sv, "0.020(MPa)"sv, "0.030(MPa)"sv, "0.040(MPa)"sv,
                                   "0.050(MPa)"sv, "0.060(MPa)"sv, "0.070(MPa)"sv, "0.080(MPa)"sv,
                                   "0.090(MPa)"sv, "0.100(MPa)"sv};
constexpr std::array kFormulas{"非自闭冲洗阀公式"sv, "有自闭冲洗阀公式"sv};
}  // namespace

std::span<const std::string_view> BuildingTypes() { return kBuildingTypes; }
std::span<const std::string_view> Velocities() { return kVelocities; }
std::span<const std::string_view> EndPressures() { return kEndPressures; }
std::span<const std::string_view> Formulas() { return kFormulas; }
std::string_view AlphaPreset(int buildingType) {
    // Any type outside the table returns an empty view, which callers treat as no preset.
    if (buildingType < 0 || buildingType >= static_cast<int>(kAlphaPresets.size())) return {};
    return kAlphaPresets[static_cast<size_t>(buildingType)];
}
}  // namespace gs3

CGS3ManageData::CGS3ManageData() : ManageDataOf(kBase) {
    m_strMaterial = "给水塑料管(UPVC)0.6MPa";
    // AfterRead derives m_nMaterial from the default name, as it does after a read.
    AfterRead();
}

const std::vector<KeyField<CGS3ManageData>>& CGS3ManageData::Fields() {
    using D = CGS3ManageData;
    // Keys are joined in this order: type and formula, the dwelling group, α, then the shared
    // material and list keys.
    static const KeyTable<D> fields = JoinKeys<D>({
        {{{"Name", KeyKind::Int}, &D::m_nName}, {{"CalType", KeyKind::Int}, &D::m_nCalType}},
        DwellingKeys<D>(),
        {{{"A", KeyKind::Text}, &D::m_strA}},
        MaterialAndListKeys<D>(),
        MaterialNameKey<D>(),
    });
    return fields;
}

std::vector<std::string> CGS3ManageData::Captions(int code) const {
    if (UsesInputRows(RoleOf(code, kBase))) {
        std::vector<std::string> c = SupplyInputCaptions();
        // The first extra input column holds Uo for dwellings and α for other types.
        c.push_back(m_nName == 0 ? "平均出流概率\nUo(%)" : "α值");
        // Formula 1 adds the flush-valve flag column after it.
        if (m_nCalType == 1) c.push_back("自闭阀?\n(0有 1无)");
        return c;
    }
    // Dwellings get Uo and αc result columns; other types get α alone.
    if (m_nName == 0) return SupplyResultCaptions({"出流概率\nUo(%)", "系数\nαc值"});
    return SupplyResultCaptions({"α值"});
}

void CGS3ManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::Supply(), m_strMaterial);
}

}  // namespace vexal
