#pragma once
// What the network drawing needs to know of a family: its critical-path rule,
// kept in the family table; everything else (the graph, the labels, the
// layout) is shared.
#include "project/family_table.h"

namespace vexal {

// How a result system's critical path is found.
struct NetworkDrawingEntry {
    int base;  // the family's X01 code
    CriticalRule rule;
};

// The entry of any code of a network family; nullptr for a family whose
// systems are no segment network (or that has not been added yet).
const NetworkDrawingEntry* DrawingEntryOf(int code);

// Result columns are found by the start of their captions, so each family
// only has to head its columns as the others do.
inline constexpr const char* kDnCaption = "管径";
inline constexpr const char* kFlowCaption = "流量\n";
inline constexpr const char* kNearPressureCaption = "后压";
inline constexpr const char* kLengthCaption = "管长";

}  // namespace vexal
