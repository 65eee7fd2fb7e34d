#pragma once
// Water spray system (codes 501, 502, print copies 511, 512).
#include "project/manage_data.h"

namespace vexal {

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
    std::string m_strFluxRatio = "32";
    int m_nMaterial = 0;          // index in the fire list, derived from the name

    static const std::vector<KeyField<CSPWManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    void AfterRead() override;
};

}  // namespace vexal
