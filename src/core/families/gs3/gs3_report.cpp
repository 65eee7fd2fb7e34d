// Heading lines of a cold-water report and of its Word export.
#include "families/gs3/gs3_manage_data.h"
#include "text/text.h"

namespace vexal {
namespace {

// Returns empty text for an index outside the list, so a bad stored index prints an empty value.
std::string ItemOf(std::span<const std::string_view> list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return {};
    return std::string(list[static_cast<size_t>(index)]);
}

}  // namespace

// Each item is a text with its column offset; the third line depends on the building type.
std::vector<ReportLine> CGS3ManageData::ReportLines() const {
    std::vector<ReportLine> lines;
    lines.push_back({{"系统名称:" + m_strSystemName, 0}});
    lines.push_back({{"建筑名称:" + ItemOf(gs3::BuildingTypes(), m_nName), 0}});
    // Non-dwellings show α alone; dwellings show the five dwelling values on one line at offsets 0
    // to 48, in steps of 12.
    if (m_nName != 0) {
        lines.push_back({{"α     值:" + m_strA, 0}});
    } else {
        lines.push_back({{"用水定额:" + m_strDayUse, 0},
                         {"用水人数:" + m_strUseNumber, 12},
                         {"总当量:" + m_strAllN, 24},
                         {"变化系数Kh:" + m_strKH, 36},
                         {"Uo 值:" + m_strUo, 48}});
    }
    lines.push_back({{"控制流速:" + ItemOf(gs3::Velocities(), m_nMaxV), 0}});
    // The last line holds material, end pressure and formula at offsets 0, 24 and 40.
    lines.push_back({{"管道材质:" + m_strMaterial, 0},
                     {"末端压力:" + ItemOf(gs3::EndPressures(), m_nStartP), 24},
                     {"计算类型:" + ItemOf(gs3::Formulas(), m_nCalType), 40}});
    return lines;
}

// Follows ReportLines line for line: labels are plain runs, values are flagged true, and gap runs
// split the items on a line.
std::vector<WordParagraph> CGS3ManageData::WordParagraphs() const {
    const WordRun gap{"  ", false};
    std::vector<WordParagraph> out;
    out.push_back({{"系统名称:", false}, {m_strSystemName, true}});
    out.push_back({{"建筑名称:", false}, {ItemOf(gs3::BuildingTypes(), m_nName), true}});
    if (m_nName != 0) {
        out.push_back({{"α     值:", false}, {m_strA, true}});
    } else {
        out.push_back({{"用水定额:", false}, {m_strDayUse, true}, gap,
                       {"用水人数:", false}, {m_strUseNumber, true}, gap,
                       {"总当量:", false}, {m_strAllN, true}, gap,
                       {"变化系数Kh:", false}, {m_strKH, true}, gap,
                       {"Uo 值:", false}, {m_strUo, true}});
    }
    out.push_back({{"控制流速:", false}, {ItemOf(gs3::Velocities(), m_nMaxV), true}});
    out.push_back({{"管道材质:", false}, {m_strMaterial, true}, gap,
                   {"末端压力:", false}, {ItemOf(gs3::EndPressures(), m_nStartP), true}, gap,
                   {"计算公式:", false}, {ItemOf(gs3::Formulas(), m_nCalType), true}});
    return out;
}

}  // namespace vexal
