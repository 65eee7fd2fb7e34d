#include "families/co2/co2_manage_data.h"

#include "families/fm/fm_manage_data.h"

namespace vexal {

// The only pipe material offered is galvanised seamless steel, so no list
// index is kept beside the name.
CCO2ManageData::CCO2ManageData() : ManageDataOf(kBase) { m_strMaterial = "镀锌无缝钢管"; }

const std::vector<KeyField<CCO2ManageData>>& CCO2ManageData::Fields() {
    using D = CCO2ManageData;
    static const std::vector<KeyField<D>> fields{
        {{"DesignThickness", KeyKind::Text}, &D::m_strDesignThickness},
        {{"DesignMatter", KeyKind::Text}, &D::m_strDesignMatter},
        {{"ProtectCubage", KeyKind::Text}, &D::m_strProtectCubage},
        {{"ProtectArea", KeyKind::Text}, &D::m_strProtectArea},
        {{"EnvTemp", KeyKind::Text}, &D::m_strEnvTemp},
        {{"DesignDosage", KeyKind::Text}, &D::m_strDesignDosage},
        {{"RestoreDosage", KeyKind::Text}, &D::m_strRestoreDosage},
        {{"RealDosage", KeyKind::Text}, &D::m_strRealDosage},
        {{"StoreCubage", KeyKind::Text}, &D::m_strStoreCubage},
        {{"StoreNumber", KeyKind::Text}, &D::m_strStoreNumber},
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"FireSystem", KeyKind::Int}, &D::m_nFireSystem},
        {{"Press", KeyKind::Int}, &D::m_nPress},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

// The network is entered as for heptafluoropropane; the system type changes
// only the form and the print heading, never the columns.
std::vector<std::string> CCO2ManageData::Captions(int code) const {
    if (UsesInputRows(RoleOf(code, kBase))) return CFMManageData::InputCaptions();
    return {"前编\n号",        "后编\n号",          "流量\n(kg/min)",     "喷射率\n(kg/min.mm2)",
            "孔口面积\n(mm2)", "管长\n(m)",         "计算管长\n(m)",      "管径\n(DN)",
            "高度差\n(m)",     "前压\n(MPa)",       "后压\n(MPa)",        "前Y\n(MPa.kg/m3)",
            "后Y\n(MPa.kg/m3)", "前Z",              "后Z"};
}

}  // namespace vexal
