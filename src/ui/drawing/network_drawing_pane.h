#pragma once
// The "网络图" pane: zoom buttons over the drawing view. Graphviz lays a big
// network out in a fraction of a second to a few seconds, so the layout runs
// on a worker thread and the window stays responsive; a newer request
// replaces one still waiting.
#include <QThread>
#include <QWidget>
#include <memory>
#include <optional>

#include "drawing/network_graph.h"

class NetworkDrawingView;

class NetworkDrawingPane : public QWidget {
    Q_OBJECT
public:
    explicit NetworkDrawingPane(QWidget* parent = nullptr);
    ~NetworkDrawingPane() override;

    NetworkDrawingView& View() { return *view_; }
    // Lays `graph` out in the background and shows it when done.
    void Draw(vexal::NetworkGraph graph);
    // Shows a text instead of a drawing (drops a pending drawing).
    void ShowText(const QString& text);
    bool Busy() const { return worker_ != nullptr; }
    // The graph of the drawing on screen.
    const vexal::NetworkGraph& Shown() const { return shown_; }

signals:
    void Drawn();  // a drawing (or the message why there is none) is on screen

private:
    void StartNext();

    NetworkDrawingView* view_;
    QThread* worker_ = nullptr;
    std::optional<vexal::NetworkGraph> pending_;
    vexal::NetworkGraph shown_;
};
