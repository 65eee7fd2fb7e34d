// Heading lines of a water spray report and of its Word export.
#include "families/nozzle_fields.h"
#include "families/spw/spw_manage_data.h"
#include "refdata/material_lists.h"

namespace vexal {
namespace {

// Each inner list is one heading row of caption/value pairs; the list indexes become item texts
// through the spw lists and the fire material list, while end pressure and K print as stored text.
Heading HeadingOf(const CSPWManageData& d) {
    return {
        {{"系统名称:", d.m_strSystemName}},
        {{"防护目的:", ListItem(spw::Purposes(), d.m_nProtectPurpose)}},
        {{"设计强度:", ListItem(spw::Intensities(), d.m_nDesignIntensity)},
         {"持续时间:", ListItem(spw::Durations(), d.m_nKeepTime)}},
        {{"控制流速:", ListItem(spw::Velocities(), d.m_nMaxV)},
         {"管道材质:", ListItem(materials::Fire(), d.m_nMaterial)}},
        {{"末端压力:", d.m_strStartP}, {"流量系数:", d.m_strFluxRatio}},
    };
}

}  // namespace

// The report and the Word export are both built from this one heading, so they show the same
// items.
std::vector<ReportLine> CSPWManageData::ReportLines() const { return HeadingLines(HeadingOf(*this)); }

std::vector<WordParagraph> CSPWManageData::WordParagraphs() const { return HeadingParagraphs(HeadingOf(*this)); }

}  // namespace vexal
