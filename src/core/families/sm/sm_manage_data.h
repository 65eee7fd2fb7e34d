#pragma once
// Drencher (water curtain) system (codes 601, 602, print copies 611, 612).
#include "project/manage_data.h"

namespace vexal {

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
    void AfterRead() override;
};

}  // namespace vexal
