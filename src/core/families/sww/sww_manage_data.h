#pragma once
// Outdoor sewage network of a residential estate (codes 901, 902, print copies 911, 912).
#include <span>
#include <string_view>

#include "project/manage_data.h"

namespace vexal {

namespace sww {
std::span<const std::string_view> Scales();     // "居住区", "居住小区", "居住组团(3000人以下)"
std::span<const std::string_view> Standards();  // "1区(无淋浴设备)" … "5区(有集中热水)"
std::span<const std::string_view> Modes();      // "坡度计算", "平均用水单位计算", "详细用水单位计算"

// 平均日, 最大日 and K时 texts a fixture standard presets; false for an index
// outside the list.
bool StandardPreset(int standard, std::string_view& averageDay, std::string_view& maxDay,
                    std::string_view& kHour);

// 1/(24·3600) as the calculation has always stored it: l/人.d to l/s.
inline constexpr double kPerSecond = 0.000011574074074074073;

// Total variation coefficient of an average flow q (l/s).
double TotalVariation(double q);

// Highest fill ratio a sewer of calc inner diameter d (mm) may run at; -1
// for the diameters between 450 and 500 mm, which no limit admits.
double FillLimit(double d);
}  // namespace sww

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
    int FirstShadedColumn(int code) const override;
    void AfterRead() override;
    const FormDescription* Form() const override;
    bool Compute(std::string& error) override;
    std::string ComputeWarning() const override { return m_strWarning; }
    std::vector<ReportLine> ReportLines() const override;
    std::vector<WordParagraph> WordParagraphs() const override;

    // K总 for the district's residents and average daily quota, as the form shows it.
    std::string DistrictKAllText() const;

private:
    // The last sewer that could not be sized in the last Compute.
    std::string m_strWarning;
};

}  // namespace vexal
