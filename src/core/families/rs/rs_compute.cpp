// Hot water to the 2001 review draft: the boundary method with the system's
// 分界当量, β and mo, then the shared hot-water calculation.
#include "families/older_hot_water.h"
#include "families/older_supply.h"
#include "families/rs/rs_manage_data.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {

bool CRSManageData::Compute(std::string& error) {
    // 分界当量 is a whole number, read as the form reads it ("12.7" is 12).
    const OlderHotFlow flow{true, static_cast<double>(ReadInt(m_strSperateN)), CheckedNumber(m_strB), CheckedNumber(m_strMo), 0, 0,
                            false};
    return ComputeOlderHotWater({*this, m_nName, draft::BuildingTypes().size(), m_nCalType, m_nMaxV, m_nStartP,
                                 m_strMaxTemp, m_strMinTemp, m_strKeepRatio, m_strEnvTemp},
                                flow, error);
}

std::vector<ReportLine> CRSManageData::ReportLines() const {
    return OlderHotReportLines({*this, ListItem(draft::BuildingTypes(), m_nName), m_nCalType, m_nMaxV, m_nStartP,
                                {{"分界当量:", m_strSperateN}, {"β    值:", m_strB}, {"mo    值:", m_strMo}},
                                m_strMaxTemp, m_strMinTemp, m_strKeepRatio, m_strEnvTemp});
}

std::vector<WordParagraph> CRSManageData::WordParagraphs() const {
    return OlderHotWordParagraphs({*this, ListItem(draft::BuildingTypes(), m_nName), m_nCalType, m_nMaxV,
                                   m_nStartP,
                                   {{"分界当量:", m_strSperateN}, {"β    值:", m_strB}, {"mo    值:", m_strMo}},
                                   m_strMaxTemp, m_strMinTemp, m_strKeepRatio, m_strEnvTemp});
}

}  // namespace vexal
