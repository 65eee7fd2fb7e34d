// Heading lines of a heptafluoropropane report and of its Word export.
#include "families/fm/fm_manage_data.h"
#include "families/nozzle_fields.h"

namespace vexal {
namespace {

// Each heading row is a list of label, value and position, and the positions recur from row to
// row. Purpose and rated pressure are stored as list indices and shown as their list text.
Heading HeadingOf(const CFMManageData& d) {
    return {
        {{"系统名称:", d.m_strSystemName, 0}},
        {{"防护目的:", ListItem(fm::Hazards(), d.m_nName), 0}, {"储瓶容积:", d.m_strStoreCubage, 35}},
        {{"设计浓度:", d.m_strDesignThickness, 0},
         {"防护容积:", d.m_strProtectCubage, 10},
         {"管道材质:", d.m_strMaterial, 22},
         {"储瓶个数:", d.m_strStoreNumber, 35}},
        {{"海拔高度:", d.m_strHeight, 0},
         {"环境温度:", d.m_strEnvTemp, 10},
         {"额定压力:", ListItem(fm::Pressures(), d.m_nPress), 22},
         {"喷放时间:", d.m_strTime, 35}},
        {{"修正系数:", d.m_strAdjust, 0},
         {"设计用量:", d.m_strDesignDosage, 10},
         {"实际用量:", d.m_strRealDosage, 22}},
    };
}

}  // namespace

// The report and the Word export build from the same heading, so both show the same lines.
std::vector<ReportLine> CFMManageData::ReportLines() const { return HeadingLines(HeadingOf(*this)); }

std::vector<WordParagraph> CFMManageData::WordParagraphs() const { return HeadingParagraphs(HeadingOf(*this)); }

}  // namespace vexal
