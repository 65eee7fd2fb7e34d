#include "families/zp/zp_manage_data.h"

#include "refdata/material_lists.h"

namespace vexal {

CZPManageData::CZPManageData() : ManageDataOf(kBase) {
    m_strMaterial = "普通镀锌钢管";
    AfterRead();
}

const std::vector<KeyField<CZPManageData>>& CZPManageData::Fields() {
    using D = CZPManageData;
    static const std::vector<KeyField<D>> fields{
        {{"Danger", KeyKind::Int}, &D::m_nDanger},
        {{"MaxV", KeyKind::Int}, &D::m_nMaxV},
        {{"DesignIntensity", KeyKind::Int}, &D::m_nDesignIntensity},
        {{"Area", KeyKind::Int}, &D::m_nArea},
        {{"StartP", KeyKind::Text}, &D::m_strStartP},
        {{"Grade", KeyKind::Int}, &D::m_nGrade},
        {{"FluxRatio", KeyKind::Text}, &D::m_strFluxRatio},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

std::vector<std::string> CZPManageData::Captions(int code) const {
    if (UsesInputRows(RoleOf(code, kBase)))
        return {"前编号",         "后编号",       "管长\n(m)",
                "管径\n(DN)",     "管件当量\n(m)", "高度差\n(m)",
                "出流?\n(0有 1无)", "流量系数",     "作用面积\n(m2)"};
    return {"前编\n号",      "后编\n号",           "流量\n(l/s)",    "调整q\n(l/s)",
            "管径\n(DN)",    "流速\n(m/s)",        "坡度\n(MPa/m)",  "管长\n(m)",
            "流量系数",      "作用面积\n(m2)",     "喷水强度\n(L/min.m2)", "管件当量\n(m)",
            "计算管长\n(m)", "水损\n(MPa)",        "标高\n差(m)",    "高度\n差(m)",
            "前压\n(MPa)",   "后压\n(MPa)"};
}

void CZPManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::Fire(), m_strMaterial);
}

}  // namespace vexal
