#pragma once
// Cold-water supply to GB50015-2003 (codes 141, 142, print copies 145, 146).
#include <span>
#include <string_view>

#include "project/manage_data.h"

namespace vexal {

namespace gs3 {
std::span<const std::string_view> BuildingTypes();  // "住宅", ...
std::span<const std::string_view> Velocities();     // item 0 sizes by DN class
std::span<const std::string_view> EndPressures();   // "0.015(MPa)" ...
std::span<const std::string_view> Formulas();       // "非自闭冲洗阀公式", "有自闭冲洗阀公式"
// α preset of a building type; empty for dwellings (type 0 keeps its α).
std::string_view AlphaPreset(int buildingType);
}  // namespace gs3

class CGS3ManageData : public ManageDataOf<CGS3ManageData> {
public:
    static constexpr int kBase = 141;
    CGS3ManageData();

    int m_nName = 0;       // building type, 0 = dwelling
    int m_nCalType = 0;    // 0 "非自闭冲洗阀公式", 1 "有自闭冲洗阀公式"
    std::string m_strDayUse = "300(L/人.d)";
    std::string m_strUseNumber = "3.5(人)";
    std::string m_strKH = "2.50";
    std::string m_strAllN = "6.45";
    std::string m_strUo = "2.36";
    std::string m_strA = "1.2";
    int m_nMaterial = 0;   // index in the supply list, derived from the name
    int m_nMaxV = 0;       // velocity list index, 0 = by DN class
    int m_nStartP = 4;     // end pressure list index, 4 = "0.050(MPa)"

    static const std::vector<KeyField<CGS3ManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    int FirstShadedColumn(int code) const override {
        return UsesInputRows(RoleOf(code, kBase)) ? 4 : 0;
    }
    void AfterRead() override;
    const FormDescription* Form() const override;
    bool Compute(std::string& error) override;
    std::vector<ReportLine> ReportLines() const override;
    std::vector<WordParagraph> WordParagraphs() const override;

    // Uo from the dwelling fields, as the form shows it.
    std::string ComputeUoText() const;
};

}  // namespace vexal
