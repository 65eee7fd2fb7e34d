/*
 * Lays out one network graph at a time on a worker thread and shows the result in the view. Draw
 * keeps only the newest graph in pending_. StartNext moves that graph into storage shared by the
 * thread and by its finished handler. When the worker ends, the handler either starts the newer
 * pending graph or shows the layout (or its error text) and emits Drawn. ShowText drops any
 * pending graph and clears shown_, so Shown() is empty while a message is on screen.
 */
#include "drawing/network_drawing_pane.h"

#include <QToolBar>
#include <QVBoxLayout>

#include "drawing/network_drawing_view.h"
#include "drawing/network_layout.h"

NetworkDrawingPane::NetworkDrawingPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("networkDrawingPane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    view_ = new NetworkDrawingView(this);
    bar->addAction(QStringLiteral("放大"), view_, &NetworkDrawingView::ZoomIn);
    bar->addAction(QStringLiteral("缩小"), view_, &NetworkDrawingView::ZoomOut);
    bar->addAction(QStringLiteral("全图"), view_, &NetworkDrawingView::FitAll);
    layout->addWidget(bar);
    layout->addWidget(view_, 1);
}

NetworkDrawingPane::~NetworkDrawingPane() {
    // A layout still running finishes first; its result goes nowhere.
    if (worker_) {
        // wait() blocks until the layout call returns, because the thread object cannot be
        // destroyed while its thread runs.
        worker_->wait();
        delete worker_;
    }
}

void NetworkDrawingPane::Draw(vexal::NetworkGraph graph) {
    // A second Draw before the worker picks up the graph overwrites the first, so only the newest
    // graph is ever laid out next.
    pending_ = std::move(graph);
    if (!worker_) StartNext();
}

void NetworkDrawingPane::ShowText(const QString& text) {
    pending_.reset();
    shown_ = {};
    view_->ShowText(text);
    // While a worker runs, Drawn is not emitted here; it comes from that worker's finished
    // handler.
    if (!worker_) emit Drawn();
}

void NetworkDrawingPane::StartNext() {
    if (!pending_) return;
    // The graph, layout, error and result flag live in shared_ptrs captured by both lambdas, so
    // they outlive whichever of the thread and the handler finishes first.
    auto graph = std::make_shared<vexal::NetworkGraph>(std::move(*pending_));
    pending_.reset();
    auto layout = std::make_shared<vexal::NetworkLayout>();
    auto error = std::make_shared<std::string>();
    auto ok = std::make_shared<bool>(false);
    worker_ = QThread::create([graph, layout, error, ok] { *ok = vexal::LayoutNetworkGraph(*graph, *layout, *error); });
    // With `this` as context, the handler runs on the pane's thread, so it may touch view_ and
    // pending_ directly.
    connect(worker_, &QThread::finished, this, [this, graph, layout, error, ok] {
        worker_->deleteLater();
        worker_ = nullptr;
        if (pending_) {  // the grid changed meanwhile: this drawing is already old
            StartNext();
            return;
        }
        // shown_ is set even when the layout failed, so Shown() names the graph whose error text
        // is on screen.
        shown_ = *graph;
        if (*ok)
            view_->ShowDrawing(*graph, *layout);
        else
            view_->ShowText(QString::fromStdString(*error));
        emit Drawn();
    });
    worker_->setStackSize(64u << 20);  // Graphviz recurses along long runs
    worker_->start();
}
