#pragma once
// How a network drawing looks, on screen and on paper: the pens of its
// segments and the colours of its nodes, and painting a whole laid-out
// drawing into a rectangle (the report's drawing pages).
#include <QColor>
#include <QFont>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include "drawing/network_graph.h"
#include "drawing/network_layout.h"

class QPainter;
class QPainterPath;

namespace vexal::print {

// The pen of a segment at scale 1 (one unit is one layout point).
QPen SegmentPen(const GraphEdge& e);
QColor NodeColour(const GraphNode& n);
double NodeRadius(const GraphNode& n);
// The arrowhead halfway along a segment's `path` (drawn from its 后编号 to
// its 前编号) that shows the way its water runs; empty when e.flow is 0.
QPolygonF FlowArrow(const GraphEdge& e, const QPainterPath& path);

// Paints the drawing scaled to fit `target`, keeping its proportions.
// `font` is the text font at scale 1.
void PaintNetworkDrawing(QPainter& painter, const NetworkGraph& graph, const NetworkLayout& layout,
                         const QRectF& target, const QFont& font);

}  // namespace vexal::print
