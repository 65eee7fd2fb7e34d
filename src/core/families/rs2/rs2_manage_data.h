#pragma once
// Hot water to GBJ15-88 (codes 321, 322, print copies 331, 332).
#include "project/manage_data.h"

namespace vexal {

class CRS2ManageData : public ManageDataOf<CRS2ManageData> {
public:
    static constexpr int kBase = 321;
    CRS2ManageData();

    int m_nName = 8;        // building type; 8 = "集体宿舍、旅馆、招待所、宾馆"
    int m_nCalType = 0;     // 0 "管网水力计算", 1 "管网热损失计算"
    // A new system is shown at once, which puts building 8's α and K into the fields.
    std::string m_strA = "2.5";
    std::string m_strK = "0";
    int m_nMaterial = 0;    // index in the older hot-water list, derived from the name
    int m_nMaxV = 0;        // velocity list index, 0 = the hot-water DN classes
    int m_nStartP = 4;      // end pressure list index, 4 = "0.050(MPa)"
    std::string m_strMaxTemp = "60℃";
    std::string m_strMinTemp = "50℃";
    std::string m_strKeepRatio = "0.7";
    std::string m_strEnvTemp = "20℃";

    static const std::vector<KeyField<CRS2ManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    void AfterRead() override;
    const FormDescription* Form() const override;
    bool Compute(std::string& error) override;
    std::vector<ReportLine> ReportLines() const override;
    std::vector<WordParagraph> WordParagraphs() const override;

    bool HeatLoss() const { return m_nCalType == 1; }
    // Optional input columns are shaded as in the GB50015-2003 edition: the
    // length is optional in hydraulic mode only.
    int FirstShadedColumn(int code) const override {
        if (!UsesInputRows(RoleOf(code, kBase))) return 0;
        return HeatLoss() ? 5 : 4;
    }
};

}  // namespace vexal
