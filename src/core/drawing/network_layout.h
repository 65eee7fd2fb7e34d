#pragma once
// Laying out and rendering a network graph: the source on the left, the main
// line straight along it, branches off it, and the segments that are not
// linked into the tree drawn apart in red. A tree (every drawing of a tree
// network) is laid out by our own tidy-tree layout, linear in its segments;
// any other graph (a looped network) by Graphviz's dot layout, without
// crossings where dot can avoid them.
#include <string>
#include <vector>

#include "drawing/network_graph.h"

namespace vexal {

struct LayoutPoint {
    double x = 0;
    double y = 0;  // downwards, as screens and pages count
};

struct NodePlace {
    LayoutPoint centre;
    LayoutPoint label;  // where the node's name is centred
};

struct EdgePlace {
    // Cubic Bézier pieces: the start point, then three points per piece.
    std::vector<LayoutPoint> curve;
    LayoutPoint label;      // centre of the segment's label, when it has one
    LayoutPoint labelSize;  // its width (x) and height (y)
    bool hasLabel = false;
};

struct NetworkLayout {
    double width = 0;  // points
    double height = 0;
    std::vector<NodePlace> nodes;  // by node index of the graph
    std::vector<EdgePlace> edges;  // by edge index of the graph
    // The frame around the nodes drawn apart; width 0 when there are none.
    LayoutPoint orphanTopLeft, orphanBottomRight;
};

// Output formats of RenderNetworkGraph, by file suffix.
bool IsDrawingFormat(const std::string& format);  // "svg", "png", "pdf"

// How far a segment's label keeps from its line (points): the highlighted
// segment's pen reaches about this far beyond the line.
inline constexpr double kLabelGap = 3;
// A label centred at `label`, of `size`, moved up or down (whichever side it
// is on) until its box keeps kLabelGap from the line `curve`.
LayoutPoint LabelClearOfLine(LayoutPoint label, LayoutPoint size, const std::vector<LayoutPoint>& curve);

// Lays `graph` out; false with a message when Graphviz cannot.
bool LayoutNetworkGraph(const NetworkGraph& graph, NetworkLayout& layout, std::string& error);

// Renders `graph` as `format` into `data`; false with a message.
bool RenderNetworkGraph(const NetworkGraph& graph, const std::string& format, std::string& data,
                        std::string& error);

// Networks beyond this are not drawn: a drawing of more segments is no longer
// readable on any screen or sheet.
inline constexpr size_t kMostDrawnSegments = 20000;
inline constexpr const char* kTooLargeToDrawMessage = "网络超过 20000 个管段, 无法绘制网络图。";
// Graphviz's work grows faster than the network, and some of its walks go as
// deep as the longest run: a network that is not a tree is drawn up to this.
inline constexpr size_t kMostGeneralDrawnSegments = 5000;
inline constexpr const char* kTooLargeForGeneralDrawingMessage = "网络超过 5000 个管段, 无法绘制网络图。";

// The message text the frame of nodes drawn apart is captioned with.
inline constexpr const char* kOrphanCaption = "未连接到系统的管段";

}  // namespace vexal
