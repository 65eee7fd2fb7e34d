#pragma once
// Outdoor sewage network of a residential estate (codes 901, 902, print copies 911, 912).
#include "project/manage_data.h"

namespace vexal {

class CSWWManageData : public ManageDataOf<CSWWManageData> {
public:
    static constexpr int kBase = 901;
    CSWWManageData();

    int m_nName = 0;      // estate scale: 0 "居住区", 1 "居住小区", 2 "居住组团(3000人以下)"
    int m_nSetting = 11;  // fixture standard index 0..14, 11 = "4区(有集中热水)"
    std::string m_strAverageDay = "170(L/人.d)";
    std::string m_strKAll = "1.805";
    std::string m_strCityNumber = "20000(人)";
    std::string m_strMaxDay = "220(L/人.d)";
    std::string m_strKHour = "1.90";
    std::string m_strTownNumber = "10000(人)";
    std::string m_strA = "1.50";
    std::string m_strQMax = "2.0(l/s)";
    std::string m_strTotalN = "5000.0";
    std::string m_strStaCover = "1.00(m)";
    int m_nCalType = 1;   // 0 "坡度计算", 1 "平均用水单位计算", 2 "详细用水单位计算"
    std::string m_strRoughness = "0.010";
    // Index in the outdoor material list; not stored, always derived from strMaterial.
    int m_nMaterial = 0;

    static const std::vector<KeyField<CSWWManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    void AfterRead() override;
};

}  // namespace vexal
