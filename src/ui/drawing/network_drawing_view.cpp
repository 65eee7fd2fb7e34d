/*
 * Turns a graph and its layout into scene items and handles zoom, fit and clicks. Each edge
 * becomes a path item tagged with its grid row. The item is kept in segments_ and its own pen in
 * pens_, so an emphasised segment can be restyled and later restored. highlighted_ names the
 * single emphasised row (0 for none) and is carried across a redraw. fitted_ decides whether a
 * resize or a new drawing refits the whole scene; any zoom turns it off.
 */
#include "drawing/network_drawing_view.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QWheelEvent>

#include "print/network_drawing_painter.h"

namespace {

// Only segment path items get this key. mousePressEvent uses its presence to tell segments from
// nodes, labels and the arrows, which carry no data.
constexpr int kRowKey = 0;  // item data: the grid row of a segment

QPointF P(const vexal::LayoutPoint& p) { return {p.x, p.y}; }

// Puts the centre of the text's bounding box on `at`. For example, a 40×10 box centred on (100,50)
// gets position (80,45).
void CentreText(QGraphicsSimpleTextItem* text, QPointF at) {
    const QRectF r = text->boundingRect();
    text->setPos(at - QPointF(r.width() / 2, r.height() / 2));
}

}  // namespace

NetworkDrawingView::NetworkDrawingView(QWidget* parent) : QGraphicsView(parent) {
    setObjectName(QStringLiteral("networkDrawingView"));
    setScene(&scene_);
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setBackgroundBrush(Qt::white);
    // A 2,000-segment drawing repaints quickly when Qt need not search for
    // what changed.
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
}

void NetworkDrawingView::ShowText(const QString& text) {
    scene_.clear();
    segments_.clear();
    pens_.clear();
    highlighted_ = 0;
    auto* t = scene_.addSimpleText(text);
    t->setBrush(Qt::darkGray);
    // The scene rectangle is the text's box padded by 20 on each side, and resetTransform drops
    // any zoom so the text shows at natural size.
    scene_.setSceneRect(t->boundingRect().adjusted(-20, -20, 20, 20));
    resetTransform();
}

void NetworkDrawingView::ShowDrawing(const vexal::NetworkGraph& graph, const vexal::NetworkLayout& layout) {
    // highlighted_ is reset before rebuilding: its items are gone, and HighlightRow returns early
    // for the row already recorded. `keep` re-emphasises that row in the new drawing.
    const int keep = highlighted_;
    scene_.clear();
    segments_.clear();
    pens_.clear();
    highlighted_ = 0;
    QFont small = font();
    small.setPointSizeF(7.5);
    // The frame for unconnected parts is drawn only when the layout gives it a positive width.
    if (layout.orphanBottomRight.x > layout.orphanTopLeft.x) {
        const QRectF frame(P(layout.orphanTopLeft), P(layout.orphanBottomRight));
        scene_.addRect(frame, QPen(Qt::red, 1, Qt::DashLine));
        auto* caption = scene_.addSimpleText(QString::fromUtf8(vexal::kOrphanCaption), small);
        caption->setBrush(Qt::red);
        caption->setPos(frame.topLeft() + QPointF(4, 2));
    }
    // Graph edges and layout edges pair up by index, and the loop stops at the shorter list.
    for (size_t i = 0; i < graph.edges.size() && i < layout.edges.size(); ++i) {
        const vexal::GraphEdge& e = graph.edges[i];
        const vexal::EdgePlace& place = layout.edges[i];
        if (place.curve.empty()) continue;
        // The curve is a start point followed by triples of two control points and an end point.
        // Seven points give cubics at k=1 and k=4; trailing points that do not fill a triple are
        // ignored.
        QPainterPath path(P(place.curve[0]));
        for (size_t k = 1; k + 2 < place.curve.size(); k += 3)
            path.cubicTo(P(place.curve[k]), P(place.curve[k + 1]), P(place.curve[k + 2]));
        const QPen pen = vexal::print::SegmentPen(e);
        auto* item = scene_.addPath(path, pen);
        // The arrow is parented to the path item, so it moves and stacks with it.
        if (const QPolygonF arrow = vexal::print::FlowArrow(e, path); !arrow.isEmpty())
            scene_.addPolygon(arrow, QPen(pen.color()), QBrush(pen.color()))->setParentItem(item);
        item->setData(kRowKey, e.row);
        item->setToolTip(QString::fromUtf8(e.problem.empty() ? ("第" + std::to_string(e.row) + "行").c_str()
                                                               : e.problem.c_str()));
        // One item per row: if two edges shared a row, the later one would replace the earlier in
        // both maps.
        segments_[e.row] = item;
        pens_[e.row] = pen;
        if (place.hasLabel && !e.label.empty()) {
            auto* label = scene_.addSimpleText(QString::fromStdString(e.label), small);
            label->setBrush(pen.color());
            CentreText(label, P(place.label));
        }
    }
    for (size_t i = 0; i < graph.nodes.size() && i < layout.nodes.size(); ++i) {
        const vexal::GraphNode& n = graph.nodes[i];
        const QPointF c = P(layout.nodes[i].centre);
        const double r = vexal::print::NodeRadius(n);
        const QColor colour = vexal::print::NodeColour(n);
        scene_.addEllipse(QRectF(c - QPointF(r, r), c + QPointF(r, r)), QPen(colour), QBrush(colour));
        auto* name = scene_.addSimpleText(QString::fromStdString(n.label), small);
        name->setBrush(colour);
        CentreText(name, P(layout.nodes[i].label));
    }
    // The scene covers the layout's width and height, padded by 10 on every side.
    scene_.setSceneRect(QRectF(0, 0, layout.width, layout.height).adjusted(-10, -10, 10, 10));
    // A user zoom is kept across redraws; only a fitted view is refitted.
    if (fitted_) FitAll();
    if (keep) HighlightRow(keep);
}

