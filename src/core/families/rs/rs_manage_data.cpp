#include "families/rs/rs_manage_data.h"

#include "refdata/material_lists.h"

namespace vexal {

CRSManageData::CRSManageData() : ManageDataOf(kBase) {
    m_strMaterial = "铜管";
    AfterRead();
}

const std::vector<KeyField<CRSManageData>>& CRSManageData::Fields() {
    using D = CRSManageData;
    static const std::vector<KeyField<D>> fields{
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"CalType", KeyKind::Int}, &D::m_nCalType},
        {{"SperateN", KeyKind::Text}, &D::m_strSperateN},
        {{"B", KeyKind::Text}, &D::m_strB},
        {{"Mo", KeyKind::Text}, &D::m_strMo},
        {{"MaxV", KeyKind::Int}, &D::m_nMaxV},
        {{"StartP", KeyKind::Int}, &D::m_nStartP},
        {{"MaxTemp", KeyKind::Text}, &D::m_strMaxTemp},
        {{"MinTemp", KeyKind::Text}, &D::m_strMinTemp},
        {{"KeepRatio", KeyKind::Text}, &D::m_strKeepRatio},
        {{"EnvTemp", KeyKind::Text}, &D::m_strEnvTemp},
        // No longer written; older files carry only this index.
        {{"Material", KeyKind::Int, false, true}, &D::m_nMaterial},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

std::vector<std::string> CRSManageData::GridCaptions(Role role, int calType) {
    const bool heatLoss = calType == 1;
    if (UsesInputRows(role)) {
        std::vector<std::string> c{"前编号", "后编号", "当量\n(N)", "管长\n(m)", "管径\n(DN)",
                                   "控制流速\n(m/s)"};
        if (heatLoss) c.insert(c.end(), {"保温系数", "环境温度\n℃"});
        return c;
    }
    if (heatLoss)
        return {"前编\n号",        "后编\n号",        "管长\n(m)",       "管径\n(DN)",
                "保温\n系数",      "正、侧\n因素",    "起点\n水温℃",     "终点\n水温℃",
                "平均\n水温℃",     "气温\n℃",         "温差\n△t℃",       "每米\n△W",
                "正、侧\nW",       "累计\nΣM",        "循环流\n量(l/h)", "复核起\n水温℃",
                "复核终\n水温℃"};
    return {"前编\n号",   "后编\n号",     "当量\n(N)",  "流量\n(l/s)",
            "管径\n(DN)", "流速\n(m/s)",  "坡度\n(MPa/m)", "管长\n(m)",
            "水损\n(MPa)", "前压\n(MPa)", "后压\n(MPa)"};
}

std::vector<std::string> CRSManageData::Captions(int code) const {
    return GridCaptions(RoleOf(code, kBase), m_nCalType);
}

void CRSManageData::SetKeyText(size_t index, std::string_view value) {
    ManageDataOf::SetKeyText(index, value);
    const std::string_view key = Fields().at(index).info.key;
    if (key == "strMaterial") materialNameSet_ = true;
    if (key == "Material") materialIndexSet_ = true;
}

void CRSManageData::AfterRead() {
    const auto list = materials::OlderHotWater();
    // The name decides whenever it is known; an index alone (an older file)
    // names the material, falling back to the first item when out of range.
    if (materialIndexSet_ && !materialNameSet_) {
        if (m_nMaterial < 0 || m_nMaterial >= static_cast<int>(list.size())) m_nMaterial = 0;
        m_strMaterial = std::string(list[m_nMaterial]);
    } else {
        m_nMaterial = materials::IndexOf(list, m_strMaterial);
    }
    materialNameSet_ = materialIndexSet_ = false;
}

}  // namespace vexal
