/*
 * Range check, copy and lookup for the fixed string lists.
 */
#include "families/list_items.h"

namespace vexal {

bool InList(std::span<const std::string_view> list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

std::vector<std::string> ListTexts(std::span<const std::string_view> list) { return {list.begin(), list.end()}; }

std::string ListItem(std::span<const std::string_view> list, int index) {
    // An index outside the list gives empty text, e.g. index 5 of a two-item list.
    if (!InList(list, index)) return {};
    return std::string(list[static_cast<size_t>(index)]);
}

}  // namespace vexal
