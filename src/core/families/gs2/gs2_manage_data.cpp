#include "families/gs2/gs2_manage_data.h"

#include "refdata/material_lists.h"

namespace vexal {

CGS2ManageData::CGS2ManageData() : ManageDataOf(kBase) {
    m_strMaterial = "给水塑料管(UPVC)0.6MPa";
    AfterRead();
}

const std::vector<KeyField<CGS2ManageData>>& CGS2ManageData::Fields() {
    using D = CGS2ManageData;
    static const std::vector<KeyField<D>> fields{
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"CalType", KeyKind::Int}, &D::m_nCalType},
        {{"SperateN", KeyKind::Text}, &D::m_strSperateN},
        {{"B", KeyKind::Text}, &D::m_strB},
        {{"Mo", KeyKind::Text}, &D::m_strMo},
        // Written for reference; the index is always derived from strMaterial.
        {{"Material", KeyKind::Int, true, false}, &D::m_nMaterial},
        {{"MaxV", KeyKind::Int}, &D::m_nMaxV},
        {{"StartP", KeyKind::Int}, &D::m_nStartP},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

std::vector<std::string> CGS2ManageData::Captions(int code) const {
    Role role = RoleOf(code, kBase);
    if (UsesInputRows(role)) {
        // One formula for every building type, so no per-row coefficient columns.
        std::vector<std::string> c{"前编号", "后编号", "当量\n(N)", "管长\n(m)", "管径\n(DN)",
                                   "控制流速\n(m/s)"};
        if (m_nCalType == 1) c.push_back("自闭阀?\n(0有 1无)");
        return c;
    }
    return {"前编\n号", "后编\n号", "当量\n(N)", "流量\n(l/s)", "管径\n(DN)", "流速\n(m/s)",
            "坡度\n(MPa/m)", "管长\n(m)", "水损\n(MPa)", "前压\n(MPa)", "后压\n(MPa)"};
}

void CGS2ManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::OlderSupply(), m_strMaterial);
}

}  // namespace vexal
