#pragma once
// Cold-water supply to GBJ15-88 (codes 101, 102, print copies 111, 112).
#include <span>
#include <string_view>

#include "project/manage_data.h"

namespace vexal {

namespace vgs {
std::span<const std::string_view> Formulas();  // "Qg=α0.2sqrt(Ng)+KNg", "Qg=0.2sqrt(Ng)+1.2"
}  // namespace vgs

class CVGSManageData : public ManageDataOf<CVGSManageData> {
public:
    static constexpr int kBase = 101;
    CVGSManageData();

    int m_nFormula = 0;     // 0 "Qg=α0.2sqrt(Ng)+KNg", 1 "Qg=0.2sqrt(Ng)+1.2"
    int m_nMaxV = 0;        // velocity list index, 0 = by DN class
    int m_nName = 2;        // building type, 2 = "住宅3(有大便器、洗脸盆、淋浴设备和热水供应)"
    int m_nStartP = 4;      // end pressure list index, 4 = "0.050(MPa)"
    // α and K start as the presets of building type 2.
    std::string m_strAEdit = "1.10";
    std::string m_strKEdit = "0.0050";
    // Index in the older supply list. This edition never stored the index, so
    // it is not a record key; it is always derived from strMaterial.
    int m_nMaterial = 0;

    static const std::vector<KeyField<CVGSManageData>>& Fields();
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
