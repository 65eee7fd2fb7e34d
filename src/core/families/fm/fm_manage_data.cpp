#include "families/fm/fm_manage_data.h"

namespace vexal {

// The only pipe material offered is galvanised seamless steel, so no list
// index is kept beside the name.
CFMManageData::CFMManageData() : ManageDataOf(kBase) { m_strMaterial = "镀锌无缝钢管"; }

const std::vector<KeyField<CFMManageData>>& CFMManageData::Fields() {
    using D = CFMManageData;
    static const std::vector<KeyField<D>> fields{
        {{"DesignThickness", KeyKind::Text}, &D::m_strDesignThickness},
        {{"ProtectCubage", KeyKind::Text}, &D::m_strProtectCubage},
        {{"Height", KeyKind::Text}, &D::m_strHeight},
        {{"EnvTemp", KeyKind::Text}, &D::m_strEnvTemp},
        {{"Adjust", KeyKind::Text}, &D::m_strAdjust},
        {{"DesignDosage", KeyKind::Text}, &D::m_strDesignDosage},
        {{"RealDosage", KeyKind::Text}, &D::m_strRealDosage},
        {{"StoreCubage", KeyKind::Text}, &D::m_strStoreCubage},
        {{"StoreNumber", KeyKind::Text}, &D::m_strStoreNumber},
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"Press", KeyKind::Int}, &D::m_nPress},
        {{"Time", KeyKind::Text}, &D::m_strTime},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

const std::vector<std::string>& CFMManageData::InputCaptions() {
    static const std::vector<std::string> captions{
        "前编号",      "后编号",       "管长\n(m)",    "孔口面积\n(mm2)", "弯头\n(只)",
        "三通\n(直通)", "三通\n(侧通)", "管件当量\n(m)", "管径\n(DN)",      "高度差\n(m)"};
    return captions;
}

// No parameter changes the columns.
std::vector<std::string> CFMManageData::Captions(int code) const {
    if (UsesInputRows(RoleOf(code, kBase))) return InputCaptions();
    return {"前编\n号",       "后编\n号",          "流量\n(kg/s)",  "喷射率\n(kg/s.cm2)",
            "孔口面积\n(mm2)", "管长\n(m)",        "计算管长\n(m)", "管径\n(DN)",
            "容积\n(m3)",     "△P/L\n(MPa/M)",     "压力降\n(MPa)", "高度差\n(m)",
            "前压\n(MPa)",    "后压\n(MPa)"};
}

}  // namespace vexal
