#include "families/spw/spw_manage_data.h"

#include <array>

#include "network/nozzle_network.h"
#include "refdata/material_lists.h"

namespace vexal {
namespace spw {
namespace {
using namespace std::string_view_literals;
constexpr std::array kPurposes{"灭火─固体火灾"sv,
                               "灭火─闪点60┄120℃液体"sv,
                               "灭火─闪点高于120℃液体"sv,
                               "灭火─油浸式电力变压器、油开关"sv,
                               "灭火─油浸式电力变压器的集油坑"sv,
                               "灭火─电缆"sv,
                               "防护冷却─甲乙丙类液体生产、储存、装卸设施"sv,
                               "防护冷却─甲乙丙类液体储罐(直径20m以下)"sv,
                               "防护冷却─甲乙丙类液体储罐(直径20m及以上)"sv,
                               "防护冷却─可燃气体生产、输送、装卸、储存设施和灌瓶间、瓶库"sv};
constexpr std::array kIntensities{"20(L/min.m2)"sv, "15(L/min.m2)"sv, "13(L/min.m2)"sv, "9 (L/min.m2)"sv,
                                  "6 (L/min.m2)"sv};
constexpr std::array kDurations{"6.0(h)"sv, "4.0(h)"sv, "1.0(h)"sv, "0.5(h)"sv, "0.4(h)"sv};
// Intensity and duration items by purpose.
constexpr std::array<PurposePreset, 10> kPresets{{
    {1, 2},  // solid fires: 15, 1.0 h
    {0, 3},  // liquids flashing at 60-120 ℃: 20, 0.5 h
    {2, 3},  // liquids flashing above 120 ℃: 13, 0.5 h
    {0, 4},  // oil-filled transformers and switches: 20, 0.4 h
    {4, 4},  // their oil pits: 6, 0.4 h
    {2, 4},  // cables: 13, 0.4 h
    {4, 1},  // cooling of flammable liquid plant: 6, 4.0 h
    {4, 1},  // cooling of tanks below 20 m: 6, 4.0 h
    {4, 0},  // cooling of tanks of 20 m and more: 6, 6.0 h
    {3, 0},  // cooling of flammable gas plant: 9, 6.0 h
}};
}  // namespace

std::span<const std::string_view> Purposes() { return kPurposes; }
std::span<const std::string_view> Intensities() { return kIntensities; }
std::span<const std::string_view> Durations() { return kDurations; }
std::span<const std::string_view> Velocities() { return NozzleVelocities(); }

const PurposePreset* PresetOf(int purpose) {
    if (purpose < 0 || purpose >= static_cast<int>(kPresets.size())) return nullptr;
    return &kPresets[static_cast<size_t>(purpose)];
}
}  // namespace spw

CSPWManageData::CSPWManageData() : ManageDataOf(kBase) {
    m_strMaterial = "普通镀锌钢管";
    AfterRead();
}

const std::vector<KeyField<CSPWManageData>>& CSPWManageData::Fields() {
    using D = CSPWManageData;
    static const std::vector<KeyField<D>> fields{
        {{"ProtectPurpose", KeyKind::Int}, &D::m_nProtectPurpose},
        {{"DesignIntensity", KeyKind::Int}, &D::m_nDesignIntensity},
        {{"KeepTime", KeyKind::Int}, &D::m_nKeepTime},
        {{"MaxV", KeyKind::Int}, &D::m_nMaxV},
        {{"StartP", KeyKind::Text}, &D::m_strStartP},
        {{"FluxRatio", KeyKind::Text}, &D::m_strFluxRatio},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

std::vector<std::string> CSPWManageData::Captions(int code) const {
    // One K for every nozzle and no slope: no per-row K, area or slope columns.
    if (UsesInputRows(RoleOf(code, kBase)))
        return {"前编号",      "后编号",        "管长\n(m)",  "管径\n(DN)",
                "管件当量\n(m)", "高度差\n(m)", "出流?\n(0有 1无)"};
    return {"前编\n号",      "后编\n号",    "流量\n(l/s)",   "调整q\n(l/s)", "管径\n(DN)",
            "流速\n(m/s)",   "坡度\n(MPa/m)", "管长\n(m)",   "管件当量\n(m)", "计算管长\n(m)",
            "水损\n(MPa)",   "高度\n差(m)", "前压\n(MPa)",   "后压\n(MPa)"};
}

void CSPWManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::Fire(), m_strMaterial);
}

}  // namespace vexal
