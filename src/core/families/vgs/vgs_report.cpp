// Heading lines of a GBJ15-88 cold-water report and its Word export.
#include "families/gs3/gs3_manage_data.h"
#include "families/older_supply.h"
#include "families/vgs/vgs_manage_data.h"

namespace vexal {

// Each ReportLine is a list of (text, position) pieces, the second piece on a line starting at the
// given position.
std::vector<ReportLine> CVGSManageData::ReportLines() const {
    // The dwelling names are long: the formula moves further right after them.
    const int formulaAt = m_nName >= 0 && m_nName <= 2 ? 28 : 18;
    std::vector<ReportLine> lines{
        {{"系统名称:" + m_strSystemName, 0}},
        {{"建筑名称:" + ListItem(gbj::ColdBuildingTypes(), m_nName), 0},
         {"计算公式:" + ListItem(vgs::Formulas(), m_nFormula), formulaAt}}};
    // The α/K line appears only for formula 0, the same condition under which the form enables
    // those edits and Captions adds their columns.
    if (m_nFormula == 0) lines.push_back({{"α    值:" + m_strAEdit, 0}, {"κ    值:" + m_strKEdit, 18}});
    lines.push_back({{"控制流速:" + ListItem(older::ColdVelocities(), m_nMaxV), 0}});
    lines.push_back({{"管道材质:" + m_strMaterial, 0}, {"末端压力:" + ListItem(gs3::EndPressures(), m_nStartP), 18}});
    return lines;
}

// The same headings as ReportLines: the labels are the runs marked false and the values the runs
// marked true. The gap run stands in for the report's second position where two label/value pairs
// share a paragraph.
std::vector<WordParagraph> CVGSManageData::WordParagraphs() const {
    const WordRun gap{"  ", false};
    std::vector<WordParagraph> out{
        {{"系统名称:", false}, {m_strSystemName, true}},
        {{"建筑名称:", false}, {ListItem(gbj::ColdBuildingTypes(), m_nName), true}, gap,
         {"计算公式:", false}, {ListItem(vgs::Formulas(), m_nFormula), true}}};
    if (m_nFormula == 0)
        out.push_back({{"α    值:", false}, {m_strAEdit, true}, gap, {"κ    值:", false}, {m_strKEdit, true}});
    out.push_back({{"控制流速:", false}, {ListItem(older::ColdVelocities(), m_nMaxV), true}});
    out.push_back({{"管道材质:", false}, {m_strMaterial, true}, gap,
                   {"末端压力:", false}, {ListItem(gs3::EndPressures(), m_nStartP), true}});
    return out;
}

}  // namespace vexal
