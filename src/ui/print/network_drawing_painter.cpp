/*
 * Paints a laid-out network drawing into a rectangle with one uniform scale, centred across the
 * width and aligned to the top, so all drawing happens in layout units. The optional orphan frame
 * is drawn first, then each edge as a chain of cubic curves with its pen, flow arrow and label,
 * and last the nodes as filled dots with their labels, so nodes lie over segments. Styling comes
 * from SegmentPen, FlowArrow, NodeColour and NodeRadius, which are public too. Edges and nodes are
 * paired with their layout places by index, and only as many as both lists hold are drawn.
 */
#include "print/network_drawing_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace vexal::print {
namespace {

QPointF P(const LayoutPoint& p) { return {p.x, p.y}; }

// Builds a box of the text's advance and line height centred on the point; TextDontClip keeps
// overhanging glyphs visible.
void CentredText(QPainter& painter, QPointF at, const QString& text) {
    const QFontMetricsF fm(painter.font());
    const QRectF r(at.x() - fm.horizontalAdvance(text) / 2, at.y() - fm.height() / 2,
                   fm.horizontalAdvance(text), fm.height());
    painter.drawText(r, Qt::AlignCenter | Qt::TextDontClip, text);
}

}  // namespace

// Red marks unlinked or refused edges, critical overrides any colour, and the dash depends only on
// Refused: a critical refused edge is magenta, 3 wide and dashed, a plain Main edge black and 2
// wide.
QPen SegmentPen(const GraphEdge& e) {
    QColor colour = Qt::black;
    if (e.state == EdgeState::Unlinked || e.state == EdgeState::Refused) colour = Qt::red;
    if (e.critical) colour = QColor(0xc0, 0x00, 0x60);
    QPen pen(colour, e.critical ? 3 : e.state == EdgeState::Main ? 2 : 1);
    if (e.state == EdgeState::Refused) pen.setStyle(Qt::DashLine);
    return pen;
}

QPolygonF FlowArrow(const GraphEdge& e, const QPainterPath& path) {
    // Positive flow points along the path's direction, negative turns the arrow by 180 degrees.
    if (e.flow == 0 || path.isEmpty()) return {};
    const QPointF tip = path.pointAtPercent(0.5);
    // Qt's angles run anticlockwise with y downwards.
    const double angle = (path.angleAtPercent(0.5) + (e.flow > 0 ? 0 : 180)) * M_PI / 180;
    // Qt's y runs downwards, so the sine is negated; across is along turned a quarter turn.
    const QPointF along(std::cos(angle), -std::sin(angle)), across(-along.y(), along.x());
    const double length = 6, half = 3;
    // The tip sits 3 units ahead of the midpoint and the base 3 behind it, 6 wide in all.
    return QPolygonF({tip + along * (length / 2), tip - along * (length / 2) + across * half,
                      tip - along * (length / 2) - across * half});
}

QColor NodeColour(const GraphNode& n) { return n.orphan ? Qt::red : n.source ? Qt::blue : Qt::black; }

double NodeRadius(const GraphNode& n) { return n.source ? 4 : 2.5; }

void PaintNetworkDrawing(QPainter& painter, const NetworkGraph& graph, const NetworkLayout& layout,
                         const QRectF& target, const QFont& font) {
    // A zero size would make the scale a division by zero.
    if (layout.width <= 0 || layout.height <= 0 || target.isEmpty()) return;
    // For example a 400 by 200 layout into an 800 by 300 target gives k = min(2, 1.5) = 1.5, a
    // drawing 600 wide, and a left offset of (800 - 600) / 2 = 100.
    const double k = std::min(target.width() / layout.width, target.height() / layout.height);
    painter.save();
    painter.translate(target.left() + (target.width() - layout.width * k) / 2, target.top());
    painter.scale(k, k);
    painter.setFont(font);
    painter.setBrush(Qt::NoBrush);
    // The frame is drawn only when the orphan box has a positive width.
    if (layout.orphanBottomRight.x > layout.orphanTopLeft.x) {
        painter.setPen(QPen(Qt::red, 1, Qt::DashLine));
        const QRectF frame(P(layout.orphanTopLeft), P(layout.orphanBottomRight));
        painter.drawRect(frame);
        painter.drawText(frame.adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(kOrphanCaption));
    }
    for (size_t i = 0; i < graph.edges.size() && i < layout.edges.size(); ++i) {
        const EdgePlace& place = layout.edges[i];
        if (place.curve.empty()) continue;
        QPainterPath path(P(place.curve[0]));
        // The curve is a start point followed by triples of control, control and end; 7 points
        // give two cubics, and a trailing incomplete triple is skipped.
        for (size_t c = 1; c + 2 < place.curve.size(); c += 3)
            path.cubicTo(P(place.curve[c]), P(place.curve[c + 1]), P(place.curve[c + 2]));
        const QPen pen = SegmentPen(graph.edges[i]);
        painter.setPen(pen);
        painter.drawPath(path);
        if (const QPolygonF arrow = FlowArrow(graph.edges[i], path); !arrow.isEmpty()) {
            // The arrow is filled in the pen's colour, and the brush is cleared again so later
            // paths stay unfilled.
            painter.setBrush(pen.color());
            painter.drawPolygon(arrow);
            painter.setBrush(Qt::NoBrush);
        }
        if (place.hasLabel && !graph.edges[i].label.empty()) {
            painter.setPen(pen.color());
            CentredText(painter, P(place.label), QString::fromStdString(graph.edges[i].label));
        }
    }
    for (size_t i = 0; i < graph.nodes.size() && i < layout.nodes.size(); ++i) {
        const GraphNode& n = graph.nodes[i];
        const QColor colour = NodeColour(n);
        const double r = NodeRadius(n);
        painter.setPen(colour);
        painter.setBrush(colour);
        // Radii are in layout units, so the dots grow and shrink with the scale.
        painter.drawEllipse(P(layout.nodes[i].centre), r, r);
        painter.setBrush(Qt::NoBrush);
        CentredText(painter, P(layout.nodes[i].label), QString::fromStdString(n.label));
    }
    // Restores the caller's transform, pen, brush and font.
    painter.restore();
}

}  // namespace vexal::print
