#pragma once
// The pressure-reducing orifice plate calculator ("减压孔板计算"): ξ and the
// loss of every bore for the ticked pipe sizes (pipe mode), or per floor the
// largest bore whose loss removes the pressure above the residual wanted
// (floor mode).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tool_profile.h"

namespace vexal::tools {

inline constexpr const char* kOrificeToolCaption = "减压孔板计算";
inline constexpr const char* kOrificeToolSection = "Tool/ReduceP";
inline constexpr int kFloorRows = 19;  // data rows of the floor table

std::span<const std::string_view> OrificeMaterials();  // "普通镀锌钢管", "加厚镀锌钢管"
std::span<const std::string_view> OrificePipeSizes();  // "DN50" … "DN200"
std::span<const std::string_view> OrificePresets();    // "(无)" … (no effect on results)

// ξ of a bore dk (mm) in a pipe of calc inner D (mm).
double OrificeCoefficient(double dk, double D);
// Velocity (m/s) of q (L/s) in D, and the plate's loss (m of water).
double OrificeVelocity(double q, double D);
double OrificeLoss(double xi, double velocity);

// Floor mode: the bore for an excess pressure e (m) in D at velocity v: from
// int(0.95·D) down to int(0.3·D) + 1, the first whose loss exceeds e, or the
// last tried; 0 when D leaves no bore to try.
struct BoreChoice {
    int bore = 0;
    double xi = 0;
    double loss = 0;
};
BoreChoice ChooseBore(double D, double velocity, double excess);

// The floor levels kept as "FloorHighSize" and "FloorHigh%d" ("%3d,%s": grid
// row from 1, level text), by grid row (index 0 = row 1); "" where none.
std::vector<std::string> FloorLevels(const ToolProfile& profile);
void SetFloorLevels(ToolProfile& profile, const std::vector<std::string>& levels);
// Whether a level typed into the floor table can be used: empty (no floor)
// or a finite number at its start; otherwise the message to show.
std::string CheckFloorLevel(std::string_view text);

// "层高填充": rows first..last (from 0) take level(first) + (i − first)·step.
void FillFloorLevels(std::vector<std::string>& levels, int first, int last, double step);

// Calc inner diameter and velocity after the plate shown by the dialog:
// "%0.2f" each; the size is the one after the plate in floor mode, the
// selected list item in pipe mode.
struct OrificeDisplay {
    std::string diameter;
    std::string velocity;
};
OrificeDisplay OrificeDisplayOf(const ToolProfile& profile, CPipeCatalogue& catalogue);

std::vector<ToolKey> OrificeToolKeys();
FieldCheck CheckOrificeField(ToolProfile& profile, std::string_view key);
void GuardOrificeProfile(ToolProfile& profile);
ToolTable BuildOrificeTable(ToolProfile& profile, CPipeCatalogue& catalogue);

const ToolDefinition& OrificeTool();

}  // namespace vexal::tools
