#pragma once
// Hot water to GB50015-2003 (codes 341, 342, print copies 345, 346).
#include <span>
#include <string_view>

#include "project/manage_data.h"

namespace vexal {

namespace rs3 {
std::span<const std::string_view> BuildingTypes();  // "住宅", ... (as for cold water)
std::span<const std::string_view> Velocities();     // item 0 sizes by the hot-water DN classes
std::span<const std::string_view> EndPressures();   // "0.015(MPa)" ...
std::span<const std::string_view> CalTypes();       // "管网水力计算", "管网热损失计算"
// α preset of a building type; empty for dwellings (type 0 keeps its α).
std::string_view AlphaPreset(int buildingType);
}  // namespace rs3

class CRS3ManageData : public ManageDataOf<CRS3ManageData> {
public:
    static constexpr int kBase = 341;
    CRS3ManageData();

    int m_nName = 6;        // building type, 0 = dwelling; 6 = "集体宿舍、旅馆、招待所、宾馆"
    int m_nCalType = 0;     // 0 "管网水力计算", 1 "管网热损失计算"
    // A new system is shown at once, which puts building 6's α into the field.
    std::string m_strA = "2.5";
    std::string m_strDayUse = "80(L/人.d)";
    std::string m_strUseNumber = "42.0(人)";
    std::string m_strKH = "4.00";
    std::string m_strAllN = "30.00";
    std::string m_strUo = "2.59";
    int m_nMaterial = 0;    // index in the hot-water list, derived from the name
    int m_nMaxV = 0;        // velocity list index, 0 = the hot-water DN classes
    int m_nStartP = 4;      // end pressure list index, 4 = "0.050(MPa)"
    std::string m_strMaxTemp = "60℃";
    std::string m_strMinTemp = "50℃";
    std::string m_strKeepRatio = "0.7";
    std::string m_strEnvTemp = "20℃";

    static const std::vector<KeyField<CRS3ManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    void AfterRead() override;
    const FormDescription* Form() const override;
    bool Compute(std::string& error) override;
    std::vector<ReportLine> ReportLines() const override;
    std::vector<WordParagraph> WordParagraphs() const override;

    bool HeatLoss() const { return m_nCalType == 1; }
    // First input column shaded light grey (RGB 220, 220, 220) as optional:
    // the length is optional in hydraulic mode only.
    int FirstShadedColumn(int code) const override {
        if (!UsesInputRows(RoleOf(code, kBase))) return 0;
        return HeatLoss() ? 5 : 4;
    }
    // Uo from the dwelling fields, as the form shows it.
    std::string ComputeUoText() const;
};

}  // namespace vexal
