#pragma once
// Cold-water supply to GB50015-2003 (codes 141, 142, print copies 145, 146).
#include "project/manage_data.h"

namespace vexal {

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
    void AfterRead() override;
};

}  // namespace vexal
