#pragma once
// Painting a drawing sheet (profiles, the network drawing as CAD gets it)
// with Qt: on screen, on report pages, and into PNG and PDF files.
#include <QRectF>
#include <string>

#include "drawing/drawing_sheet.h"

class QPainter;

namespace vexal::print {

// Paints `sheet` scaled to fit `target`, keeping its proportions, centred
// horizontally and at the top.
void PaintDrawingSheet(QPainter& painter, const DrawingSheet& sheet, const QRectF& target);

// The sheet as a PNG image (at `dpi`) or a one-page PDF at its paper size;
// false with a message. Needs a QGuiApplication.
bool RenderDrawingSheet(const DrawingSheet& sheet, const std::string& format, std::string& data, std::string& error,
                        int dpi = 150);

}  // namespace vexal::print
