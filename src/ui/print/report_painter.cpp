#include "print/report_painter.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "print/network_drawing_painter.h"
#include "print/sheet_painter.h"
#include "print/print_font.h"
#include "project/project.h"
#include "report/page_texts.h"

namespace vexal::print {
namespace {

Qt::Alignment Horizontal(HAlign a) {
    switch (a) {
        case HAlign::Left: return Qt::AlignLeft;
        case HAlign::Center: return Qt::AlignHCenter;
        case HAlign::Right: return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// Units a caption may be broken between: every Chinese character, and each
// run of ASCII letters, digits and signs as a whole ("(L/s)" stays together).
QStringList BreakUnits(const QString& paragraph) {
    QStringList units;
    QString word;
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        const QChar c = paragraph[i];
        if (c.unicode() < 0x80 && !c.isSpace()) {
            word += c;
            continue;
        }
        if (!word.isEmpty()) units << std::exchange(word, QString());
        // A character beyond the BMP is two UTF-16 units and one unit here.
        const bool pair = c.isHighSurrogate() && i + 1 < paragraph.size();
        units << paragraph.mid(i, pair ? 2 : 1);
        if (pair) ++i;
    }
    if (!word.isEmpty()) units << word;
    return units;
}

// The lines of a text: a line break starts a new line, a line wider than
// `width` wraps between units.
QStringList WrapLines(const QString& text, const QFontMetrics& fm, int width) {
    QStringList lines;
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& paragraph : t.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& unit : BreakUnits(paragraph)) {
            if (line.isEmpty() || fm.horizontalAdvance(line + unit) <= width) {
                line += unit;
                continue;
            }
            lines << line.trimmed();
            line = unit.trimmed();
        }
        lines << line;
    }
    return lines;
}

}  // namespace

ReportJob MakeReportJob(const Project& project, const PageSettings& settings) {
    ReportJob job;
    job.settings = settings;
    job.projectPath = project.Path();
    for (const auto& node : project.Nodes())
        if (Project::PlaceOf(node->Code()) == Place::PrintList)
            job.systems.push_back(MakeReportSystem(*node->data, settings.drawNetworks != 0, settings.drawProfiles != 0,
                                                   project.Path().substr(project.Path().rfind('/') + 1)));
    return job;
}

PageDecor MakePageDecor(const PageSettings& s, const std::string& projectPath, const QDate& today) {
    PageDecor decor;
    decor.headerText = PageHeaderText(projectPath);
    std::optional<CalendarDate> fileDate;
    if (!projectPath.empty()) {
        const QFileInfo info(QString::fromStdString(projectPath));
        if (info.exists()) {
            const QDate d = info.lastModified().date();
            fileDate = CalendarDate{d.year(), d.month(), d.day()};
        }
    }
    decor.dateText = FooterDateText(
        FooterDate(s.timeIndex, CalendarDate{today.year(), today.month(), today.day()}, fileDate));
    return decor;
}

ReportPainter::ReportPainter(ReportJob job) : job_(std::move(job)) {}

std::string ReportPainter::Layout(QPagedPaintDevice& device) {
    geometry_ = ComputeGeometry(job_.settings, device.logicalDpiX(), device.logicalDpiY(),
                                device.width(), device.height());
    printed_ = FitPrintedHeadings(geometry_, job_.systems);
    std::vector<SystemExtent> extents;
    for (const ReportSystem& s : printed_) extents.push_back(s.Extent());
    layout_ = LayoutReport(geometry_, extents);
    drawings_.assign(printed_.size(), {});
    for (size_t i = 0; i < printed_.size(); ++i) {
        std::string error;
        if (printed_[i].drawing && !LayoutNetworkGraph(printed_[i].graph, drawings_[i], error)) drawings_[i] = {};
    }
    decor_ = MakePageDecor(job_.settings, job_.projectPath, QDate::currentDate());
    font_ = PrintFont(QString::fromStdString(job_.settings.printFontName), geometry_.fh);
    // A rule of about 0.1 mm, whatever the resolution.
    penWidth_ = std::max(1, qRound(device.logicalDpiY() / 254.0));
    return layout_.error;
}

void ReportPainter::DrawLine(QPainter& painter, const QRect& rect, int flags,
                             const QString& text) const {
    // A text wider than its cell is narrowed to fit rather than cut or
    // written over its neighbours: a report must show every digit. The
    // height never cuts (a CJK face has more leading than the font height the
    // page is laid out with).
    const QFontMetrics fm(font_, painter.device());
    const int pad = std::max(penWidth_, rect.width() / 40);
    const int room = rect.width() - 2 * pad;
    const int advance = fm.horizontalAdvance(text);
    flags |= Qt::TextSingleLine | Qt::TextDontClip;
    if (room <= 0 || advance <= room) {
        painter.drawText(rect, flags, text);
        return;
    }
    const qreal sx = qreal(room) / advance;
    painter.save();
    painter.translate(rect.left() + pad, 0);
    painter.scale(sx, 1);
    painter.drawText(QRectF(0, rect.top(), advance, rect.height()), flags, text);
    painter.restore();
}

