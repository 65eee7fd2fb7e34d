#pragma once
// The supply pipe calculator ("给水管道计算"): velocity and head loss of
// pressure pipes per size, per flow step or for several materials side by
// side, with the sizes whose velocity is out of the chosen range greyed.
//
// The per-size hydraulics (SupplySizeTable and the unit-loss texts) are also
// what the simplified flow calculator tabulates for its design flow.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tool_profile.h"

namespace vexal::tools {

// ---- per-size hydraulics of pressure pipes --------------------------------

enum class LossFormula {
    Classic = 0,        // "舍维列夫公式": steel formulas or the plastic one, by material
    HazenWilliams = 1,  // "海登-威廉公式"
};

// Velocity (m/s) of q (L/s) in a pipe of calc inner diameter d (mm).
double PipeVelocity(double q, double d);

struct SizeHydraulics {
    int dn = 0;
    double calcInner = 0;  // mm
    double inner = 0;
    double outer = 0;      // 0 where the catalogue gives none
    double velocity = 0;   // m/s
    double unitLoss = 0;   // metres of water per metre
};

// Every size of the catalogue's current material (catalogue order) at q L/s.
std::vector<SizeHydraulics> SupplySizeTable(const CPipeCatalogue& catalogue, double q,
                                            LossFormula formula);

// Head-loss units, by index: "(MPa/m)", "(m/m)", "1000i".
std::span<const std::string_view> HeadLossUnits();
// A unit loss i (m/m) in unit `unit`: "%0.7f" of i × 0.01, "%0.5f" of i, or
// "%0.2f" of i × 1000.
std::string UnitLossText(double i, int unit);
// The loss over `length` metres: "%0.4f" in MPa for unit 0, otherwise "%0.2f" m.
std::string HeadLossText(double i, double length, int unit);

// ---- the dialog's settings and table --------------------------------------

inline constexpr const char* kSupplyToolCaption = "给水管道计算";
inline constexpr const char* kSupplyToolSection = "Tool/GSPipeCal";

std::span<const std::string_view> SupplyFlowUnits();       // "(L/s)", "(m3/h)"
std::span<const std::string_view> SupplyHighlightClasses();// "无" … "其它"
std::span<const std::string_view> SupplyFormulas();
std::span<const std::string_view> SupplyDisplayModes();
std::span<const std::string_view> SupplyFlowSteps();       // "0.05(L/s)" …

std::vector<ToolKey> SupplyToolKeys();
FieldCheck CheckSupplyField(ToolProfile& profile, std::string_view key);
// The class changed: its preset range ("给水管" 0.60–2.00 …), "其它" the kept
// range; "无" changes nothing.
void ApplySupplyClassPreset(ToolProfile& profile);
// Replaces values no field check would accept by the defaults.
void GuardSupplyProfile(ToolProfile& profile);
ToolTable BuildSupplyTable(ToolProfile& profile, CPipeCatalogue& catalogue);

const ToolDefinition& SupplyTool();

}  // namespace vexal::tools
