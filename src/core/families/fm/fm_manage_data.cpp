/*
 * Holds the heptafluoropropane reference tables and the design-quantity formula, together with
 * CFMManageData's stored fields and column captions. The tables are the hazards with their design
 * concentrations, the rated pressures and the altitude correction factors. The form fills its drop
 * lists from Hazards() and Pressures(), and uses the same hazard index to read kConcentrations
 * through HazardConcentration. UpdateDesignQuantity goes through AltitudeFactorOf and
 * DesignQuantity. Captions picks input or result headings by the role the code gives relative to
 * kBase.
 */
#include "families/fm/fm_manage_data.h"

#include <array>

#include "families/gas_network.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace fm {
namespace {
using namespace std::string_view_literals;
// Parallel to kConcentrations: entry i of each belongs to the same hazard, 42 entries in both.
constexpr std::array kHazards{"图书、档案、票据和文物资料库等"sv,
                              "油浸变压器、带油开关的配电室和自备发电机房等"sv,
                              "通讯机房和电子计算机房等"sv,
                              "丙酮"sv,
                              "乙腈"sv,
                              "AV汽油"sv,
                              "丁醇"sv,
                              "丁基醋酸脂"sv,
                              "环戊酮"sv,
                              "2号柴油"sv,
                              "乙烷"sv,
                              "乙醇"sv,
                              "乙基醋酸脂"sv,
                              "乙二醇"sv,
                              "汽油(无铅，7.8%乙醇)"sv,
                              "庚烷"sv,
                              "1号水力流体"sv,
                              "异丙醇"sv,
                              "JP-4"sv,
                              "JP-5"sv,
                              "甲烷"sv,
                              "甲醇"sv,
                              "甲乙酮"sv,
                              "甲基异丁酮"sv,
                              "吗啉"sv,
                              "硝基甲烷"sv,
                              "丙烷"sv,
                              "pyrollidine"sv,
                              "四氢呋喃"sv,
                              "甲苯"sv,
                              "变压器油"sv,
                              "涡轮液压油"sv,
                              "二甲苯"sv,
                              "A类危险物表面火灾"sv,
                              "1-丁烷            (惰化)"sv,
                              "1-氯-1.1-二氟乙烷 (惰化)"sv,
                              "1.1-二氟乙烷      (惰化)"sv,
                              "二氯甲烷          (惰化)"sv,
                              "乙烯氧化物        (惰化)"sv,
                              "甲烷              (惰化)"sv,
                              "戊烷              (惰化)"sv,
                              "丙烷              (惰化)"sv};
// Percent by volume for each hazard, shown to one decimal. For example, index 3 holds 8.16 and
// shows as "8.2%", and index 2, the default hazard, gives "8.0%".
constexpr std::array<double, 42> kConcentrations{10.0, 8.3, 8.0, 8.16, 4.44, 8.04, 8.52, 7.92, 8.04, 8.04, 9.0, 9.72, 6.72, 9.36, 7.8, 6.96, 6.96, 8.76, 7.92, 7.92, 7.44, 12.24, 8.04, 7.92, 8.76, 12.12, 7.56, 8.4, 8.64, 6.96, 8.28, 6.12, 6.36, 6.96, 12.43, 2.86, 9.46, 3.85, 14.96, 8.8, 12.76, 12.76};
constexpr std::array kPressures{"2.5MPa(表压)"sv, "4.2MPa(表压)"sv};

// The two tables pair up by index, so 2000 m gives 0.785 and -1000 m gives 1.13. The factor falls
// as the altitude rises.
constexpr std::array<double, 10> kAltitudes{-1000, 0, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500};
constexpr std::array<double, 10> kAltitudeFactors{1.13, 1.0, 0.885, 0.83, 0.785, 0.735, 0.69, 0.65, 0.61, 0.565};
}  // namespace

std::span<const std::string_view> Hazards() { return kHazards; }
std::span<const std::string_view> Pressures() { return kPressures; }

