/*
 * Defines the building sewage choice lists and their presets, together with the CPSManageData
 * record: its stored keys, its grid captions and its material bookkeeping. During a read,
 * SetKeyText notes which material keys were present. AfterRead runs after a read and from the
 * constructor. It makes the material name and index agree, with the name taking precedence, and
 * then clears the flags for the next read.
 */
#include "families/ps/ps_manage_data.h"

#include <array>

#include "refdata/material_lists.h"

namespace vexal {
namespace ps {
namespace {
using namespace std::string_view_literals;
constexpr std::array kBuildings{"集体宿舍、旅馆和其它公共建筑的盥洗室和厕所间"sv,
                                "住宅、宾馆、医院、疗养院、幼儿院、养老院的卫生间"sv};
constexpr std::array kAerations{"仅有伸顶通气管"sv, "有专用通气立管或主通气立管"sv};
constexpr std::array kAcrossTypes{"无环形通气管"sv, "有环形通气管"sv, "底层单独排出"sv, "横干管"sv};
constexpr std::array kAlphas{"1.5"sv, "2.0"sv, "2.1"sv, "2.2"sv, "2.3"sv, "2.4"sv, "2.5"sv};
}  // namespace

std::span<const std::string_view> Buildings() { return kBuildings; }
std::span<const std::string_view> Aerations() { return kAerations; }
std::span<const std::string_view> AcrossTypes() { return kAcrossTypes; }
std::span<const std::string_view> Alphas() { return kAlphas; }

// Outputs are written only for buildings 0 and 1; any other value leaves both untouched and
// returns false, so callers must seed them with their defaults.
bool BuildingPreset(int building, int& alphaIndex, std::string_view& qmaxText) {
    if (building == 0) {
        alphaIndex = 6;  // "2.5"
        qmaxText = "1.5(l/s)";
    } else if (building == 1) {
        alphaIndex = 0;  // "1.5"
        qmaxText = "2.0(l/s)";
    } else {
        return false;
    }
    return true;
}
}  // namespace ps

// With both flags still false, AfterRead takes its name branch, so m_nMaterial is derived from
// this name rather than from its default of 1.
CPSManageData::CPSManageData() : ManageDataOf(kBase) {
    m_strMaterial = "排水塑料管";
    AfterRead();
}

const std::vector<KeyField<CPSManageData>>& CPSManageData::Fields() {
    using D = CPSManageData;
    // Built once; each entry ties a stored key and its kind to the member that the base class
    // reads and writes.
    static const std::vector<KeyField<D>> fields{
        {{"Name", KeyKind::Int}, &D::m_nName},
        {{"Aerate", KeyKind::Int}, &D::m_nAerate},
        {{"Across", KeyKind::Int}, &D::m_nAcross},
        {{"A", KeyKind::Int}, &D::m_nA},
        {{"QMax", KeyKind::Text}, &D::m_strQMax},
        // No longer written; older files carry only this index.
        {{"Material", KeyKind::Int, false, true}, &D::m_nMaterial},
        {{"strMaterial", KeyKind::Text, true, true, KeyPlace::AfterCaptions}, &D::m_strMaterial},
    };
    return fields;
}

std::vector<std::string> CPSManageData::Captions(int code) const {
    // Input-row roles get the eight input captions with the two numbers and the flow, α and state
    // columns; other roles get the eight result columns.
    if (UsesInputRows(RoleOf(code, kBase)))
        return {"前编号",          "后编号", "当量\n(Ng)",         "管径\n(DN)",
                "坡度\n(m/m)",     "最大一个流量\n(l/s)", "α值",
                "管道状态?\n(0立 1横)"};
    return {"前编\n号",   "后编\n号",      "当量\n(Ng)",  "流量\n(l/s)",
            "管径\n(DN)", "充满度\nh/D",   "流速\n(m/s)", "坡度\n(m/m)"};
}

void CPSManageData::SetKeyText(size_t index, std::string_view value) {
    // The value is stored first, then the key is recorded; an index outside Fields() makes at()
    // throw std::out_of_range.
    ManageDataOf::SetKeyText(index, value);
    const std::string_view key = Fields().at(index).info.key;
    if (key == "strMaterial") materialNameSet_ = true;
    if (key == "Material") materialIndexSet_ = true;
}

void CPSManageData::AfterRead() {
    const auto list = materials::BuildingDrainage();
    // The name decides whenever it is known; an index alone (an older file)
    // names the material, falling back to the first item when out of range.
    if (materialIndexSet_ && !materialNameSet_) {
        // An index-only file with an index outside the list, such as -1, falls back to item 0 and
        // that item's name.
        if (m_nMaterial < 0 || m_nMaterial >= static_cast<int>(list.size())) m_nMaterial = 0;
        m_strMaterial = std::string(list[m_nMaterial]);
    } else {
        // A known name, or no material keys at all, sets the index from the name.
        m_nMaterial = materials::IndexOf(list, m_strMaterial);
    }
    // Both flags are cleared so that a later read is judged only by its own keys; a stale name
    // flag would make an index-only file ignore its index.
    materialNameSet_ = materialIndexSet_ = false;
}

}  // namespace vexal
