#include "families/vgs/vgs_manage_data.h"

#include "refdata/material_lists.h"

namespace vexal {

CVGSManageData::CVGSManageData() : ManageDataOf(kBase) {
    m_strMaterial = "给水塑料管(UPVC)0.6MPa";
    AfterRead();
}

const std::vector<KeyField<CVGSManageData>>& CVGSManageData::Fields() {
    using D = CVGSManageData;
    // The order is that of the stored records, not of the form.
    static const std::vector<KeyField<D>> fields{
        {{"Formula", KeyKind::Int}, &D::m_nFormula},
        {{"MaxV", KeyKind::Int}, &D::m_nMaxV},
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"StartP", KeyKind::Int}, &D::m_nStartP},
        {{"AEdit", KeyKind::Text}, &D::m_strAEdit},
        {{"KEdit", KeyKind::Text}, &D::m_strKEdit},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

std::vector<std::string> CVGSManageData::Captions(int code) const {
    Role role = RoleOf(code, kBase);
    // The per-row α and K columns exist only for the formula that uses them.
    // "Κ值" is written with the Greek capital kappa, as stored files have it.
    if (UsesInputRows(role)) {
        std::vector<std::string> c{"前编号", "后编号", "当量\n(N)", "管长\n(m)", "管径\n(DN)",
                                   "控制流速\n(m/s)"};
        if (m_nFormula == 0) c.insert(c.end(), {"α值", "Κ值"});
        return c;
    }
    std::vector<std::string> c{"前编\n号", "后编\n号", "当量\n(N)", "流量\n(l/s)",
                               "管径\n(DN)", "流速\n(m/s)", "坡度\n(MPa/m)", "管长\n(m)"};
    if (m_nFormula == 0) c.insert(c.end(), {"α值", "Κ值"});
    c.insert(c.end(), {"水损\n(MPa)", "前压\n(MPa)", "后压\n(MPa)"});
    return c;
}

void CVGSManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::OlderSupply(), m_strMaterial);
}

}  // namespace vexal
