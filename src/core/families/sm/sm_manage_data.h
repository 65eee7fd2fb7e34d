#pragma once
// Drencher (water curtain) system (codes 601, 602, print copies 611, 612).
#include <span>
#include <string_view>

#include "project/manage_data.h"

namespace vexal {

namespace sm {
std::span<const std::string_view> Purposes();     // 2 items
std::span<const std::string_view> Intensities();  // "0.5升/秒.米", "2升/秒.米"
std::span<const std::string_view> Outlets();      // "6(mm)", ... "19(mm)" (6 items)
std::span<const std::string_view> Velocities();   // "1.5(m/s)", ... (8 items)

// Whether `mm` is the outlet diameter of one of the listed nozzles.
bool IsOutletSize(double mm);

// Discharge (l/s) of an open nozzle of outlet diameter d (mm) with discharge
// coefficient mu at pressure p (MPa): the orifice area times mu times the
// velocity √(2·g·H), H = 100·p metres of water.
double OrificeFlow(double mu, double d, double p);
}  // namespace sm

class CSMManageData : public ManageDataOf<CSMManageData> {
public:
    static constexpr int kBase = 601;
    CSMManageData();

    // Purpose, intensity and protection length are printed only.
    int m_nProtectPurpose = 0;    // 0 = "保护作用或配合防火幕和防火卷帘进行防火隔断"
    int m_nDesignIntensity = 0;   // 0 = "0.5升/秒.米"
    int m_nDiameter = 2;          // nozzle outlet diameter, 2 = "10(mm)"
    int m_nMaxV = 4;              // control velocity, 4 = "3.5(m/s)"
    std::string m_strProtectLength = "10.0(m)";
    std::string m_strStartP = "0.05(MPa)";
    std::string m_strFluxRatio = "0.7";   // discharge coefficient of the orifices
    int m_nMaterial = 0;          // index in the fire list, derived from the name

    static const std::vector<KeyField<CSMManageData>>& Fields();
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
