// Heading lines of an outdoor storm report and of its Word export.
#include <algorithm>

#include "families/list_items.h"
#include "families/nozzle_fields.h"
#include "families/swy/swy_cities.h"
#include "families/swy/swy_manage_data.h"
#include "refdata/material_lists.h"

namespace vexal {
namespace {

Heading HeadingOf(const CSWYManageData& d) {
    // Province and city show only for a city of the table's province list.
    const std::vector<std::string_view> provinces = swy::Provinces();
    const bool listed = std::find(provinces.begin(), provinces.end(), d.m_strProvince) != provinces.end();
    const std::string material = ListItem(materials::Outdoor(), d.m_nMaterial);
    Heading h{
        {{"系统名称:", d.m_strSystemName}},
        {{"城镇省份:", listed ? d.m_strProvince : "", 0},
         {"城镇名称:", listed ? d.m_strName : "", 10},
         {"计算方式:", ListItem(swy::Modes(), d.m_nCalType), 20}},
    };
    if (d.m_nCalType != 1 && d.m_nCalType != 2) {
        h.push_back({{"管道材质:", material, 0}});
        h.push_back({{"粗糙系数:", d.m_strRoughness, 0}});
        h.push_back({{"起端覆土:", d.m_strStaCover, 0}});
        return h;
    }
    std::vector<HeadingItem> first{{"参数A1 :", d.m_strA1, 0}, {"参数C:", d.m_strC, 10}};
    // In the detailed mode the areas are the rows'; the place stays empty.
    if (d.m_nCalType == 1) first.push_back({"汇流面积:", d.m_strTotalArea, 20});
    first.push_back({"管道材质:", material, 32});
    h.push_back(std::move(first));
    h.push_back({{"重现期p:", d.m_strP, 0},
                 {"参数b:", d.m_strB, 10},
                 {"参数n :", d.m_strN, 20},
                 {"粗糙系数:", d.m_strRoughness, 32}});
    h.push_back({{"集水t1 :", d.m_strT1, 0},
                 {"折减m:", d.m_strM, 10},
                 {"径流ψ:", d.m_strU, 20},
                 {"起端覆土:", d.m_strStaCover, 32}});
    return h;
}

}  // namespace

std::vector<ReportLine> CSWYManageData::ReportLines() const { return HeadingLines(HeadingOf(*this)); }

std::vector<WordParagraph> CSWYManageData::WordParagraphs() const {
    return HeadingParagraphs(HeadingOf(*this));
}

}  // namespace vexal
