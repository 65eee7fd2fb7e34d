// Heading lines of a carbon dioxide report and of its Word export.
#include "families/co2/co2_manage_data.h"
#include "families/nozzle_fields.h"

namespace vexal {
namespace {

// Each heading row is a list of label, value and column entries. ListItem turns the stored list
// indices into the texts shown.
Heading HeadingOf(const CCO2ManageData& d) {
    const std::string press = ListItem(co2::Pressures(), d.m_nPress);
    Heading h{
        {{"系统名称:", d.m_strSystemName, 0}},
        {{"防护目的:", ListItem(co2::Hazards(), d.m_nName), 0},
         {"灭火系统:", ListItem(co2::FireSystems(), d.m_nFireSystem), 24},
         {"储瓶容积:", d.m_strStoreCubage, 36}},
    };
    // Index 0 is total flooding, the first FireSystems item. Any other value prints the shorter
    // rows, which keep columns 24 and 36 so their values line up with the full layout.
    if (d.m_nFireSystem == 0) {
        h.push_back({{"设计浓度:", d.m_strDesignThickness, 0},
                     {"物质系数:", d.m_strDesignMatter, 12},
                     {"额定压力:", press, 24},
                     {"储瓶个数:", d.m_strStoreNumber, 36}});
        h.push_back({{"折算面积:", d.m_strProtectArea, 0},
                     {"净容积  :", d.m_strProtectCubage, 12},
                     {"环境温度:", d.m_strEnvTemp, 24},
                     {"管道材质:", d.m_strMaterial, 36}});
        h.push_back({{"设计用量:", d.m_strDesignDosage, 0},
                     {"储存量  :", d.m_strRestoreDosage, 12},
                     {"实际用量:", d.m_strRealDosage, 24}});
    } else {
        // Local application has no flooded volume: only what applies is printed.
        h.push_back({{"额定压力:", press, 24}, {"储瓶个数:", d.m_strStoreNumber, 36}});
        h.push_back({{"环境温度:", d.m_strEnvTemp, 24}, {"管道材质:", d.m_strMaterial, 36}});
        h.push_back({{"实际用量:", d.m_strRealDosage, 24}});
    }
    return h;
}

}  // namespace

// Both outputs build from HeadingOf, so a row added there appears in the report and in the Word
// export alike.
std::vector<ReportLine> CCO2ManageData::ReportLines() const { return HeadingLines(HeadingOf(*this)); }

std::vector<WordParagraph> CCO2ManageData::WordParagraphs() const { return HeadingParagraphs(HeadingOf(*this)); }

}  // namespace vexal
