#pragma once
// Outdoor storm network of a site (codes 1001, 1002, print copies 1011, 1012).
#include "project/manage_data.h"

namespace vexal {

class CSWYManageData : public ManageDataOf<CSWYManageData> {
public:
    static constexpr int kBase = 1001;
    CSWYManageData();

    // Rainstorm formula q = A1(1 + C lg P) / (t + b)^n; the defaults are those of 福建/厦门.
    std::string m_strA1 = "1126.00";
    std::string m_strB = "3.263";
    std::string m_strC = "0.583";
    std::string m_strM = "2.00";        // retardation factor
    std::string m_strN = "0.568";
    std::string m_strT1 = "5.0(min)";   // surface collection time
    std::string m_strU = "0.600";       // runoff coefficient ψ
    std::string m_strP = "1.0(年)";     // return period
    std::string m_strStaCover = "1.00(m)";
    std::string m_strTotalArea = "10000.0(m2)";
    int m_nCalType = 1;  // 0 "坡度计算", 1 "平均面积计算", 2 "详细面积计算"
    std::string m_strRoughness = "0.013";
    // The chosen city's province and name; empty while no city is chosen.
    std::string m_strProvince;
    std::string m_strName;
    // Index in the outdoor material list; not stored, always derived from strMaterial.
    int m_nMaterial = 0;

    static const std::vector<KeyField<CSWYManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    // Stored rows are placed by their captions, which depend on the mode.
    bool DecodeByCaption() const override { return true; }
    // The grid's columns depend on the calculation mode and have changed
    // between versions: without the caption list no column can be trusted.
    bool DecodesPositionallyWithoutCaptions() const override { return false; }
    void AfterRead() override;
};

}  // namespace vexal
