#pragma once
// High-pressure carbon dioxide gas extinguishing (codes 801, 802, print copies
// 811, 812).
#include "project/manage_data.h"

namespace vexal {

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
};

}  // namespace vexal
