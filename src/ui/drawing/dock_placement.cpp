/*
 * Places the drawing and check docks side by side at the bottom of the main window and lays a
 * stored window state over that. GiveRoom sizes a dock only when no stored state was applied.
 */
#include "drawing/dock_placement.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QSettings>

#include "app/app_settings.h"

namespace {
QSettings Store() {
    return QSettings(QString::fromUtf8(vexal::kSettingsOrganisation),
                     QString::fromUtf8(vexal::kSettingsApplication));
}
// Bumped when the docks change, so an older stored layout is not applied.
constexpr int kDockStateVersion = 1;
}  // namespace

DockPlacement::DockPlacement(QMainWindow& frame, QDockWidget* drawing, QDockWidget* checks)
    : frame_(frame), drawing_(drawing), checks_(checks) {
    frame.addDockWidget(Qt::BottomDockWidgetArea, drawing);
    frame.addDockWidget(Qt::BottomDockWidgetArea, checks);
    frame.splitDockWidget(drawing, checks, Qt::Horizontal);
    drawing->hide();
    checks->hide();
    const QByteArray state = Store().value(QString::fromUtf8(kDockStateKey)).toByteArray();
    // restoreState rejects a state stored with another version; the opening layout then stays and
    // restored_ is false.
    restored_ = !state.isEmpty() && frame.restoreState(state, kDockStateVersion);
}

void DockPlacement::GiveRoom(QDockWidget* dock) {
    // Each dock is sized at most once per run, and never while floating.
    if (restored_ || dock->isFloating() || sized_.contains(dock)) return;
    sized_.insert(dock);
    if (frame_.dockWidgetArea(dock) != Qt::BottomDockWidgetArea) {
        // Outside the bottom area a dock gets two fifths of the width, e.g. 400 of 1000 pixels.
        frame_.resizeDocks({dock}, {frame_.width() * 2 / 5}, Qt::Horizontal);
        return;
    }
    frame_.resizeDocks({dock}, {frame_.height() / 3}, Qt::Vertical);
    // Beside the drawing the list takes a third of the width.
    if (dock == checks_ && drawing_->isVisible())
        frame_.resizeDocks({drawing_, checks_}, {frame_.width() * 2 / 3, frame_.width() / 3}, Qt::Horizontal);
}

void DockPlacement::Remember() const {
    Store().setValue(QString::fromUtf8(kDockStateKey), frame_.saveState(kDockStateVersion));
}
