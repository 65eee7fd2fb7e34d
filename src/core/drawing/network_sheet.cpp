/*
 * Turns a finished layout into a drawing sheet. Each segment's Bézier curve is flattened into a
 * polyline, and every point is converted from layout points (y downwards) to paper millimetres (y
 * upwards). Nodes become circles with their names beside them. Each entity goes on a layer
 * registered first, addressed by the index the sheet returns. Segments linked into the tree go on
 * the pipe layer and all others on the unlinked one; critical segments are drawn a second time on
 * the critical layer.
 */
#include "drawing/network_sheet.h"

namespace vexal {
namespace {

// A point is 1/72 inch, so 72 points become 25.4 mm, and in a layout 144 points high the top edge
// lands at 50.8 mm.
constexpr double kMmPerPoint = 25.4 / 72;
constexpr int kCurveSteps = 6;  // straight pieces per Bézier piece: smooth at drawing size

}  // namespace

DrawingSheet NetworkSheet(const NetworkGraph& graph, const NetworkLayout& layout, const std::string& systemName,
                          const std::string& projectFile) {
    DrawingSheet sheet;
    sheet.title = systemName + " 网络图";
    const int pipe = sheet.Layer(kPipeLayer, 7, 0.35);
    const int unlinked = sheet.Layer("PIPE-UNLINKED", 1, 0.25, true);
    const int critical = sheet.Layer(kCriticalLayer, 6, 0.7);
    const int node = sheet.Layer(kNodeLayer, 5, 0.25);
    const int label = sheet.Layer(kLabelLayer, 7, 0.18);
    // Registered so the sheet has the layer; its index is not kept here.
    sheet.Layer(kTitleLayer, 7, 0.5);
    // Layout points, y downwards, to paper millimetres, y upwards.
    auto at = [&](const LayoutPoint& p) { return SheetPoint{p.x * kMmPerPoint, (layout.height - p.y) * kMmPerPoint}; };
    for (size_t i = 0; i < graph.edges.size() && i < layout.edges.size(); ++i) {
        const GraphEdge& e = graph.edges[i];
        const EdgePlace& place = layout.edges[i];
        if (place.curve.empty()) continue;
        std::vector<SheetPoint> points{at(place.curve[0])};
        // Each piece shares its first point with the previous piece's last, so k starts at 1. A
        // 7-point curve has pieces 0–3 and 3–6 and yields 1 + 2 × 6 = 13 polyline points.
        for (size_t c = 1; c + 2 < place.curve.size(); c += 3) {
            const LayoutPoint p0 = place.curve[c - 1], p1 = place.curve[c], p2 = place.curve[c + 1], p3 = place.curve[c + 2];
            for (int k = 1; k <= kCurveSteps; ++k) {
                const double t = double(k) / kCurveSteps, u = 1 - t;
                // Cubic Bernstein weights; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
                const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, f = t * t * t;
                points.push_back(at({a * p0.x + b * p1.x + d * p2.x + f * p3.x, a * p0.y + b * p1.y + d * p2.y + f * p3.y}));
            }
        }
        const bool linked = e.state == EdgeState::Main || e.state == EdgeState::Branch;
        sheet.AddLine(linked ? pipe : unlinked, points, false, e.row);
        // A critical segment keeps its normal line and gets a second copy on the critical layer.
        if (e.critical) sheet.AddLine(critical, points, false, e.row);
        if (place.hasLabel && !e.label.empty()) sheet.AddText(label, at(place.label), 2.5, e.label, SheetAlign::Centre);
    }
    for (size_t i = 0; i < graph.nodes.size() && i < layout.nodes.size(); ++i) {
        const GraphNode& n = graph.nodes[i];
        sheet.circles.push_back({node, at(layout.nodes[i].centre), n.source ? 1.2 : 0.6, true});
        sheet.AddText(label, at(layout.nodes[i].label), 3.0, n.name, SheetAlign::Centre);
    }
    // The frame has width 0 when nothing is drawn apart, so only a frame of positive width is
    // drawn.
    if (layout.orphanBottomRight.x > layout.orphanTopLeft.x) {
        const SheetPoint a = at(layout.orphanTopLeft), b = at(layout.orphanBottomRight);
        // After the y flip, a is the frame's top-left corner on paper, so the caption sits 1.5 mm
        // in from the left and 2.5 mm below the top edge.
        sheet.AddLine(unlinked, {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}, true);
        sheet.AddText(unlinked, {a.x + 1.5, a.y - 2.5}, 3.0, kOrphanCaption);
    }
    AddTitleBlock(sheet, "网络图", systemName, projectFile, "示意图, 不按比例");
    return sheet;
}

}  // namespace vexal
