// Heading lines of a 2001 review draft cold-water report and its Word export.
#include "families/gs2/gs2_manage_data.h"
#include "families/gs3/gs3_manage_data.h"
#include "families/older_supply.h"
#include "text/text.h"

namespace vexal {

// Five lines, each item a text with its column offset, so items that share a line sit at offsets
// 0, 12 and 24; ListItem turns an index outside its list into an empty value.
std::vector<ReportLine> CGS2ManageData::ReportLines() const {
    return {{{"系统名称:" + m_strSystemName, 0}},
            {{"建筑名称:" + ListItem(draft::BuildingTypes(), m_nName), 0},
             {"计算类型:" + ListItem(gs3::Formulas(), m_nCalType), 24}},
            {{"分界当量:" + m_strSperateN, 0}, {"β    值:" + m_strB, 12}, {"mo    值:" + m_strMo, 24}},
            {{"控制流速:" + ListItem(older::ColdVelocities(), m_nMaxV), 0}},
            {{"管道材质:" + m_strMaterial, 0}, {"末端压力:" + ListItem(gs3::EndPressures(), m_nStartP), 24}}};
}

// Mirrors ReportLines line for line: labels are plain runs, values are runs flagged true, and
// items on one line are split by the two-space gap run.
std::vector<WordParagraph> CGS2ManageData::WordParagraphs() const {
    const WordRun gap{"  ", false};
    return {{{"系统名称:", false}, {m_strSystemName, true}},
            {{"建筑名称:", false}, {ListItem(draft::BuildingTypes(), m_nName), true}, gap,
             {"计算公式:", false}, {ListItem(gs3::Formulas(), m_nCalType), true}},
            {{"分界当量:", false}, {m_strSperateN, true}, gap, {"β    值:", false}, {m_strB, true}, gap,
             {"mo    值:", false}, {m_strMo, true}},
            {{"控制流速:", false}, {ListItem(older::ColdVelocities(), m_nMaxV), true}},
            {{"管道材质:", false}, {m_strMaterial, true}, gap,
             {"末端压力:", false}, {ListItem(gs3::EndPressures(), m_nStartP), true}}};
}

}  // namespace vexal
