#include "families/rs3/rs3_manage_data.h"

#include <array>

#include "families/gs3/gs3_manage_data.h"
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
constexpr std::array kCalTypes{"管网水力计算"sv, "管网热损失计算"sv};
}  // namespace

// Buildings, their α and the end pressures are those of the cold-water form.
std::span<const std::string_view> BuildingTypes() { return gs3::BuildingTypes(); }
std::span<const std::string_view> Velocities() { return kVelocities; }
std::span<const std::string_view> EndPressures() { return gs3::EndPressures(); }
std::span<const std::string_view> CalTypes() { return kCalTypes; }
std::string_view AlphaPreset(int buildingType) { return gs3::AlphaPreset(buildingType); }
}  // namespace rs3

CRS3ManageData::CRS3ManageData() : ManageDataOf(kBase) {
    m_strMaterial = "铜管";
    AfterRead();
}

const std::vector<KeyField<CRS3ManageData>>& CRS3ManageData::Fields() {
    using D = CRS3ManageData;
    static const std::vector<KeyField<D>> fields{
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"CalType", KeyKind::Int}, &D::m_nCalType},
        {{"A", KeyKind::Text}, &D::m_strA},
        {{"DayUse", KeyKind::Text}, &D::m_strDayUse},
        {{"UseNumber", KeyKind::Text}, &D::m_strUseNumber},
        {{"KH", KeyKind::Text}, &D::m_strKH},
        {{"AllN", KeyKind::Text}, &D::m_strAllN},
        {{"Uo", KeyKind::Text}, &D::m_strUo},
        // Written for reference; the index is always derived from strMaterial.
        {{"Material", KeyKind::Int, true, false}, &D::m_nMaterial},
        {{"MaxV", KeyKind::Int}, &D::m_nMaxV},
        {{"StartP", KeyKind::Int}, &D::m_nStartP},
        {{"MaxTemp", KeyKind::Text}, &D::m_strMaxTemp},
        {{"MinTemp", KeyKind::Text}, &D::m_strMinTemp},
        {{"KeepRatio", KeyKind::Text}, &D::m_strKeepRatio},
        {{"EnvTemp", KeyKind::Text}, &D::m_strEnvTemp},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

std::vector<std::string> CRS3ManageData::Captions(int code) const {
    Role role = RoleOf(code, kBase);
    const bool heatLoss = m_nCalType == 1;
    if (UsesInputRows(role)) {
        std::vector<std::string> c{"前编号", "后编号", "当量\n(N)", "管长\n(m)", "管径\n(DN)",
                                   "控制流速\n(m/s)"};
        c.push_back(m_nName == 0 ? "平均出流概率\nUo(%)" : "α值");
        // The heat-loss pass lets each row override the form's insulation and air temperature.
        if (heatLoss) c.insert(c.end(), {"保温系数", "环境温度\n℃"});
        return c;
    }
    if (heatLoss) {
        // "累计\nΣM" heads the accumulated heat loss; the header is kept as stored files have it.
        return {"前编\n号",     "后编\n号",      "管长\n(m)",     "管径\n(DN)",
                "保温\n系数",   "正、侧\n因素",  "起点\n水温℃",  "终点\n水温℃",
                "平均\n水温℃",  "气温\n℃",       "温差\n△t℃",    "每米\n△W",
                "正、侧\nW",    "累计\nΣM",      "循环流\n量(l/h)", "复核起\n水温℃",
                "复核终\n水温℃"};
    }
    std::vector<std::string> c{"前编\n号", "后编\n号", "当量\n(N)", "流量\n(l/s)",
                               "管径\n(DN)", "流速\n(m/s)", "坡度\n(MPa/m)", "管长\n(m)"};
    if (m_nName == 0) {
        c.push_back("出流概率\nUo(%)");
        c.push_back("系数\nαc值");
    } else {
        c.push_back("α值");
    }
    c.insert(c.end(), {"水损\n(MPa)", "前压\n(MPa)", "后压\n(MPa)"});
    return c;
}

void CRS3ManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::HotWater(), m_strMaterial);
}

}  // namespace vexal
