#include "families/sww/sww_manage_data.h"

#include <iterator>

#include "refdata/material_lists.h"

namespace vexal {

namespace {
// The ground, invert and depth columns that close every grid of this family.
constexpr const char* kLevelCaptions[] = {"前地面\n标高(m)", "后地面\n标高(m)",
                                          "前管底\n标高(m)", "后管底\n标高(m)",
                                          "前管底\n埋深(m)", "后管底\n埋深(m)"};
}  // namespace

CSWWManageData::CSWWManageData() : ManageDataOf(kBase) {
    m_strMaterial = "双壁波纹管";
    AfterRead();
}

const std::vector<KeyField<CSWWManageData>>& CSWWManageData::Fields() {
    using D = CSWWManageData;
    static const std::vector<KeyField<D>> fields{
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"Setting", KeyKind::Int}, &D::m_nSetting},
        {{"AverageDay", KeyKind::Text}, &D::m_strAverageDay},
        {{"KAll", KeyKind::Text}, &D::m_strKAll},
        {{"CityNumber", KeyKind::Text}, &D::m_strCityNumber},
        {{"MaxDay", KeyKind::Text}, &D::m_strMaxDay},
        {{"KHour", KeyKind::Text}, &D::m_strKHour},
        {{"TownNumber", KeyKind::Text}, &D::m_strTownNumber},
        {{"A", KeyKind::Text}, &D::m_strA},
        {{"QMax", KeyKind::Text}, &D::m_strQMax},
        {{"TotalN", KeyKind::Text}, &D::m_strTotalN},
        {{"StaCover", KeyKind::Text}, &D::m_strStaCover},
        {{"CalType", KeyKind::Int}, &D::m_nCalType},
        {{"Roughness", KeyKind::Text}, &D::m_strRoughness},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

std::vector<std::string> CSWWManageData::Captions(int code) const {
    // Modes 1 and 2 carry flows; any other value (including a damaged record)
    // is treated as the plain level calculation.
    const bool byFlow = m_nCalType == 1 || m_nCalType == 2;
    if (UsesInputRows(RoleOf(code, kBase))) {
        std::vector<std::string> c{"前编号", "后编号", "管长\n(m)", "前地面\n标高(m)"};
        if (m_nCalType == 2) c.push_back("规模\n(人或N)");
        if (byFlow) c.push_back("集中流\n量(l/s)");
        c.insert(c.end(), {"管径\n(mm)", "坡度\n(m/m)", "接入标高\n(m)", "设定标高\n(m)",
                           "管道跌落\n(m)"});
        return c;
    }
    std::vector<std::string> c{"前编\n号", "后编\n号", "管长\n(m)"};
    if (byFlow) {
        c.insert(c.end(), {"本规模\n(人或N)", "总规模\n(人或N)", "流量\n(L/s)", "管径\n(mm)",
                           "流速\n(m/s)", "充满度\n(m/m)"});
    } else {
        c.push_back("管径\n(mm)");
    }
    c.insert(c.end(), {"坡度\n(m/m)", "坡降\n(m)", "跌落\n(m)"});
    c.insert(c.end(), std::begin(kLevelCaptions), std::end(kLevelCaptions));
    return c;
}

void CSWWManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::Outdoor(), m_strMaterial);
}

}  // namespace vexal
