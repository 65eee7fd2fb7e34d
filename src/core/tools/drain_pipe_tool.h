#pragma once
// The drainage pipe calculator ("排水管道计算"): partly-full gravity pipe
// hydraulics per size, per fill ratio at 35 standard slopes, per flow step or
// for several materials side by side, velocities out of range greyed.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tool_profile.h"

namespace vexal::tools {

inline constexpr const char* kDrainToolCaption = "排水管道计算";
inline constexpr const char* kDrainToolSection = "Tool/PSPipeCal";

std::span<const std::string_view> DrainHighlightClasses();  // "无" … "其它"
std::span<const std::string_view> DrainDisplayModes();
std::span<const std::string_view> DrainFillSteps();         // "0.01" … "0.20"
std::span<const std::string_view> DrainFlowSteps();         // "0.5(L/s)" …
std::span<const std::string_view> DrainTableSlopes();       // the 35 slopes
// Roughness preset of a material of the drainage tool list, "0.013" ….
std::string DrainRoughnessPreset(int material);
// "DN%d" of every size of a material of the list, catalogue order.
std::vector<std::string> DrainPipeSizes(CPipeCatalogue& catalogue, int material);

std::vector<ToolKey> DrainToolKeys();
FieldCheck CheckDrainField(ToolProfile& profile, std::string_view key);
void ApplyDrainClassPreset(ToolProfile& profile);
// "Material" now holds the new index: its roughness preset, and the size
// nearest `previousDn` (the DN shown before the change; of equal distances
// the first in catalogue order).
void ApplyDrainMaterialChange(ToolProfile& profile, int previousDn, CPipeCatalogue& catalogue);
// The guard every rebuild runs: values outside wide limits replaced, text
// and value together, without a message.
void GuardDrainProfile(ToolProfile& profile);
ToolTable BuildDrainTable(ToolProfile& profile, CPipeCatalogue& catalogue);

const ToolDefinition& DrainTool();

}  // namespace vexal::tools
