/*
 * Draws a drawing sheet's layers of lines, circles and texts onto any painter, fitted into a
 * target rectangle, and renders one sheet to PNG or PDF bytes. PaintDrawingSheet scales the
 * sheet's bounds uniformly into the target, flips y so the sheet's maxY lies at the top, and draws
 * layer by layer in each layer's colour. RenderDrawingSheet sizes its image or page as the sheet's
 * paper size plus a margin on every side, then paints the sheet inside that margin.
 */
#include "print/sheet_painter.h"

#include "print/print_font.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>

namespace vexal::print {
namespace {

// Added on each side, so a rendered page is 2 * kMargin wider and taller than the sheet's paper
// size.
constexpr double kMargin = 10;  // paper mm around the sheet

QColor ColourOf(const SheetLayer& layer) {
    // PaperColour's value is split as 0xRRGGBB, e.g. 0xFF8000 gives (255, 128, 0).
    const unsigned rgb = PaperColour(layer.colour);
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

void PaintDrawingSheet(QPainter& painter, const DrawingSheet& sheet, const QRectF& target) {
    const SheetBounds b = BoundsOf(sheet);
    const double w = b.maxX - b.minX, h = b.maxY - b.minY;
    if (w <= 0 || h <= 0 || target.isEmpty()) return;
    // The smaller ratio keeps the whole sheet inside the target: a 200 x 100 sheet in a 400 x 400
    // target gets k = 2 and is drawn 400 x 200, centred across and aligned to the top.
    const double k = std::min(target.width() / w, target.height() / h);  // device units per sheet unit
    const double left = target.left() + (target.width() - w * k) / 2, top = target.top();
    // Sheet y grows upward, so a point's distance below maxY becomes its distance below the top.
    auto at = [&](const SheetPoint& p) { return QPointF(left + (p.x - b.minX) * k, top + (b.maxY - p.y) * k); };
    // Converts line weights given in paper millimetres to device units, so pens keep their paper
    // thickness at any scale.
    const double perMm = k / sheet.paperPerUnit;  // device units per paper mm
    // The Song face DXF readers get (宋体) or its stand-in here, whose glyphs
    // copy out of a PDF as the characters they show.
    const QFont base = PrintFont(QStringLiteral("宋体"), 10);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t li = 0; li < sheet.layers.size(); ++li) {
        const SheetLayer& layer = sheet.layers[li];
        const QColor colour = ColourOf(layer);
        // The 0.5 floor keeps very thin layers visible.
        QPen pen(colour, std::max(0.5, layer.weight * perMm));
        if (layer.dashed) pen.setStyle(Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Each layer scans every item, so later layers paint over earlier ones, and an item whose
        // layer index matches no layer is never drawn.
        const int here = static_cast<int>(li);
        for (const SheetLine& l : sheet.lines) {
            if (l.layer != here || l.points.size() < 2) continue;
            QPolygonF poly;
            for (const SheetPoint& p : l.points) poly << at(p);
            if (l.closed)
                painter.drawPolygon(poly);
            else
                painter.drawPolyline(poly);
        }
        for (const SheetCircle& c : sheet.circles) {
            if (c.layer != here) continue;
            // Set for each circle and reset before the texts, so a filled circle leaves no brush
            // behind.
            painter.setBrush(c.filled ? QBrush(colour) : QBrush(Qt::NoBrush));
            painter.drawEllipse(at(c.centre), c.radius * k, c.radius * k);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(colour);
        for (const SheetText& t : sheet.texts) {
            if (t.layer != here) continue;
            const double size = t.height * k;
            if (size < 0.5) continue;  // too small to read at this size
            QFont font = base;
            // Pixel size is 1.25 times the scaled text height, rounded: a scaled height of 8 gives
            // 10 px.
            font.setPixelSize(std::max(1, static_cast<int>(size * 1.25 + 0.5)));
            painter.setFont(font);
            const QString text = QString::fromStdString(t.text);
            const QFontMetricsF fm(font);
            const double tw = fm.horizontalAdvance(text);
            // Moves the text so the anchor point sits at its left end, its middle or its right
            // end.
            const double x = t.align == SheetAlign::Left ? 0 : t.align == SheetAlign::Centre ? -tw / 2 : -tw;
            painter.save();
            painter.translate(at(t.at));
            // Negated because y was flipped: counterclockwise in sheet units is clockwise for the
            // painter.
            painter.rotate(-t.angle);
            painter.drawText(QRectF(x, -fm.height() / 2, tw, fm.height()), Qt::AlignCenter | Qt::TextDontClip, text);
            painter.restore();
        }
    }
    painter.restore();
}

bool RenderDrawingSheet(const DrawingSheet& sheet, const std::string& format, std::string& data, std::string& error,
                        int dpi) {
    const SheetBounds b = BoundsOf(sheet);
    const double wMm = (b.maxX - b.minX) * sheet.paperPerUnit + 2 * kMargin;
    const double hMm = (b.maxY - b.minY) * sheet.paperPerUnit + 2 * kMargin;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == "png") {
        // Large sheets are drawn at a lower resolution rather than not at all.
        double perMm = dpi / 25.4;
        // Caps each side at 16000 px: a 2000 mm sheet at 300 dpi (about 11.8 px/mm) drops to 8
        // px/mm.
        const double most = 16000;
        perMm = std::min({perMm, most / wMm, most / hMm});
        QImage image(std::max(1, static_cast<int>(wMm * perMm)), std::max(1, static_cast<int>(hMm * perMm)),
                     QImage::Format_RGB32);
        if (image.isNull()) {
            error = "图像太大, 无法输出!";
            return false;
        }
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintDrawingSheet(painter, sheet,
                              QRectF(kMargin * perMm, kMargin * perMm, image.width() - 2 * kMargin * perMm,
                                     image.height() - 2 * kMargin * perMm));
        }
        if (!image.save(&buffer, "PNG")) {
            error = "无法输出 PNG 图像!";
            return false;
        }
    } else if (format == "pdf") {
        QPdfWriter writer(&buffer);
        // The page is exactly the sheet plus kMargin with no page margins, so the sheet lands
        // where the rectangle below says.
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(wMm, hMm), QPageSize::Millimeter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        writer.setCreator(QStringLiteral("Vexal"));
        writer.setTitle(QString::fromStdString(sheet.title));
        QPainter painter(&writer);
        const double perMm = writer.resolution() / 25.4;
        PaintDrawingSheet(painter, sheet,
                          QRectF(kMargin * perMm, kMargin * perMm, (wMm - 2 * kMargin) * perMm,
                                 (hMm - 2 * kMargin) * perMm));
        // Ending the painter finishes the PDF in the buffer before its bytes are copied out.
        painter.end();
    } else {
        error = "不支持的图形格式: " + format;
        return false;
    }
    data.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

}  // namespace vexal::print
