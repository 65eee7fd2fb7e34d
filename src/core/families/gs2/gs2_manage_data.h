#pragma once
// Cold-water supply to the 2001 review draft (codes 121, 122, print copies 131, 132).
#include "project/manage_data.h"

namespace vexal {

class CGS2ManageData : public ManageDataOf<CGS2ManageData> {
public:
    static constexpr int kBase = 121;
    CGS2ManageData();

    int m_nName = 0;        // building type, 0 = "普通住宅Ⅰ"
    int m_nCalType = 0;     // 0 "非自闭冲洗阀公式", 1 "有自闭冲洗阀公式"
    // The three coefficients start as the presets of building type 0.
    std::string m_strSperateN = "643";  // boundary fixture units (分界当量)
    std::string m_strB = "0.00313";     // β
    std::string m_strMo = "0.0405";     // mo
    int m_nMaterial = 0;    // index in the older supply list, derived from the name
    int m_nMaxV = 0;        // velocity list index, 0 = by DN class
    int m_nStartP = 4;      // end pressure list index, 4 = "0.050(MPa)"

    static const std::vector<KeyField<CGS2ManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    void AfterRead() override;
    int FirstShadedColumn(int code) const override {
        return UsesInputRows(RoleOf(code, kBase)) ? 4 : 0;
    }
    const FormDescription* Form() const override;
    bool Compute(std::string& error) override;
    std::vector<ReportLine> ReportLines() const override;
    std::vector<WordParagraph> WordParagraphs() const override;
};

}  // namespace vexal
