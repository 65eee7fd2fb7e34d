#pragma once
// The laid-out network drawing as a drawing sheet (paper millimetres), for
// the renderers that work from sheets: DXF above all.
#include <string>

#include "drawing/drawing_sheet.h"
#include "drawing/network_graph.h"
#include "drawing/network_layout.h"

namespace vexal {

// Layers of the network drawing's sheet.
inline constexpr const char* kPipeLayer = "PIPE";          // one polyline per segment
inline constexpr const char* kCriticalLayer = "CRITICAL";  // the critical path over its segments
inline constexpr const char* kNodeLayer = "NODE";
inline constexpr const char* kLabelLayer = "LABEL";
inline constexpr const char* kTitleLayer = "TITLE";

// `graph` as laid out in `layout`, with a title block naming the system and
// the project file.
DrawingSheet NetworkSheet(const NetworkGraph& graph, const NetworkLayout& layout, const std::string& systemName,
                          const std::string& projectFile);

}  // namespace vexal
