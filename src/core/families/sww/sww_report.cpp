// Heading lines of an outdoor sewage report and of its Word export.
#include "families/list_items.h"
#include "families/nozzle_fields.h"
#include "families/sww/sww_manage_data.h"
#include "refdata/material_lists.h"

namespace vexal {
namespace {

// Items of one printed line start this many character widths apart.
constexpr int kStep = 16;

// Places items 0, 16, 32 … along each line.
Heading Spaced(Heading heading) {
    // Positions ignore any earlier value, so the third item of a line is placed at 32.
    for (auto& line : heading)
        for (size_t k = 0; k < line.size(); ++k) line[k].at = static_cast<int>(k) * kStep;
    return heading;
}

Heading HeadingOf(const CSWWManageData& d) {
    const std::string scale = ListItem(sww::Scales(), d.m_nName);
    const std::string mode = ListItem(sww::Modes(), d.m_nCalType);
    const std::string material = ListItem(materials::Outdoor(), d.m_nMaterial);
    Heading h{{{"系统名称:", d.m_strSystemName}}};
    // Any mode value other than 1 or 2 is printed as the level calculation, as Captions also
    // treats it.
    if (d.m_nCalType != 1 && d.m_nCalType != 2) {
        h.push_back({{"居住规模:", scale}, {"计算方式:", mode}});
        h.push_back({{"管道材质:", material}, {"粗糙系数:", d.m_strRoughness}});
        h.push_back({{"起端覆土:", d.m_strStaCover}});
        return Spaced(std::move(h));
    }
    if (d.m_nName == 2) {
        h.push_back({{"居住规模:", scale}, {"计算方式:", mode}});
        h.push_back({{"α值    :", d.m_strA}, {"管道材质:", material}});
        h.push_back({{"最大流量:", d.m_strQMax}, {"粗糙系数:", d.m_strRoughness}});
    } else {
        h.push_back({{"居住规模:", scale},
                     {"器具设置标准:", ListItem(sww::Standards(), d.m_nSetting)},
                     {"计算方式:", mode}});
        if (d.m_nName == 0) {
            h.push_back({{"平均日  :", d.m_strAverageDay}, {"管道材质:", material}});
            h.push_back({{"K总     :", d.m_strKAll}, {"粗糙系数:", d.m_strRoughness}});
        } else {
            h.push_back({{"最大日  :", d.m_strMaxDay}, {"管道材质:", material}});
            h.push_back({{"K时     :", d.m_strKHour}, {"粗糙系数:", d.m_strRoughness}});
        }
    }
    // The head count or total equivalent appears only in mode 1; the start cover closes every
    // flow-mode heading.
    std::vector<HeadingItem> last;
    if (d.m_nCalType == 1) {
        if (d.m_nName == 0) last.push_back({"居住人数:", d.m_strCityNumber});
        else if (d.m_nName == 1) last.push_back({"小区人数:", d.m_strTownNumber});
        else last.push_back({"总当量  :", d.m_strTotalN});
    }
    last.push_back({"起端覆土:", d.m_strStaCover});
    h.push_back(std::move(last));
    return Spaced(std::move(h));
}

}  // namespace

// The report and the Word export share HeadingOf, so they list the same items in the same order.
std::vector<ReportLine> CSWWManageData::ReportLines() const { return HeadingLines(HeadingOf(*this)); }

std::vector<WordParagraph> CSWWManageData::WordParagraphs() const {
    return HeadingParagraphs(HeadingOf(*this));
}

}  // namespace vexal
