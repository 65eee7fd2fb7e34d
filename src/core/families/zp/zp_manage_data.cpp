/*
 * Holds the sprinkler family's drop lists and hazard presets, and CZPManageData's record keys,
 * column captions and key-writing rules. The lists are constexpr arrays handed out as spans, which
 * the form, the report and Compute index with the int fields of CZPManageData. kPresets is indexed
 * in step with kHazards, so choosing hazard i applies row i. WritesKey and ComputeWarning depend
 * on the loop fields that Compute fills or clears.
 */
#include "families/zp/zp_manage_data.h"

#include <array>

#include "network/nozzle_network.h"
#include "refdata/material_lists.h"
#include "text/text.h"

namespace vexal {
namespace zp {
namespace {
using namespace std::string_view_literals;
// The order of this list is the order of the rows in kPresets and the stored m_nDanger values;
// inserting a class shifts both.
constexpr std::array kHazards{"轻危险级"sv,
                              "中危险级(Ⅰ级)"sv,
                              "中危险级(Ⅱ级)"sv,
                              "严重危险级(Ⅰ级)"sv,
                              "严重危险级(Ⅱ级)"sv,
                              "仓库危险级(Ⅰ级)"sv,
                              "仓库危险级(Ⅱ级)"sv,
                              "仓库危险级(Ⅲ级)"sv,
                              "仓库危险级Ⅰ级、Ⅱ级--快速响应"sv,
                              "仓库危险级Ⅲ级(非发泡类)--快速响应"sv,
                              "仓库危险级Ⅰ级、Ⅱ级、Ⅲ级(非发泡类)--快速响应"sv,
                              "仓库危险级Ⅲ级(发泡类)--快速响应"sv};
constexpr std::array kIntensities{"4(L/min.m2)"sv,   "6(L/min.m2)"sv,   "8(L/min.m2)"sv,
                                  "12(L/min.m2)"sv,  "16(L/min.m2)"sv,  "20(L/min.m2)"sv,
                                  "5.2(L/min.m2)"sv, "7.8(L/min.m2)"sv, "10.4(L/min.m2)"sv,
                                  "15.6(L/min.m2)"sv, "20.8(L/min.m2)"sv};
constexpr std::array kAreas{"160(m2)"sv, "200(m2)"sv, "260(m2)"sv, "300(m2)"sv, "208(m2)"sv, "338(m2)"sv};
constexpr std::array kNetTypes{"枝状"sv, "环状/格栅"sv};
constexpr std::array kSlopes{"0"sv,     "0.001"sv, "0.002"sv, "0.003"sv, "0.004"sv, "0.005"sv,
                             "0.006"sv, "0.007"sv, "0.008"sv, "0.009"sv, "0.010"sv};
// The rapid-response storage classes keep the intensity and area lists as they are.
constexpr std::array<HazardPreset, 12> kPresets{{
    {0, 0, "0.10(MPa)"sv, "80"sv},
    {1, 0, "0.10(MPa)"sv, "80"sv},
    {2, 0, "0.10(MPa)"sv, "80"sv},
    {3, 2, "0.10(MPa)"sv, "80"sv},
    {4, 2, "0.10(MPa)"sv, "80"sv},
    {3, 1, "0.10(MPa)"sv, "80"sv},
    {4, 3, "0.10(MPa)"sv, "80"sv},
    {5, 2, "0.10(MPa)"sv, "80"sv},
    {-1, -1, "0.34(MPa)"sv, "200"sv},
    {-1, -1, "0.34(MPa)"sv, "200"sv},
    {-1, -1, "0.50(MPa)"sv, "200"sv},
    {-1, -1, "0.68(MPa)"sv, "200"sv},
}};
}  // namespace

// Velocities come from the shared nozzle list, not from a list of this family's own.
std::span<const std::string_view> Hazards() { return kHazards; }
std::span<const std::string_view> Intensities() { return kIntensities; }
std::span<const std::string_view> Areas() { return kAreas; }
std::span<const std::string_view> Velocities() { return NozzleVelocities(); }
std::span<const std::string_view> Slopes() { return kSlopes; }
std::span<const std::string_view> NetTypes() { return kNetTypes; }

// Example: PresetOf(-1) and PresetOf(12) return nullptr, and PresetOf(8) returns the 0.34 MPa row.
const HazardPreset* PresetOf(int hazard) {
    if (hazard < 0 || hazard >= static_cast<int>(kPresets.size())) return nullptr;
    return &kPresets[static_cast<size_t>(hazard)];
}

// Example: hazards 0 to 7 return true and 8 to 11 return false. Negative indices also return true.
bool IntensityAndAreaEnabled(int hazard) { return hazard <= 7; }

double SprinklerFlow(double k, double p) { return NozzleFlowByK(k, p); }
}  // namespace zp

// AfterRead is called after the default material name is set, so m_nMaterial starts as that name's
// index in the fire list.
CZPManageData::CZPManageData() : ManageDataOf(kBase) {
    m_strMaterial = "普通镀锌钢管";
    AfterRead();
}

// Entries are in stored record order. Those marked AfterCaptions are placed after the captions,
// and the loop keys among them are filtered by WritesKey.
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
        // The loop option's keys follow, written only for a loop network.
        {{"NetType", KeyKind::Int, true, true, KeyPlace::AfterCaptions}, &D::m_nNetType},
        {{"SupplyNode", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strSupplyNode},
        {{"SupplyP", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strSupplyP},
        {{"TotalQ", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strTotalQ},
    };
    return fields;
}

// Input roles have 9 columns and results have 18. Compute's cell numbers count from 1 in this
// order, so adding or moving a caption shifts the cells that fill and format use.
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

// A tree network writes neither NetType nor SupplyNode. SupplyP and TotalQ are written only for a
// loop network in a result or print copy, and only when they hold text. Every other key follows
// its table's written flag.
bool CZPManageData::WritesKey(size_t index) const {
    const std::string_view key = Keys()[index].key;
    if (key == "NetType" || key == "SupplyNode") return m_nNetType != zp::kTreeNet;
    if (key == "SupplyP" || key == "TotalQ")
        return m_nNetType != zp::kTreeNet && GetRole() != Role::Raw && !GetKeyText(index).empty();
    return Keys()[index].written;
}

// Empty unless a loop calculation left its totals. For example, "供水节点 A: 供水压力 0.2500(MPa), 总流量
// 5.33(l/s)".
std::string CZPManageData::ComputeWarning() const {
    if (m_nNetType != zp::kLoopNet || m_strSupplyP.empty()) return {};
    return Format("供水节点 %s: 供水压力 %s(MPa), 总流量 %s(l/s)", m_strSupplyNode.c_str(), m_strSupplyP.c_str(),
                  m_strTotalQ.c_str());
}

// The index is always derived from the stored material name, so the two cannot disagree after a
// read.
void CZPManageData::AfterRead() {
    m_nMaterial = materials::IndexOf(materials::Fire(), m_strMaterial);
}

}  // namespace vexal
