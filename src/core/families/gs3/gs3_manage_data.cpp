#include "families/gs3/gs3_manage_data.h"

#include "refdata/material_lists.h"

namespace vexal {

CGS3ManageData::CGS3ManageData() : ManageDataOf(kBase) {
    m_strMaterial = "给水塑料管(UPVC)0.6MPa";
    AfterRead();
}

const std::vector<KeyField<CGS3ManageData>>& CGS3ManageData::Fields() {
    using D = CGS3ManageData;
    static const std::vector<KeyField<D>> fields{
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"CalType", KeyKind::Int}, &D::m_nCalType},
        {{"DayUse", KeyKind::Text}, &D::m_strDayUse},
        {{"UseNumber", KeyKind::Text}, &D::m_strUseNumber},
        {{"KH", KeyKind::Text}, &D::m_strKH},
        {{"AllN", KeyKind::Text}, &D::m_strAllN},
        {{"Uo", KeyKind::Text}, &D::m_strUo},
        {{"A", KeyKind::Text}, &D::m_strA},
        // Written for reference; the index is always derived from strMaterial.
        {{"Material", KeyKind::Int, true, false}, &D::m_nMaterial},
        {{"MaxV", KeyKind::Int}, &D::m_nMaxV},
        {{"StartP", KeyKind::Int}, &D::m_nStartP},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

std::vector<std::string> CGS3ManageData::Captions(int code) const {
    Role role = RoleOf(code, kBase);
    if (UsesInputRows(role)) {
        std::vector<std::string> c{"前编号", "后编号", "当量\n(N)", "管长\n(m)", "管径\n(DN)",
                                   "控制流速\n(m/s)"};
        c.push_back(m_nName == 0 ? "平均出流概率\nUo(%)" : "α值");
        if (m_nCalType == 1) c.push_back("自闭阀?\n(0有 1无)");
        return c;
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

void CGS3ManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::Supply(), m_strMaterial);
}

}  // namespace vexal
