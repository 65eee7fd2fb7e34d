/*
 * Holds the sewage reference tables (estate scales, calculation modes, 15 fixture standards with
 * preset quotas, and the total variation curve) and the non-computing members of CSWWManageData.
 * The form takes its drop lists from these tables and calls StandardPreset and DistrictKAllText
 * when a standard, quota or head count changes. Captions and FirstShadedColumn shape the input and
 * result grids by role and mode. AfterRead re-derives the material index from the stored name, and
 * the constructor calls it so the defaults agree.
 */
#include "families/sww/sww_manage_data.h"

#include <array>
#include <iterator>

#include "refdata/material_lists.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace sww {
namespace {
using namespace std::string_view_literals;
// Positions matter: m_nName and m_nCalType store indices into these arrays.
constexpr std::array kScales{"居住区"sv, "居住小区"sv, "居住组团(3000人以下)"sv};
constexpr std::array kModes{"坡度计算"sv, "平均用水单位计算"sv, "详细用水单位计算"sv};

struct Standard {
    std::string_view name, averageDay, maxDay, kHour;
};
// Row order is the m_nSetting index, and every row carries the three preset texts the form copies.
constexpr std::array<Standard, 15> kStandards{{
    {"1区(无淋浴设备)", "73(L/人.d)", "100(L/人.d)", "2.35"},
    {"1区(有淋浴设备)", "108(L/人.d)", "150(L/人.d)", "2.20"},
    {"1区(有集中热水)", "140(L/人.d)", "200(L/人.d)", "1.90"},
    {"2区(无淋浴设备)", "78(L/人.d)", "108(L/人.d)", "2.35"},
    {"2区(有淋浴设备)", "120(L/人.d)", "160(L/人.d)", "2.20"},
    {"2区(有集中热水)", "160(L/人.d)", "210(L/人.d)", "1.90"},
    {"3区(无淋浴设备)", "83(L/人.d)", "113(L/人.d)", "2.35"},
    {"3区(有淋浴设备)", "130(L/人.d)", "160(L/人.d)", "2.20"},
    {"3区(有集中热水)", "165(L/人.d)", "215(L/人.d)", "1.90"},
    {"4区(无淋浴设备)", "83(L/人.d)", "113(L/人.d)", "2.35"},
    {"4区(有淋浴设备)", "140(L/人.d)", "170(L/人.d)", "2.20"},
    {"4区(有集中热水)", "170(L/人.d)", "220(L/人.d)", "1.90"},
    {"5区(无淋浴设备)", "73(L/人.d)", "103(L/人.d)", "2.35"},
    {"5区(有淋浴设备)", "120(L/人.d)", "160(L/人.d)", "2.20"},
    {"5区(有集中热水)", "160(L/人.d)", "210(L/人.d)", "1.90"},
}};
// Derived at compile time from kStandards, so Standards() and StandardPreset always index the same
// rows.
constexpr std::array<std::string_view, 15> kStandardNames = [] {
    std::array<std::string_view, 15> names{};
    for (size_t i = 0; i < kStandards.size(); ++i) names[i] = kStandards[i].name;
    return names;
}();

// (average flow l/s, Kz) between which Kz is interpolated.
constexpr std::array<std::pair<double, double>, 8> kVariation{
    {{5, 2.3}, {15, 2.0}, {40, 1.8}, {70, 1.7}, {100, 1.6}, {200, 1.5}, {500, 1.4}, {1000, 1.3}}};
}  // namespace

std::span<const std::string_view> Scales() { return kScales; }
std::span<const std::string_view> Standards() { return kStandardNames; }
std::span<const std::string_view> Modes() { return kModes; }

// An index outside the table leaves all three outputs untouched.
bool StandardPreset(int standard, std::string_view& averageDay, std::string_view& maxDay,
                    std::string_view& kHour) {
    if (standard < 0 || standard >= static_cast<int>(kStandards.size())) return false;
    const Standard& s = kStandards[static_cast<size_t>(standard)];
    averageDay = s.averageDay;
    maxDay = s.maxDay;
    kHour = s.kHour;
    return true;
}

// Clamped at the ends: q ≤ 5 gives 2.3 and q > 1000 gives 1.3. Between the ends, the value is
// linear between the bracketing pair. Example: q = 39.35 lies between (15, 2.0) and (40, 1.8),
// giving 2.0 − 0.2·24.35/25 ≈ 1.805.
double TotalVariation(double q) {
    if (q <= kVariation.front().first) return kVariation.front().second;
    if (q > kVariation.back().first) return kVariation.back().second;
    for (size_t k = 1; k < kVariation.size(); ++k) {
        const auto [q1, k1] = kVariation[k];
        if (q <= q1) {
            const auto [q0, k0] = kVariation[k - 1];
            return k0 + (k1 - k0) * (q - q0) / (q1 - q0);
        }
    }
    return kVariation.back().second;
}

