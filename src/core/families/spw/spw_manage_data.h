#pragma once
// Water spray system (codes 501, 502, print copies 511, 512).
#include <span>
#include <string_view>

#include "project/manage_data.h"

namespace vexal {

namespace spw {
std::span<const std::string_view> Purposes();     // "灭火─固体火灾", ... (10 items)
std::span<const std::string_view> Intensities();  // "20(L/min.m2)", ... (5 items)
std::span<const std::string_view> Durations();    // "6.0(h)", ... (5 items)
std::span<const std::string_view> Velocities();   // "1.5(m/s)", ... (8 items)

// The intensity and duration items that choosing a protection purpose selects.
struct PurposePreset {
    int intensity;
    int duration;
};
// The preset of a purpose; nullptr outside the list.
const PurposePreset* PresetOf(int purpose);
}  // namespace spw

class CSPWManageData : public ManageDataOf<CSPWManageData> {
public:
    static constexpr int kBase = 501;
    CSPWManageData();

    // Purpose, intensity and duration are printed only; the calculation does
    // not use them.
    int m_nProtectPurpose = 1;    // 1 = "灭火─闪点60┄120℃液体"
    int m_nDesignIntensity = 0;   // 0 = "20(L/min.m2)"
    int m_nKeepTime = 3;          // 3 = "0.5(h)"
    int m_nMaxV = 4;              // control velocity, 4 = "3.5(m/s)"
    std::string m_strStartP = "0.35(MPa)";
    std::string m_strFluxRatio = "32";  // K of every nozzle
    int m_nMaterial = 0;          // index in the fire list, derived from the name

    static const std::vector<KeyField<CSPWManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    int FirstShadedColumn(int code) const override {
        return UsesInputRows(RoleOf(code, kBase)) ? 4 : 0;
    }
    void AfterRead() override;
    const FormDescription* Form() const override;
    bool Compute(std::string& error) override;
    std::vector<ReportLine> ReportLines() const override;
    std::vector<WordParagraph> WordParagraphs() const override;
};

}  // namespace vexal
