#pragma once
// Where the docks of the main window open and how they are remembered: the
// network drawing opens below the panes, beside the "检查全部" list, so the
// form and the grid keep their width; wherever the user moves, floats or
// sizes the docks is restored at the next start.
#include <QSet>

class QDockWidget;
class QMainWindow;

class DockPlacement {
public:
    // Adds the docks (hidden) in their opening places, then takes the places
    // the user left them in last time, when any are stored.
    DockPlacement(QMainWindow& frame, QDockWidget* drawing, QDockWidget* checks);
    // The first time `dock` is shown without a stored place: a third of the
    // window's height (a dock otherwise opens as small as its tool bar), and
    // the check list a third of the width beside the drawing.
    void GiveRoom(QDockWidget* dock);
    // Stores the docks' places (on closing the window).
    void Remember() const;

private:
    QMainWindow& frame_;
    QDockWidget* drawing_;
    QDockWidget* checks_;
    bool restored_ = false;
    QSet<QDockWidget*> sized_;
};

// The settings key of the stored places.
inline constexpr const char* kDockStateKey = "Window/DockState";
