#pragma once
// Heptafluoropropane total-flooding gas extinguishing (codes 701, 702, print
// copies 711, 712).
#include "project/manage_data.h"

namespace vexal {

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
    std::string m_strAdjust = "1.000";          // altitude correction, shown only
    std::string m_strDesignDosage = "190.19(kg)";
    std::string m_strRealDosage = "200.00(kg)";
    std::string m_strStoreCubage = "70.0(L)";
    std::string m_strStoreNumber = "4(个)";
    int m_nName = 2;    // protected hazard, 2 = "通讯机房和电子计算机房等"
    int m_nPress = 1;   // 0 "2.5MPa(表压)", 1 "4.2MPa(表压)"
    std::string m_strTime = "7(s)";

    static const std::vector<KeyField<CFMManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;

    // Input columns 1..10; the CO2 family enters its network in the same form.
    static const std::vector<std::string>& InputCaptions();
};

}  // namespace vexal
