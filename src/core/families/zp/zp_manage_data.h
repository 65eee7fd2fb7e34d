#pragma once
// Automatic sprinkler system (codes 401, 402, print copies 411, 412).
#include "project/manage_data.h"

namespace vexal {

class CZPManageData : public ManageDataOf<CZPManageData> {
public:
    static constexpr int kBase = 401;
    CZPManageData();

    int m_nDanger = 2;            // hazard class, 2 = "中危险级(Ⅱ级)"
    int m_nMaxV = 4;              // control velocity, 4 = "3.5(m/s)"
    int m_nDesignIntensity = 2;   // 2 = "8(L/min.m2)"; printed only
    int m_nArea = 0;              // 0 = "160(m2)"; printed only
    std::string m_strStartP = "0.10(MPa)";
    int m_nGrade = 0;             // pipe slope, 0 = "0"
    std::string m_strFluxRatio = "80";
    int m_nMaterial = 0;          // index in the fire list, derived from the name

    static const std::vector<KeyField<CZPManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    // Older records carry other column sets; cells are placed by their caption.
    bool DecodeByCaption() const override { return true; }
    void AfterRead() override;
};

}  // namespace vexal
