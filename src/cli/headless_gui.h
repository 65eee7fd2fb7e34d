#pragma once
// Qt Gui without a display, for the commands that draw with Qt's painter.
#include <QGuiApplication>
#include <memory>

namespace vexal::cli {

// The application object drawing needs (fonts, PDF writer), on the offscreen
// platform unless one is chosen; keep it alive while drawing.
std::unique_ptr<QGuiApplication> StartHeadlessGui();

}  // namespace vexal::cli
