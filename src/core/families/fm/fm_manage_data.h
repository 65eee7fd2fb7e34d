#pragma once
// Heptafluoropropane total-flooding gas extinguishing (codes 701, 702, print
// copies 711, 712).
#include <span>
#include <string_view>

#include "project/manage_data.h"

namespace vexal {

namespace fm {
std::span<const std::string_view> Hazards();    // 42 items, "图书、档案、票据和文物资料库等" ...
std::span<const std::string_view> Pressures();  // "2.5MPa(表压)", "4.2MPa(表压)"
// The concentration text choosing hazard `index` writes ("8.0 %" outside the list).
std::string HazardConcentration(int index);
// Altitude correction factor at `altitude` m; false outside -1000 .. 4500 m.
bool AltitudeFactor(double altitude, double& factor);
// Design quantity W (kg) for volume V (m³), temperature T (℃), concentration
// C (%) and altitude correction factor K: K · V / (0.1269 + 0.000513·T) · C / (100 − C).
double DesignQuantity(double volume, double temperature, double concentration, double factor);
// The correction factor at an altitude text's number, to the three decimals
// the form shows; 1 outside the table (the form refuses such an altitude).
double AltitudeFactorOf(const std::string& altitude);
}  // namespace fm

class CFMManageData : public ManageDataOf<CFMManageData> {
public:
    static constexpr int kBase = 701;
    CFMManageData();

    // Form-level design data; the network calculation reads only the actual
    // quantity, the cylinder bank, the rated pressure, the material and the rows.
    std::string m_strDesignThickness = "8.0%";
    std::string m_strProtectCubage = "300.0(m3)";
    std::string m_strHeight = "0(m)";
    std::string m_strEnvTemp = "20(℃)";
    std::string m_strAdjust = "1.000";          // altitude correction K, a factor of the design quantity
    std::string m_strDesignDosage = "190.19(kg)";
    std::string m_strRealDosage = "200.00(kg)";
    std::string m_strStoreCubage = "70.0(L)";
    std::string m_strStoreNumber = "4(个)";
    int m_nName = 2;    // protected hazard, 2 = "通讯机房和电子计算机房等"
    int m_nPress = 1;   // 0 "2.5MPa(表压)", 1 "4.2MPa(表压)"
    std::string m_strTime = "7(s)";

    static const std::vector<KeyField<CFMManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    int FirstShadedColumn(int code) const override {
        return UsesInputRows(RoleOf(code, kBase)) ? 4 : 0;
    }
    const FormDescription* Form() const override;
    bool Compute(std::string& error) override;
    std::string ComputeWarning() const override { return m_strWarning; }
    std::vector<ReportLine> ReportLines() const override;
    std::vector<WordParagraph> WordParagraphs() const override;

    // Recomputes the design quantity and the correction factor from the
    // form-level fields, as the form does after each of them changes.
    void UpdateDesignQuantity();

    // Input columns 1..10; the CO2 family enters its network in the same form.
    static const std::vector<std::string>& InputCaptions();

private:
    // The pipe-volume warning of the last Compute.
    std::string m_strWarning;
};

}  // namespace vexal
