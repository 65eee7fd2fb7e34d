#include "families/sm/sm_manage_data.h"

#include "refdata/material_lists.h"

namespace vexal {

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
