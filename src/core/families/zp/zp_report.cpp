// Heading lines of a sprinkler report and of its Word export.
#include "families/nozzle_fields.h"
#include "families/zp/zp_manage_data.h"
#include "refdata/material_lists.h"

namespace vexal {
namespace {

Heading HeadingOf(const CZPManageData& d) {
    Heading heading{
        {{"系统名称:", d.m_strSystemName}},
        {{"危险等级:", ListItem(zp::Hazards(), d.m_nDanger)}},
        {{"设计强度:", ListItem(zp::Intensities(), d.m_nDesignIntensity)},
         {"作用面积:", ListItem(zp::Areas(), d.m_nArea)},
         {"末端压力:", d.m_strStartP}},
        {{"控制流速:", ListItem(zp::Velocities(), d.m_nMaxV)},
         {"管道材质:", ListItem(materials::Fire(), d.m_nMaterial)}},
        {{"管道坡度:", ListItem(zp::Slopes(), d.m_nGrade)}, {"流量系数:", d.m_strFluxRatio}},
    };
    // The network type heads every sprinkler report; a loop names its supply node.
    std::vector<HeadingItem> line{{"管网形式:", ListItem(zp::NetTypes(), d.m_nNetType)}};
    if (d.m_nNetType != zp::kTreeNet) line.push_back({"供水节点:", d.m_strSupplyNode});
    heading.push_back(std::move(line));
    if (d.m_nNetType != zp::kTreeNet) {
        // A result tells what the solution needs at the supply.
        if (!d.m_strSupplyP.empty())
            heading.push_back({{"供水压力:", d.m_strSupplyP + "(MPa)"}, {"总流量:", d.m_strTotalQ + "(l/s)"}});
    }
    return heading;
}

}  // namespace

std::vector<ReportLine> CZPManageData::ReportLines() const { return HeadingLines(HeadingOf(*this)); }

std::vector<WordParagraph> CZPManageData::WordParagraphs() const { return HeadingParagraphs(HeadingOf(*this)); }

}  // namespace vexal
