#pragma once
// Building sewage (codes 201, 202, print copies 211, 212).
#include <span>
#include <string_view>

#include "project/manage_data.h"

namespace vexal {

namespace ps {
std::span<const std::string_view> Buildings();    // "集体宿舍、旅馆和…", "住宅、宾馆、…"
std::span<const std::string_view> Aerations();    // "仅有伸顶通气管", "有专用通气立管或主通气立管"
std::span<const std::string_view> AcrossTypes();  // "无环形通气管" … "横干管"
std::span<const std::string_view> Alphas();       // "1.5" … "2.5"

// The α index and discharge text a building choice presets; false for an
// index outside the building list.
bool BuildingPreset(int building, int& alphaIndex, std::string_view& qmaxText);

// Design flow of Np fixture units: 0.12·α·√Np + qmax, never more than the
// sum of the fixture discharges 0.33·Np.
double DesignFlow(double alpha, double np, double qmax);

// Stack size from the capacity tables (material 0 cast iron, 1 plastic;
// venting 0 stack vent only, 1 vent stack): the first size whose limit
// exceeds qp; -1 when qp reaches the last limit.
int StackSize(int material, int venting, double qp);
// The largest size of that table.
int LargestStackSize(int material, int venting);

// Manning n of a horizontal pipe.
double Roughness(int material);
// Slope a horizontal pipe of size dn gets when neither size nor slope is given.
double StandardSlope(int material, int dn);
// Highest fill ratio allowed in a pipe of calc inner diameter d (mm).
double FillLimit(double d);
// Minimum size for the largest fixture's discharge qmax: dn, or the size the
// rule raises it to.
int LargeFixtureSize(int material, int dn, double qmax);
}  // namespace ps

class CPSManageData : public ManageDataOf<CPSManageData> {
public:
    static constexpr int kBase = 201;
    CPSManageData();

    int m_nName = 1;        // building; 1 = "住宅、宾馆、医院、疗养院、幼儿院、养老院的卫生间"
    int m_nAerate = 0;      // 0 "仅有伸顶通气管", 1 "有专用通气立管或主通气立管"
    int m_nAcross = 0;      // horizontal pipe type, recorded and printed only
    int m_nA = 0;           // α list index, 0 = "1.5"
    std::string m_strQMax = "2.0(l/s)";
    int m_nMaterial = 1;    // 0 "排水铸铁管", 1 "排水塑料管"

    static const std::vector<KeyField<CPSManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    int FirstShadedColumn(int code) const override {
        return UsesInputRows(RoleOf(code, kBase)) ? 4 : 0;
    }
    void SetKeyText(size_t index, std::string_view value) override;
    void AfterRead() override;
    const FormDescription* Form() const override;
    bool Compute(std::string& error) override;
    std::string ComputeWarning() const override { return m_strWarning; }
    std::vector<ReportLine> ReportLines() const override;
    std::vector<WordParagraph> WordParagraphs() const override;

private:
    // Which material keys the last read supplied: files from before the
    // material name was stored carry only the index.
    bool materialNameSet_ = false;
    bool materialIndexSet_ = false;
    // The last pipe that could not be sized in the last Compute.
    std::string m_strWarning;
};

}  // namespace vexal