QGraphicsPathItem* NetworkDrawingView::SegmentItem(int row) const {
    auto it = segments_.find(row);
    return it == segments_.end() ? nullptr : it->second;
}

void NetworkDrawingView::PaintSegment(int row, bool highlighted) {
    QGraphicsPathItem* item = SegmentItem(row);
    if (!item) return;
    // The stored pen is the segment's own. Emphasis recolours it and widens it by 3, and z value 1
    // lifts the segment above the others.
    QPen pen = pens_[row];
    if (highlighted) {
        pen.setColor(QColor(0x00, 0x90, 0xff));
        pen.setWidthF(pen.widthF() + 3);
    }
    item->setPen(pen);
    item->setZValue(highlighted ? 1 : 0);
}

void NetworkDrawingView::HighlightRow(int row) {
    if (row == highlighted_) return;
    PaintSegment(highlighted_, false);
    // A row without a drawn segment is recorded as 0, so highlighted_ only names a segment on
    // screen. For example, HighlightRow(7) while row 3 is shown restores 3, paints 7, then scrolls
    // with a 30-pixel margin.
    highlighted_ = SegmentItem(row) ? row : 0;
    PaintSegment(highlighted_, true);
    if (QGraphicsPathItem* item = SegmentItem(highlighted_)) ensureVisible(item, 30, 30);
}

void NetworkDrawingView::Zoom(double factor) {
    // Any zoom stops the view from following the window size and new drawings.
    fitted_ = false;
    scale(factor, factor);
}

void NetworkDrawingView::ZoomIn() { Zoom(1.25); }
void NetworkDrawingView::ZoomOut() { Zoom(0.8); }

void NetworkDrawingView::FitAll() {
    fitted_ = true;
    // The scale is then capped at 2. If fitting would give scale 5, it becomes 2 and the scene
    // centre is centred in the view.
    fitInView(scene_.sceneRect(), Qt::KeepAspectRatio);
    // A network of a few segments is not blown up to poster size.
    constexpr double kMostFitted = 2.0;
    if (transform().m11() > kMostFitted) {
        setTransform(QTransform::fromScale(kMostFitted, kMostFitted));
        centerOn(scene_.sceneRect().center());
    }
}

void NetworkDrawingView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Thin lines are hard to hit: a few pixels around the click count,
        // and where segments meet the nearest one is meant.
        const QPoint at = event->position().toPoint();
        const QPointF scenePoint = mapToScene(at);
        // best stays 0 while nothing qualifies, so a row of 0 is never reported.
        int best = 0;
        double bestDistance = 0;
        // Candidates are items within an 11×11-pixel box around the click.
        for (QGraphicsItem* item : items(QRect(at - QPoint(5, 5), QSize(11, 11)))) {
            const QVariant row = item->data(kRowKey);
            if (!row.isValid()) continue;
            const QPainterPath path = static_cast<QGraphicsPathItem*>(item)->path();
            // Each path is sampled at 41 points (every 2.5%). The row whose nearest sample is
            // closest to the click wins. Squared distances suffice because only their order
            // matters.
            for (int k = 0; k <= 40; ++k) {
                const QPointF d = path.pointAtPercent(k / 40.0) - scenePoint;
                const double distance = d.x() * d.x() + d.y() * d.y();
                if (!best || distance < bestDistance) {
                    best = row.toInt();
                    bestDistance = distance;
                }
            }
        }
        if (best) {
            HighlightRow(best);
            emit SegmentClicked(best);
            return;
        }
    }
    QGraphicsView::mousePressEvent(event);
}

void NetworkDrawingView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    // Pure horizontal wheel movement goes to the base class for scrolling. Each vertical step
    // zooms by 1.15 in or out.
    if (delta == 0) return QGraphicsView::wheelEvent(event);
    Zoom(delta > 0 ? 1.15 : 1 / 1.15);
}

void NetworkDrawingView::resizeEvent(QResizeEvent* event) {
    // The base class runs first so the viewport has its new size before FitAll.
    QGraphicsView::resizeEvent(event);
    if (fitted_) FitAll();
}
