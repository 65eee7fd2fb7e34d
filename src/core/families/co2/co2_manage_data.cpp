/*
 * Keeps the carbon dioxide form's preset lists and the arithmetic it runs on them, and declares
 * the form's stored fields and the captions of its row tables. One constant table pairs each
 * protected hazard with a material-factor text and a concentration text. Hazards() exposes only
 * the names, and HazardPreset() returns both texts for a chosen index. DesignQuantity() turns
 * factor, area, volume and temperature into kilograms, which ProposedCylinders() splits into
 * cylinders.
 */
#include "families/co2/co2_manage_data.h"

#include <array>
#include <cmath>

#include "families/fm/fm_manage_data.h"

namespace vexal {
namespace co2 {
namespace {
using namespace std::string_view_literals;
// One preset row; the factor and concentration stay as display text and HazardPreset hands them
// out unparsed.
struct Hazard {
    std::string_view name;
    std::string_view factor;
    std::string_view concentration;
};
// A row's position is the hazard index kept in m_nName, so inserting or reordering rows changes
// which hazard a saved index names. For example, index 51 is "电子计算机房" with "1.50" and "47.0%",
// which are the form's defaults.
constexpr std::array<Hazard, 61> kHazards{{
    {"丙酮"sv, "1.00"sv, "34.0%"sv},
    {"乙炔"sv, "2.57"sv, "66.0%"sv},
    {"航空燃料115#/145#"sv, "1.05"sv, "36.0%"sv},
    {"粗苯(安息油、偏苏油)、苯"sv, "1.10"sv, "37.0%"sv},
    {"丁二烯"sv, "1.26"sv, "41.0%"sv},
    {"丁烷"sv, "1.00"sv, "34.0%"sv},
    {"丁烯-1"sv, "1.10"sv, "37.0%"sv},
    {"二硫化碳"sv, "3.03"sv, "72.0%"sv},
    {"一氧化碳"sv, "2.43"sv, "64.0%"sv},
    {"煤气或天然气"sv, "1.10"sv, "37.0%"sv},
    {"环丙烷"sv, "1.10"sv, "37.0%"sv},
    {"柴油"sv, "1.00"sv, "34.0%"sv},
    {"二乙基醚"sv, "1.22"sv, "40.0%"sv},
    {"二甲醚"sv, "1.22"sv, "40.0%"sv},
    {"二苯与其氧化物的混合物"sv, "1.47"sv, "46.0%"sv},
    {"乙烷"sv, "1.22"sv, "40.0%"sv},
    {"乙醇(酒精)"sv, "1.34"sv, "43.0%"sv},
    {"乙醚"sv, "1.47"sv, "46.0%"sv},
    {"乙烯"sv, "1.60"sv, "49.0%"sv},
    {"二氯乙烯"sv, "1.00"sv, "34.0%"sv},
    {"环氧乙烷"sv, "1.80"sv, "53.0%"sv},
    {"汽油"sv, "1.00"sv, "34.0%"sv},
    {"己烷"sv, "1.03"sv, "35.0%"sv},
    {"正庚烷"sv, "1.03"sv, "35.0%"sv},
    {"正辛烷"sv, "1.03"sv, "35.0%"sv},
    {"氢"sv, "3.30"sv, "75.0%"sv},
    {"硫化氢"sv, "1.06"sv, "36.0%"sv},
    {"异丁烷"sv, "1.06"sv, "36.0%"sv},
    {"异丁烯"sv, "1.00"sv, "34.0%"sv},
    {"甲酸异丁酯"sv, "1.00"sv, "34.0%"sv},
    {"航空煤油JP-4"sv, "1.06"sv, "36.0%"sv},
    {"煤油"sv, "1.00"sv, "34.0%"sv},
    {"甲烷"sv, "1.00"sv, "34.0%"sv},
    {"醋酸甲酯"sv, "1.03"sv, "35.0%"sv},
    {"甲醇"sv, "1.22"sv, "40.0%"sv},
    {"甲基丁烯-1"sv, "1.06"sv, "36.0%"sv},
    {"甲基乙基酮(丁酮)"sv, "1.22"sv, "40.0%"sv},
    {"甲酸甲酯"sv, "1.18"sv, "39.0%"sv},
    {"戊烷"sv, "1.03"sv, "35.0%"sv},
    {"石脑油"sv, "1.00"sv, "34.0%"sv},
    {"丙烷"sv, "1.06"sv, "36.0%"sv},
    {"丙烯"sv, "1.06"sv, "36.0%"sv},
    {"淬火油(灭弧油)、润滑油"sv, "1.00"sv, "34.0%"sv},
    {"纤维材料"sv, "2.25"sv, "62.0%"sv},
    {"棉花"sv, "2.00"sv, "58.0%"sv},
    {"纸张"sv, "1.00"sv, "34.0%"sv},
    {"塑料(颗粒)"sv, "1.00"sv, "34.0%"sv},
    {"聚苯乙烯"sv, "1.50"sv, "47.0%"sv},
    {"聚氨基甲酸甲酯(硬)"sv, "2.25"sv, "62.0%"sv},
    {"电缆间和电缆沟"sv, "1.50"sv, "47.0%"sv},
    {"数据储存间"sv, "2.25"sv, "62.0%"sv},
    {"电子计算机房"sv, "1.50"sv, "47.0%"sv},
    {"电气开关和配电室"sv, "1.20"sv, "40.0%"sv},
    {"带冷却系统的发电机"sv, "2.00"sv, "58.0%"sv},
    {"油浸变压器"sv, "2.00"sv, "58.0%"sv},
    {"数据打印设备间"sv, "2.25"sv, "62.0%"sv},
    {"油漆间和干燥设备"sv, "1.20"sv, "40.0%"sv},
    {"纺织机"sv, "2.00"sv, "58.0%"sv},
    {"电气绝缘材料"sv, "1.50"sv, "47.0%"sv},
    {"皮毛储存间"sv, "3.30"sv, "75.0%"sv},
    {"吸尘装置"sv, "3.30"sv, "75.0%"sv},
}};

// Built at compile time so Hazards() can return the names alone, each at the same index as its
// preset.
constexpr auto kHazardNames = [] {
    std::array<std::string_view, kHazards.size()> names{};
    for (size_t k = 0; k < kHazards.size(); ++k) names[k] = kHazards[k].name;
    return names;
}();
constexpr std::array kFireSystems{"全淹没"sv, "局部应用"sv};
constexpr std::array kPressures{"5.17(MPa)"sv};
}  // namespace

std::span<const std::string_view> Hazards() { return kHazardNames; }
std::span<const std::string_view> FireSystems() { return kFireSystems; }
std::span<const std::string_view> Pressures() { return kPressures; }

// The index is checked before the cast to size_t, so -1 returns false instead of wrapping. On
// false, both out-parameters are left unchanged.
bool HazardPreset(int index, std::string_view& factor, std::string_view& concentration) {
    if (index < 0 || index >= static_cast<int>(kHazards.size())) return false;
    factor = kHazards[static_cast<size_t>(index)].factor;
    concentration = kHazards[static_cast<size_t>(index)].concentration;
    return true;
}

// With the defaults (factor 1.50, area 350, volume 300), 0.2·350 + 0.7·300 = 280, and 280 × 1.5 =
// 420, which matches "420.00(kg)". Above 100 ℃, k counts whole 5-degree steps, truncated: 112 ℃
// gives k = 2 and a factor of 1.04. Below 0 ℃ the factor grows by 2 % per degree: −10 ℃ gives 1.2.
// From 0 to 100 ℃ the amount is unchanged.
double DesignQuantity(double factor, double area, double volume, int temperature) {
    double w = factor * (0.2 * area + 0.7 * volume);
    if (temperature > 100) {
        const int k = static_cast<int>((temperature - 100) * 0.2);
        w *= 1 + 0.02 * k;
    } else if (temperature < 0) {
        w *= 1 - 0.02 * temperature;
    }
    return w;
}

// With the defaults, 460 / (0.67·70) ≈ 9.81, which floors to 9, plus 1 gives 10. A zero volume
// makes n infinite or NaN, and the function then returns 1.
int ProposedCylinders(double quantity, double volume) {
    const double n = std::floor(quantity / (0.67 * volume)) + 1;
    // Fields a file brought in unchecked must not overflow the count.
    return std::isfinite(n) && n < 1e9 ? static_cast<int>(n) : 1;
}
}  // namespace co2

// The only pipe material offered is galvanised seamless steel, so no list
// index is kept beside the name.
CCO2ManageData::CCO2ManageData() : ManageDataOf(kBase) { m_strMaterial = "镀锌无缝钢管"; }

// Built once on first call and shared by every instance. Each entry binds a key and kind to a
// member, and a key need not match its member's name: "Name" holds the hazard index.
const std::vector<KeyField<CCO2ManageData>>& CCO2ManageData::Fields() {
    using D = CCO2ManageData;
    static const std::vector<KeyField<D>> fields{
        {{"DesignThickness", KeyKind::Text}, &D::m_strDesignThickness},
        {{"DesignMatter", KeyKind::Text}, &D::m_strDesignMatter},
        {{"ProtectCubage", KeyKind::Text}, &D::m_strProtectCubage},
        {{"ProtectArea", KeyKind::Text}, &D::m_strProtectArea},
        {{"EnvTemp", KeyKind::Text}, &D::m_strEnvTemp},
        {{"DesignDosage", KeyKind::Text}, &D::m_strDesignDosage},
        {{"RestoreDosage", KeyKind::Text}, &D::m_strRestoreDosage},
        {{"RealDosage", KeyKind::Text}, &D::m_strRealDosage},
        {{"StoreCubage", KeyKind::Text}, &D::m_strStoreCubage},
        {{"StoreNumber", KeyKind::Text}, &D::m_strStoreNumber},
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"FireSystem", KeyKind::Int}, &D::m_nFireSystem},
        {{"Press", KeyKind::Int}, &D::m_nPress},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

// The network is entered as for heptafluoropropane; the system type changes
// only the form and the print heading, never the columns.
std::vector<std::string> CCO2ManageData::Captions(int code) const {
    // A code whose role takes input rows shows the shared input captions. Any other role shows the
    // fifteen result headings.
    if (UsesInputRows(RoleOf(code, kBase))) return CFMManageData::InputCaptions();
    return {"前编\n号",        "后编\n号",          "流量\n(kg/min)",     "喷射率\n(kg/min.mm2)",
            "孔口面积\n(mm2)", "管长\n(m)",         "计算管长\n(m)",      "管径\n(DN)",
            "高度差\n(m)",     "前压\n(MPa)",       "后压\n(MPa)",        "前Y\n(MPa.kg/m3)",
            "后Y\n(MPa.kg/m3)", "前Z",              "后Z"};
}

}  // namespace vexal
