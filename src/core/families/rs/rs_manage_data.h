#pragma once
// Hot water to the 2001 review draft (codes 301, 302, print copies 311, 312).
#include "project/manage_data.h"

namespace vexal {

class CRSManageData : public ManageDataOf<CRSManageData> {
public:
    static constexpr int kBase = 301;
    CRSManageData();

    int m_nName = 8;        // building type; 8 = "宾馆客房、高级病房、疗养院"
    int m_nCalType = 0;     // 0 "管网水力计算", 1 "管网热损失计算"
    // A new system is shown at once, which puts building 8's values into the fields.
    std::string m_strSperateN = "1000";
    std::string m_strB = "0.0373";
    std::string m_strMo = "0.0434";
    int m_nMaxV = 0;        // velocity list index, 0 = the hot-water DN classes
    int m_nStartP = 4;      // end pressure list index, 4 = "0.050(MPa)"
    std::string m_strMaxTemp = "60℃";
    std::string m_strMinTemp = "50℃";
    std::string m_strKeepRatio = "0.7";
    std::string m_strEnvTemp = "20℃";
    int m_nMaterial = 0;    // index in the older hot-water list

    static const std::vector<KeyField<CRSManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    void SetKeyText(size_t index, std::string_view value) override;
    void AfterRead() override;
    const FormDescription* Form() const override;
    bool Compute(std::string& error) override;
    std::vector<ReportLine> ReportLines() const override;
    std::vector<WordParagraph> WordParagraphs() const override;

    bool HeatLoss() const { return m_nCalType == 1; }
    // Optional input columns are shaded as in the GB50015-2003 edition: the
    // length is optional in hydraulic mode only.
    int FirstShadedColumn(int code) const override {
        if (!UsesInputRows(RoleOf(code, kBase))) return 0;
        return HeatLoss() ? 5 : 4;
    }

    // The grid captions of the older hot-water editions, which have no per-row
    // coefficient columns; the GBJ15-88 family uses the same grids.
    static std::vector<std::string> GridCaptions(Role role, int calType);

private:
    // Which material keys the last read supplied: files from before the
    // material name was stored carry only the index.
    bool materialNameSet_ = false;
    bool materialIndexSet_ = false;
};

}  // namespace vexal