void ReportPainter::DrawText(QPainter& painter, const DrawOp& op) const {
    const QString text = QString::fromStdString(op.text);
    if (text.isEmpty()) return;
    const QRect rect(op.x1, op.y1, op.x2 - op.x1, op.y2 - op.y1);
    const int h = int(Horizontal(op.align));
    if (op.singleLine) {
        DrawLine(painter, rect, h | int(op.vcenter ? Qt::AlignVCenter : Qt::AlignTop), text);
        return;
    }
    // Several lines, one font height apart as the layout counts them.
    const QFontMetrics fm(font_, painter.device());
    const QStringList lines = WrapLines(text, fm, rect.width());
    const int pitch = std::max(1, geometry_.fh);
    const int height = pitch * static_cast<int>(lines.size());
    painter.save();
    painter.translate(rect.left(), rect.top());
    int width = rect.width();
    int top = 0;
    if (height > rect.height() && rect.height() > 0) {
        // More lines than the cell holds (a three-line caption): the block
        // is made smaller rather than run into the grid row below.
        const qreal k = qreal(rect.height()) / height;
        painter.scale(k, k);
        width = qRound(rect.width() / k);
    } else if (op.vcenter) {
        top = (rect.height() - height) / 2;
    }
    for (const QString& line : lines) {
        DrawLine(painter, QRect(0, top, width, pitch), h | int(Qt::AlignVCenter), line);
        top += pitch;
    }
    painter.restore();
}

void ReportPainter::PaintPage(QPainter& painter, int page) const {
    const std::vector<DrawOp> ops =
        DrawReportPage(geometry_, job_.settings, layout_, printed_, decor_, page);
    painter.save();
    // (0, 0) is the top-left corner of the printable area; the page header
    // lies above it.
    painter.translate(geometry_.left, geometry_.top);
    painter.setFont(font_);
    painter.setPen(QPen(Qt::black, penWidth_, Qt::SolidLine, Qt::SquareCap));
    painter.setBrush(Qt::NoBrush);
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::Kind::Line)
            painter.drawLine(op.x1, op.y1, op.x2, op.y2);
        else
            DrawText(painter, op);
    }
    for (size_t i = 0; i < printed_.size() && i < layout_.systems.size(); ++i)
        if (layout_.systems[i].drawingPage == page) PaintDrawingPage(painter, i);
        else if (layout_.systems[i].profilePage == page)
            PaintProfilePage(painter, i);
    painter.restore();
}

void ReportPainter::PaintDrawingPage(QPainter& painter, size_t system) const {
    // The title in the print font, the drawing below it in the rest of the
    // printable area, its texts as large as a grid row's relative to it.
    const ReportSystem& s = printed_[system];
    const int titleHeight = 2 * std::max(1, geometry_.fh);
    painter.drawText(QRect(0, 0, geometry_.pw, titleHeight), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(s.drawingTitle));
    const QRectF room(0, titleHeight, geometry_.pw, std::max(1, geometry_.ph - titleHeight));
    QFont small = font_;
    small.setPixelSize(9);  // layout points: Graphviz sized the labels for 9 points
    PaintNetworkDrawing(painter, s.graph, drawings_[system], room, small);
}

void ReportPainter::PaintProfilePage(QPainter& painter, size_t system) const {
    // A profile runs along the path: on an upright page it is turned to read
    // from the page's right-hand edge, as drawings are bound.
    const DrawingSheet& sheet = printed_[system].profileSheet;
    const SheetBounds b = BoundsOf(sheet);
    if (b.maxX - b.minX > b.maxY - b.minY && geometry_.ph > geometry_.pw) {
        painter.save();
        painter.translate(geometry_.pw, 0);
        painter.rotate(90);
        PaintDrawingSheet(painter, sheet, QRectF(0, 0, geometry_.ph, geometry_.pw));
        painter.restore();
    } else {
        PaintDrawingSheet(painter, sheet, QRectF(0, 0, geometry_.pw, geometry_.ph));
    }
}

bool ReportPainter::Print(QPagedPaintDevice& device, std::string& error, int from, int to) {
    error = Layout(device);
    if (!error.empty()) return false;
    const int count = PageCount();
    if (count <= 0) {
        error = "打印列表中没有系统。";
        return false;
    }
    int first = from > 0 ? std::min(from, count) : 1;
    int last = to > 0 ? std::min(to, count) : count;
    if (first > last) std::swap(first, last);
    QPainter painter;
    if (!painter.begin(&device)) {
        error = "无法开始打印: 打印设备或输出文件不能使用。";
        return false;
    }
    for (int page = first; page <= last; ++page) {
        if (page > first) device.newPage();
        PaintPage(painter, page);
    }
    if (!painter.end()) {
        error = "打印没有完成: 打印设备或输出文件写入失败。";
        return false;
    }
    return true;
}

}  // namespace vexal::print
