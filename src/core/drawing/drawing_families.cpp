#include "drawing/drawing_families.h"

#include <vector>

#include "project/family_table.h"

namespace vexal {

const NetworkDrawingEntry* DrawingEntryOf(int code) {
    const FamilyInfo* family = FamilyOfCode(code);
    if (!family) return nullptr;
    // One entry per family, in the order of the family table.
    static const std::vector<NetworkDrawingEntry> entries = [] {
        std::vector<NetworkDrawingEntry> list;
        for (const FamilyInfo& f : Families()) list.push_back({f.base, f.critical});
        return list;
    }();
    return &entries[static_cast<size_t>(family - Families().data())];
}

}  // namespace vexal
