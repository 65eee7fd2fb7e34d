#pragma once
// Automatic sprinkler system (codes 401, 402, print copies 411, 412).
#include <span>
#include <string_view>

#include "project/manage_data.h"

namespace vexal {

namespace zp {
std::span<const std::string_view> Hazards();      // "轻危险级", ... (12 items)
std::span<const std::string_view> Intensities();  // "4(L/min.m2)", ... (11 items)
std::span<const std::string_view> Areas();        // "160(m2)", ... (6 items)
std::span<const std::string_view> Velocities();   // "1.5(m/s)", ... (8 items)
std::span<const std::string_view> Slopes();       // "0", "0.001", ... (11 items)
std::span<const std::string_view> NetTypes();     // "枝状", "环状/格栅"
inline constexpr int kTreeNet = 0;  // run by run, junctions balanced to the highest pressure
inline constexpr int kLoopNet = 1;  // pipes between nodes, solved exactly

// What choosing a hazard class sets; an index of -1 leaves that list as it was.
struct HazardPreset {
    int intensity;
    int area;
    std::string_view endPressure;
    std::string_view fluxRatio;
};
// The preset of a hazard class; nullptr outside the list.
const HazardPreset* PresetOf(int hazard);
// Intensity and area are chosen freely only for the classes up to index 7.
bool IntensityAndAreaEnabled(int hazard);

// Sprinkler discharge (l/s) at pressure p (MPa): K·√(10·p)/60.
double SprinklerFlow(double k, double p);
}  // namespace zp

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
    int m_nNetType = zp::kTreeNet;
    std::string m_strSupplyNode;  // loop networks: the node the riser feeds
    // What the last loop calculation found; carried by its result.
    std::string m_strSupplyP;     // "%0.4f", MPa
    std::string m_strTotalQ;      // "%0.2f", l/s

    static const std::vector<KeyField<CZPManageData>>& Fields();
    std::vector<std::string> Captions(int code) const override;
    int FirstShadedColumn(int code) const override {
        return UsesInputRows(RoleOf(code, kBase)) ? 4 : 0;
    }
    // Older records carry other column sets; cells are placed by their caption.
    bool DecodeByCaption() const override { return true; }
    void AfterRead() override;
    bool WritesKey(size_t index) const override;
    std::string ComputeWarning() const override;
    const FormDescription* Form() const override;
    bool Compute(std::string& error) override;
    std::vector<ReportLine> ReportLines() const override;
    std::vector<WordParagraph> WordParagraphs() const override;
};

}  // namespace vexal
