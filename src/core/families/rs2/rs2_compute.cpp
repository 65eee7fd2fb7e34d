// Hot water to GBJ15-88: the square-root formula with the system's α and K
// and the older head loss of galvanised steel, then the shared hot-water
// calculation.
#include "families/older_hot_water.h"
#include "families/older_supply.h"
#include "families/rs2/rs2_manage_data.h"
#include "text/number_reading.h"

namespace vexal {

bool CRS2ManageData::Compute(std::string& error) {
    const OlderHotFlow flow{false, 0, 0, 0, CheckedNumber(m_strA), CheckedNumber(m_strK), true};
    return ComputeOlderHotWater({*this, m_nName, gbj::HotBuildingTypes().size(), m_nCalType, m_nMaxV, m_nStartP,
                                 m_strMaxTemp, m_strMinTemp, m_strKeepRatio, m_strEnvTemp},
                                flow, error);
}

std::vector<ReportLine> CRS2ManageData::ReportLines() const {
    return OlderHotReportLines({*this, ListItem(gbj::HotBuildingTypes(), m_nName), m_nCalType, m_nMaxV, m_nStartP,
                                {{"α    值:", m_strA}, {"κ    值:", m_strK}}, m_strMaxTemp, m_strMinTemp,
                                m_strKeepRatio, m_strEnvTemp});
}

std::vector<WordParagraph> CRS2ManageData::WordParagraphs() const {
    return OlderHotWordParagraphs({*this, ListItem(gbj::HotBuildingTypes(), m_nName), m_nCalType, m_nMaxV,
                                   m_nStartP, {{"α    值:", m_strA}, {"κ    值:", m_strK}}, m_strMaxTemp,
                                   m_strMinTemp, m_strKeepRatio, m_strEnvTemp});
}

}  // namespace vexal
