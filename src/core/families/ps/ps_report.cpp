// Heading lines of a building sewage report and of its Word export.
#include "families/ps/ps_manage_data.h"
#include "refdata/material_lists.h"

namespace vexal {
namespace {

std::string ItemOf(std::span<const std::string_view> list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return {};
    return std::string(list[static_cast<size_t>(index)]);
}

// The second item of a two-item line starts this many character widths in.
constexpr int kSecondItem = 16;

}  // namespace

std::vector<ReportLine> CPSManageData::ReportLines() const {
    // The values are what the form's lists show.
    const std::string material = ItemOf(materials::BuildingDrainage(), m_nMaterial);
    return {
        {{"系统名称:" + m_strSystemName, 0}},
        {{"建筑名称:" + ItemOf(ps::Buildings(), m_nName), 0}},
        {{"立管通气:" + ItemOf(ps::Aerations(), m_nAerate), 0},
         {"横管类型:" + ItemOf(ps::AcrossTypes(), m_nAcross), kSecondItem}},
        {{"α    值:" + ItemOf(ps::Alphas(), m_nA), 0}, {"管道材质:" + material, kSecondItem}},
        {{"最大的一个卫生洁具的排水流量:" + m_strQMax, 0}},
    };
}

std::vector<WordParagraph> CPSManageData::WordParagraphs() const {
    const WordRun gap{"  ", false};
    const std::string material = ItemOf(materials::BuildingDrainage(), m_nMaterial);
    return {
        {{"系统名称:", false}, {m_strSystemName, true}},
        {{"建筑名称:", false}, {ItemOf(ps::Buildings(), m_nName), true}},
        {{"立管通气:", false}, {ItemOf(ps::Aerations(), m_nAerate), true}, gap,
         {"横管类型:", false}, {ItemOf(ps::AcrossTypes(), m_nAcross), true}},
        {{"α    值:", false}, {ItemOf(ps::Alphas(), m_nA), true}, gap,
         {"管道材质:", false}, {material, true}},
        {{"最大的一个卫生洁具的排水流量:", false}, {m_strQMax, true}},
    };
}

}  // namespace vexal
