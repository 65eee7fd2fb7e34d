#pragma once
// The material lists of the forms' combo boxes, in item order. The names are
// the ones the pipe catalogue accepts; a form stores the chosen name
// ("strMaterial") and derives its list index from it.
#include <span>
#include <string>
#include <string_view>

namespace vexal {
class CPipeCatalogue;
}

namespace vexal::materials {

std::span<const std::string_view> Supply();          // 21 items
std::span<const std::string_view> ToolSupply();      // 21 items
std::span<const std::string_view> OlderSupply();     // 12 items
std::span<const std::string_view> HotWater();        // 12 items
std::span<const std::string_view> OlderHotWater();   // 10 items
std::span<const std::string_view> Fire();            // 2 items
std::span<const std::string_view> Gas();             // 1 item
std::span<const std::string_view> BuildingDrainage();// 2 items
std::span<const std::string_view> Outdoor();         // 4 items
std::span<const std::string_view> DrainageTool();    // 6 items

// Position of `name` in `list` by exact comparison; 0 when absent.
int IndexOf(std::span<const std::string_view> list, std::string_view name);

// The material a system of a family shows and computes with: `name` when the
// family's list holds it, otherwise the list's first item (a name from an
// older file, another edition or a hand-edited record). One rule for the
// form and the calculation, so what is computed is what is shown.
std::string_view ListMaterial(std::span<const std::string_view> list, std::string_view name);

// Selects in `catalogue` the material a calculation uses: `material` becomes
// ListMaterial(list, material). False with "管道材质 %s 无此材料!" when the
// catalogue does not know that name, instead of going on with the material
// it had selected before.
bool SelectListMaterial(CPipeCatalogue& catalogue, std::span<const std::string_view> list, std::string& material,
                        std::string& error);

}  // namespace vexal::materials
