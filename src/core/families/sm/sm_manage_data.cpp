#include "families/sm/sm_manage_data.h"

#include <array>
#include <cmath>

#include "network/nozzle_network.h"
#include "refdata/material_lists.h"
#include "text/text.h"

namespace vexal {
namespace sm {
namespace {
using namespace std::string_view_literals;
constexpr std::array kPurposes{"保护作用或配合防火幕和防火卷帘进行防火隔断"sv,
                               "舞台口、面积超过3平方米的洞口及防火水幕带"sv};
constexpr std::array kIntensities{"0.5升/秒.米"sv, "2升/秒.米"sv};
constexpr std::array kOutlets{"6(mm)"sv, "8(mm)"sv, "10(mm)"sv, "12.7(mm)"sv, "16(mm)"sv, "19(mm)"sv};
}  // namespace

std::span<const std::string_view> Purposes() { return kPurposes; }
std::span<const std::string_view> Intensities() { return kIntensities; }
std::span<const std::string_view> Outlets() { return kOutlets; }
std::span<const std::string_view> Velocities() { return NozzleVelocities(); }

bool IsOutletSize(double mm) {
    for (std::string_view item : kOutlets)
        if (ReadDouble(item) == mm) return true;
    return false;
}

double OrificeFlow(double mu, double d, double p) {
    // π/4·10⁻³ to the digits the drencher results were always made with: an
    // area in mm² times a velocity in m/s gives l/s. The velocity term is
    // √(2·9.8·H) with H = 100·p, multiplied out in this order.
    constexpr double kQuarterPiLitres = 0.00078539815;
    return kQuarterPiLitres * mu * d * d * std::sqrt(2 * 9.8 * 100 * p);
}
}  // namespace sm

CSMManageData::CSMManageData() : ManageDataOf(kBase) {
    m_strMaterial = "普通镀锌钢管";
    AfterRead();
}

const std::vector<KeyField<CSMManageData>>& CSMManageData::Fields() {
    using D = CSMManageData;
    static const std::vector<KeyField<D>> fields{
        {{"ProtectPurpose", KeyKind::Int}, &D::m_nProtectPurpose},
        {{"DesignIntensity", KeyKind::Int}, &D::m_nDesignIntensity},
        {{"Diameter", KeyKind::Int}, &D::m_nDiameter},
        {{"MaxV", KeyKind::Int}, &D::m_nMaxV},
        {{"ProtectLength", KeyKind::Text}, &D::m_strProtectLength},
        {{"StartP", KeyKind::Text}, &D::m_strStartP},
        {{"FluxRatio", KeyKind::Text}, &D::m_strFluxRatio},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

std::vector<std::string> CSMManageData::Captions(int code) const {
    // Each row may name its own nozzle outlet diameter; no slope column.
    if (UsesInputRows(RoleOf(code, kBase)))
        return {"前编号",       "后编号",      "管长\n(m)",      "管径\n(DN)",
                "管件当量\n(m)", "高度差\n(m)", "出口直径\n(mm)", "出流?\n(0有 1无)"};
    return {"前编\n号",    "后编\n号",      "流量\n(l/s)", "调整q\n(l/s)", "管径\n(DN)",
            "流速\n(m/s)", "坡度\n(MPa/m)", "管长\n(m)",   "管件当量\n(m)", "计算管长\n(m)",
            "水损\n(MPa)", "高度\n差(m)",   "直径\n(mm)",  "前压\n(MPa)",   "后压\n(MPa)"};
}

void CSMManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::Fire(), m_strMaterial);
}

}  // namespace vexal
