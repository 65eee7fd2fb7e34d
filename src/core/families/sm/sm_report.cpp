// Heading lines of a drencher report and of its Word export.
#include "families/nozzle_fields.h"
#include "families/sm/sm_manage_data.h"
#include "refdata/material_lists.h"

namespace vexal {
namespace {

// Builds the heading once for both outputs. Each inner list becomes one line of label-value pairs.
Heading HeadingOf(const CSMManageData& d) {
    return {
        {{"系统名称:", d.m_strSystemName}},
        {{"防护目的:", ListItem(sm::Purposes(), d.m_nProtectPurpose)}},
        {{"设计强度:", ListItem(sm::Intensities(), d.m_nDesignIntensity)},
         {"保护长度:", d.m_strProtectLength}},
        {{"控制流速:", ListItem(sm::Velocities(), d.m_nMaxV)},
         {"管道材质:", ListItem(materials::Fire(), d.m_nMaterial)}},
        {{"末端压力:", d.m_strStartP},
         {"出口直径:", ListItem(sm::Outlets(), d.m_nDiameter)},
         {"流量系数:", d.m_strFluxRatio}},
    };
}

}  // namespace

// Both the printed report and the Word export come from the same heading, so they always match.
std::vector<ReportLine> CSMManageData::ReportLines() const { return HeadingLines(HeadingOf(*this)); }

std::vector<WordParagraph> CSMManageData::WordParagraphs() const { return HeadingParagraphs(HeadingOf(*this)); }

}  // namespace vexal
