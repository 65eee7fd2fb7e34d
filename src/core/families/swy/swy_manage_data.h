#pragma once
// Outdoor storm network of a site (codes 1001, 1002, print copies 1011, 1012).
#include <span>
#include <string_view>

#include "project/manage_data.h"

namespace vexal {

class CPipeCatalogue;

namespace swy {
std::span<const std::string_view> Modes();  // "坡度计算", "平均面积计算", "详细面积计算"

// Rainstorm intensity, L/(s·ha), for a rain of t minutes.
double Intensity(double a1, double c, double p, double b, double n, double t);

// Full-pipe capacity (l/s) of calc inner diameter d (mm) at slope i, Manning n.
double FullCapacity(double d, double n, double i);

// Sizing a pipe running full for flow q (l/s), as the storm network does.
// dn 0: the material's sizes in order, at the given slope or each at its
// search slope; a given dn: the given slope, or the first of 0.001 … 0.3.
// False when nothing carries q (a size search then leaves the largest size).
bool SizeFullPipe(const CPipeCatalogue& catalogue, int& dn, double& slope, double q, double n);
}  // namespace swy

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
    const FormDescription* Form() const override;
    bool Compute(std::string& error) override;
    std::string ComputeWarning() const override { return m_strWarning; }
    std::vector<ReportLine> ReportLines() const override;
    std::vector<WordParagraph> WordParagraphs() const override;

private:
    // The last sewer that could not be sized in the last Compute.
    std::string m_strWarning;
};

}  // namespace vexal
