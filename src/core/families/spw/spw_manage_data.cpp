#include "families/spw/spw_manage_data.h"

#include "refdata/material_lists.h"

namespace vexal {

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
