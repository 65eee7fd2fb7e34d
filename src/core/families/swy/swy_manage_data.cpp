/*
 * Gives the outdoor storm record its stored keys, the column captions of its grids and the
 * material index derived after reading. The constructor sets the default material and then runs
 * AfterRead, so m_nMaterial matches the material from the start; AfterRead must run again whenever
 * strMaterial is read back. Captions picks the columns from m_nCalType and from whether the code's
 * role uses input rows, and stored rows are placed by these captions.
 */
#include "families/swy/swy_manage_data.h"

#include <iterator>

#include "refdata/material_lists.h"

namespace vexal {

namespace {
constexpr const char* kCollectionTime = "集水时间\nt1(min)";
// The ground, invert and depth columns that close every result grid.
constexpr const char* kLevelCaptions[] = {"前地面\n标高(m)", "后地面\n标高(m)",
                                          "前管底\n标高(m)", "后管底\n标高(m)",
                                          "前管底\n埋深(m)", "后管底\n埋深(m)"};
}  // namespace

CSWYManageData::CSWYManageData() : ManageDataOf(kBase) {
    m_strMaterial = "钢筋混凝土管";
    // Runs after the default material name is set above, so that m_nMaterial is derived from it;
    // swapping the two lines would derive it from an empty name.
    AfterRead();
}

const std::vector<KeyField<CSWYManageData>>& CSWYManageData::Fields() {
    using D = CSWYManageData;
    constexpr auto after = KeyPlace::AfterCaptions;
    // The province, city and material keys are placed after the captions.
    static const std::vector<KeyField<D>> fields{
        {{"A1", KeyKind::Text}, &D::m_strA1},
        {{"B", KeyKind::Text}, &D::m_strB},
        {{"C", KeyKind::Text}, &D::m_strC},
        {{"M", KeyKind::Text}, &D::m_strM},
        {{"N", KeyKind::Text}, &D::m_strN},
        {{"T1", KeyKind::Text}, &D::m_strT1},
        {{"U", KeyKind::Text}, &D::m_strU},
        {{"P", KeyKind::Text}, &D::m_strP},
        {{"StaCover", KeyKind::Text}, &D::m_strStaCover},
        {{"TotalArea", KeyKind::Text}, &D::m_strTotalArea},
        {{"CalType", KeyKind::Int}, &D::m_nCalType},
        {{"Roughness", KeyKind::Text}, &D::m_strRoughness},
        {{"strProvince", KeyKind::Text, true, true, after}, &D::m_strProvince},
        {{"strName", KeyKind::Text, true, true, after}, &D::m_strName},
        {{"strMaterial", KeyKind::Text, true, true, after}, &D::m_strMaterial},
    };
    return fields;
}

std::vector<std::string> CSWYManageData::Captions(int code) const {
    // Any mode value other than 1 or 2 (including a damaged record) is the
    // plain level calculation.
    const int mode = (m_nCalType == 1 || m_nCalType == 2) ? m_nCalType : 0;
    if (UsesInputRows(RoleOf(code, kBase))) {
        // Input grids: mode 2 adds per-row area and ψ, and modes 1 and 2 end with t1; mode 0 gives
        // 9 columns, mode 1 gives 10 and mode 2 gives 12.
        std::vector<std::string> c{"前编号", "后编号", "管长\n(m)", "前地面\n标高(m)"};
        if (mode == 2) c.insert(c.end(), {"汇水面积\n(m2)", "径流系数\nψ"});
        c.insert(c.end(), {"管径\n(mm)", "坡度\n(m/m)", "接入标高\n(m)", "设定标高\n(m)",
                           "管道跌落\n(m)"});
        if (mode != 0) c.push_back(kCollectionTime);
        return c;
    }
    std::vector<std::string> c{"前编\n号", "后编\n号", "管长\n(m)"};
    // Result grids: mode 0 has only the diameter between the length and the slope, while the flow
    // modes add areas, times, intensity, flow, velocity and fullness.
    if (mode == 0) {
        c.push_back("管径\n(mm)");
    } else {
        c.insert(c.end(), {"本面积\n(m2)", "总面积\n(m2)"});
        if (mode == 2) c.push_back("径流系数\nψ");
        c.insert(c.end(), {kCollectionTime, "流行时间\nt2(min)", "降雨历时\n(min)",
                           "暴雨强度\n(L/s.ha)", "流量\n(L/s)", "管径\n(mm)", "流速\n(m/s)",
                           "充满度\n(m/m)"});
    }
    c.insert(c.end(), {"坡度\n(m/m)", "坡降\n(m)", "跌落\n(m)"});
    c.insert(c.end(), std::begin(kLevelCaptions), std::end(kLevelCaptions));
    return c;
}

void CSWYManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::Outdoor(), m_strMaterial);
}

}  // namespace vexal
