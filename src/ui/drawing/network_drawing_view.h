#pragma once
// The network drawing on screen: Graphviz places the nodes and segments, this
// view paints them, lets the user zoom and fit, and reports which segment
// (grid row) was clicked.
#include <QGraphicsView>
#include <map>

#include "drawing/network_graph.h"
#include "drawing/network_layout.h"

class QGraphicsPathItem;

class NetworkDrawingView : public QGraphicsView {
    Q_OBJECT
public:
    explicit NetworkDrawingView(QWidget* parent = nullptr);

    // Replaces the drawing; the zoom is kept unless the view was fitted.
    void ShowDrawing(const vexal::NetworkGraph& graph, const vexal::NetworkLayout& layout);
    // A text in place of a drawing (nothing to draw, or why not).
    void ShowText(const QString& text);

    // Emphasises the segment of grid row `row` (0: none) and scrolls to it.
    void HighlightRow(int row);
    int HighlightedRow() const { return highlighted_; }
    // The item of grid row `row`'s segment, nullptr when it has none.
    QGraphicsPathItem* SegmentItem(int row) const;

    void ZoomIn();
    void ZoomOut();
    void FitAll();

signals:
    void SegmentClicked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Zoom(double factor);
    void PaintSegment(int row, bool highlighted);

    QGraphicsScene scene_;
    std::map<int, QGraphicsPathItem*> segments_;  // by grid row
    std::map<int, QPen> pens_;                     // each segment's own pen
    int highlighted_ = 0;
    bool fitted_ = true;  // follows the window size until the user zooms
};
