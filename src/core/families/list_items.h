#pragma once
// The fixed lists of a family's form (materials, velocities, presets) as the
// form and the reports use them.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexal {

// Whether `index` selects an item of `list`.
bool InList(std::span<const std::string_view> list, int index);
// The items of a list as a form's drop list holds them.
std::vector<std::string> ListTexts(std::span<const std::string_view> list);
// The item `index` of `list`, empty outside it (a report shows nothing then).
std::string ListItem(std::span<const std::string_view> list, int index);

}  // namespace vexal
