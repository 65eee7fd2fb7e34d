#pragma once
// High-pressure carbon dioxide gas extinguishing (codes 801, 802, print copies
// 811, 812).
#include <span>
#include <string_view>

#include "project/manage_data.h"

namespace vexal {

namespace co2 {
std::span<const std::string_view> Hazards();       // 61 items, "丙酮" ...
std::span<const std::string_view> FireSystems();   // "全淹没", "局部应用"
std::span<const std::string_view> Pressures();     // "5.17(MPa)"
// The material factor and concentration texts choosing hazard `index`
// writes; false outside the list.
bool HazardPreset(int index, std::string_view& factor, std::string_view& concentration);
// Design quantity W (kg): Kb·(0.2·A + 0.7·V), corrected for the temperature
// T (℃) by 2 % per 5 degrees above 100 and per degree below 0.
double DesignQuantity(double factor, double area, double volume, int temperature);
// Cylinders proposed for `quantity` kg in cylinders of `volume` L.
int ProposedCylinders(double quantity, double volume);
}  // namespace co2

class CCO2ManageData : public ManageDataOf<CCO2ManageData> {
public:
    static constexpr int kBase = 801;
    CCO2ManageData();

    // Form-level design data; the network calculation reads only the actual
    // quantity, the cylinder bank, the material and the rows.
    std::string m_strDesignThickness = "47.0%";
    std::string m_strDesignMatter = "1.50";        // material factor Kb
    std::string m_strProtectCubage = "300.0(m3)";  // net volume
    std::string m_strProtectArea = "350.0(m2)";    // equivalent area
    std::string m_strEnvTemp = "20(℃)";
    std::string m_strDesignDosage = "420.00(kg)";
    std::string m_strRestoreDosage = "453.60(kg)"; // storage quantity, 1.08 x design
    std::string m_strRealDosage = "460.00(kg)";
    std::string m_strStoreCubage = "70.0(L)";
    std::string m_strStoreNumber = "10(个)";
    int m_nName = 51;       // protected hazard, 51 = "电子计算机房"
    int m_nFireSystem = 0;  // 0 "全淹没", 1 "局部应用"
    int m_nPress = 0;       // the only item is "5.17(MPa)"

    static const std::vector<KeyField<CCO2ManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    int FirstShadedColumn(int code) const override {
        return UsesInputRows(RoleOf(code, kBase)) ? 4 : 0;
    }
    const FormDescription* Form() const override;
    bool Compute(std::string& error) override;
    std::vector<ReportLine> ReportLines() const override;
    std::vector<WordParagraph> WordParagraphs() const override;

    // Recomputes the design and storage quantities, the actual quantity and
    // the proposed cylinders, as the form does after the fields they rest on.
    void UpdateDesignQuantity();
};

}  // namespace vexal