std::string HazardConcentration(int index) {
    // An index outside the table gives the fallback text instead of a table value.
    if (index < 0 || index >= static_cast<int>(kConcentrations.size())) return "8.0 %";
    return Format("%0.1f%%", kConcentrations[static_cast<size_t>(index)]);
}

bool AltitudeFactor(double altitude, double& factor) {
    return Interpolate(kAltitudes, kAltitudeFactors, altitude, factor);
}

double DesignQuantity(double volume, double temperature, double concentration, double factor) {
    // With the defaults of 300 m³, 20 ℃, 8 % and K = 1: 300 / 0.13716 ≈ 2187.23, and 2187.23 · 8 /
    // 92 ≈ 190.19 kg, the default design quantity. A concentration of 100 divides by zero;
    // UpdateDesignQuantity keeps such a non-finite result out of the stored text.
    return factor * volume / (0.1269 + 0.000513 * temperature) * concentration / (100 - concentration);
}

double AltitudeFactorOf(const std::string& altitude) {
    double factor = 1;
    // An altitude outside the table yields 1, so the quantity is then computed without a
    // correction.
    if (!AltitudeFactor(CheckedNumber(altitude), factor)) return 1;
    // The factor as the form shows it ("%0.3f"), so the quantity can be
    // checked by hand from the printed heading.
    return ReadDouble(Format("%0.3f", factor));
}
}  // namespace fm

// The only pipe material offered is galvanised seamless steel, so no list
// index is kept beside the name.
CFMManageData::CFMManageData() : ManageDataOf(kBase) { m_strMaterial = "镀锌无缝钢管"; }

// Adjust and DesignDosage are stored too, so a file keeps the quantity it was saved with until
// UpdateDesignQuantity runs again. Name and Press are stored as list indices, every other field as
// text.
const std::vector<KeyField<CFMManageData>>& CFMManageData::Fields() {
    using D = CFMManageData;
    static const std::vector<KeyField<D>> fields{
        {{"DesignThickness", KeyKind::Text}, &D::m_strDesignThickness},
        {{"ProtectCubage", KeyKind::Text}, &D::m_strProtectCubage},
        {{"Height", KeyKind::Text}, &D::m_strHeight},
        {{"EnvTemp", KeyKind::Text}, &D::m_strEnvTemp},
        {{"Adjust", KeyKind::Text}, &D::m_strAdjust},
        {{"DesignDosage", KeyKind::Text}, &D::m_strDesignDosage},
        {{"RealDosage", KeyKind::Text}, &D::m_strRealDosage},
        {{"StoreCubage", KeyKind::Text}, &D::m_strStoreCubage},
        {{"StoreNumber", KeyKind::Text}, &D::m_strStoreNumber},
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"Press", KeyKind::Int}, &D::m_nPress},
        {{"Time", KeyKind::Text}, &D::m_strTime},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    // Built once on the first call and shared by every instance.
    return fields;
}

// Ten input columns. The orifice area must be non-zero on a row with no upstream segment, and
// empty or zero on every other row.
const std::vector<std::string>& CFMManageData::InputCaptions() {
    static const std::vector<std::string> captions{
        "前编号",      "后编号",       "管长\n(m)",    "孔口面积\n(mm2)", "弯头\n(只)",
        "三通\n(直通)", "三通\n(侧通)", "管件当量\n(m)", "管径\n(DN)",      "高度差\n(m)"};
    return captions;
}

// No parameter changes the columns.
std::vector<std::string> CFMManageData::Captions(int code) const {
    // Roles that use input rows get the ten input headings. Any other role gets the fourteen
    // result headings, in the order ResultRows fills cells 1 to 14.
    if (UsesInputRows(RoleOf(code, kBase))) return InputCaptions();
    return {"前编\n号",       "后编\n号",          "流量\n(kg/s)",  "喷射率\n(kg/s.cm2)",
            "孔口面积\n(mm2)", "管长\n(m)",        "计算管长\n(m)", "管径\n(DN)",
            "容积\n(m3)",     "△P/L\n(MPa/M)",     "压力降\n(MPa)", "高度差\n(m)",
            "前压\n(MPa)",    "后压\n(MPa)"};
}

}  // namespace vexal