// Example: 300 gives 0.55, 400 gives 0.65 and 600 gives 0.70. 480 matches no branch and gives −1.
double FillLimit(double d) {
    if (d <= 300) return 0.55;
    if (d <= 450) return 0.65;
    if (d >= 500) return 0.70;
    return -1;
}
}  // namespace sww

namespace {
// The ground, invert and depth columns that close every grid of this family.
constexpr const char* kLevelCaptions[] = {"前地面\n标高(m)", "后地面\n标高(m)",
                                          "前管底\n标高(m)", "后管底\n标高(m)",
                                          "前管底\n埋深(m)", "后管底\n埋深(m)"};
}  // namespace

// AfterRead runs after the material name is set, so m_nMaterial agrees with it from the start.
CSWWManageData::CSWWManageData() : ManageDataOf(kBase) {
    m_strMaterial = "双壁波纹管";
    AfterRead();
}

// Maps each stored key to its member, built once on the first call.
const std::vector<KeyField<CSWWManageData>>& CSWWManageData::Fields() {
    using D = CSWWManageData;
    static const std::vector<KeyField<D>> fields{
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"Setting", KeyKind::Int}, &D::m_nSetting},
        {{"AverageDay", KeyKind::Text}, &D::m_strAverageDay},
        {{"KAll", KeyKind::Text}, &D::m_strKAll},
        {{"CityNumber", KeyKind::Text}, &D::m_strCityNumber},
        {{"MaxDay", KeyKind::Text}, &D::m_strMaxDay},
        {{"KHour", KeyKind::Text}, &D::m_strKHour},
        {{"TownNumber", KeyKind::Text}, &D::m_strTownNumber},
        {{"A", KeyKind::Text}, &D::m_strA},
        {{"QMax", KeyKind::Text}, &D::m_strQMax},
        {{"TotalN", KeyKind::Text}, &D::m_strTotalN},
        {{"StaCover", KeyKind::Text}, &D::m_strStaCover},
        {{"CalType", KeyKind::Int}, &D::m_nCalType},
        {{"Roughness", KeyKind::Text}, &D::m_strRoughness},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

// Input grids have 9 columns in mode 0, 10 in mode 1 and 11 in mode 2 (规模 plus 集中流量). Result grids
// have 13 columns in mode 0 and 18 in the flow modes.
std::vector<std::string> CSWWManageData::Captions(int code) const {
    // Modes 1 and 2 carry flows; any other value (including a damaged record)
    // is treated as the plain level calculation.
    const bool byFlow = m_nCalType == 1 || m_nCalType == 2;
    if (UsesInputRows(RoleOf(code, kBase))) {
        std::vector<std::string> c{"前编号", "后编号", "管长\n(m)", "前地面\n标高(m)"};
        if (m_nCalType == 2) c.push_back("规模\n(人或N)");
        if (byFlow) c.push_back("集中流\n量(l/s)");
        c.insert(c.end(), {"管径\n(mm)", "坡度\n(m/m)", "接入标高\n(m)", "设定标高\n(m)",
                           "管道跌落\n(m)"});
        return c;
    }
    std::vector<std::string> c{"前编\n号", "后编\n号", "管长\n(m)"};
    if (byFlow) {
        c.insert(c.end(), {"本规模\n(人或N)", "总规模\n(人或N)", "流量\n(L/s)", "管径\n(mm)",
                           "流速\n(m/s)", "充满度\n(m/m)"});
    } else {
        c.push_back("管径\n(mm)");
    }
    c.insert(c.end(), {"坡度\n(m/m)", "坡降\n(m)", "跌落\n(m)"});
    c.insert(c.end(), std::begin(kLevelCaptions), std::end(kLevelCaptions));
    return c;
}

// Counting the input captions from 1, 5 and 6 fall on 集中流量 in modes 1 and 2, and 7 on 接入标高
// otherwise. Result grids return 0.
int CSWWManageData::FirstShadedColumn(int code) const {
    if (!UsesInputRows(RoleOf(code, kBase))) return 0;
    // The optional cells: the concentrated flow in the flow modes, the
    // connection level on in the level calculation.
    if (m_nCalType == 1) return 5;
    if (m_nCalType == 2) return 6;
    return 7;
}

// Example: 20000 people × 170 L/人.d × kPerSecond ≈ 39.35 l/s. TotalVariation then gives 1.80519,
// shown as "1.805", which is the default m_strKAll.
std::string CSWWManageData::DistrictKAllText() const {
    const double q = CheckedNumber(m_strCityNumber) * CheckedNumber(m_strAverageDay) * sww::kPerSecond;
    return Format("%0.3f", sww::TotalVariation(q));
}

// Needed after every read because m_nMaterial is not stored.
void CSWWManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::Outdoor(), m_strMaterial);
}

}  // namespace vexal
