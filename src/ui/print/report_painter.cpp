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

// The lines of a text: only a line break written in it starts a new line, so
// a caption never breaks inside a word or a bracket.
QStringList TextLines(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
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
    for (const ReportSystem& s : printed_) extents.push_back(s.Extent(geometry_));
    layout_ = LayoutReport(geometry_, extents);
    decor_ = MakePageDecor(job_.settings, job_.projectPath, QDate::currentDate());
    font_ = PrintFont(QString::fromStdString(job_.settings.printFontName), geometry_.fh);
    // A rule of about 0.1 mm, whatever the resolution.
    penWidth_ = std::max(1, qRound(device.logicalDpiY() / 254.0));
    return layout_.error;
}

qreal ReportPainter::TextScale(const DrawOp& op, const QFontMetrics& fm) const {
    // A text wider than its cell (less the padding) or, with several lines,
    // taller than it is drawn smaller to fit rather than cut, written over its
    // neighbours or the grid row below: a report must show every digit. A
    // single line keeps its height (a CJK face has more leading than the font
    // height the page is laid out with) and is only narrowed.
    const QString text = QString::fromStdString(op.text);
    const int width = op.x2 - op.x1;
    const int room = width - 2 * std::min(CellPadding(geometry_), width / 8);
    if (room <= 0) return 1;
    if (op.singleLine) {
        const int advance = fm.horizontalAdvance(text);
        return advance > room ? qreal(room) / advance : 1;
    }
    const QStringList lines = TextLines(text);
    int widest = 1;
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    const int height = std::max(1, geometry_.fh) * static_cast<int>(lines.size());
    const int cell = op.y2 - op.y1;
    qreal k = height > cell && cell > 0 ? qreal(cell) / height : 1;
    return std::min(k, qreal(room) / widest);
}

double ReportPainter::TextPoints(const DrawOp& op, const QPaintDevice& device) const {
    const QFontMetrics fm(font_, &device);
    if (geometry_.yPerCM <= 0) return 0;
    return geometry_.fh * TextScale(op, fm) / geometry_.yPerCM * 72 / 2.54;
}

void ReportPainter::DrawText(QPainter& painter, const DrawOp& op) const {
    const QString text = QString::fromStdString(op.text);
    if (text.isEmpty()) return;
    const QRect rect(op.x1, op.y1, op.x2 - op.x1, op.y2 - op.y1);
    const int h = int(Horizontal(op.align));
    const QFontMetrics fm(font_, painter.device());
    const qreal k = TextScale(op, fm);
    const int flags = Qt::TextSingleLine | Qt::TextDontClip;
    if (op.singleLine) {
        const int v = int(op.vcenter ? Qt::AlignVCenter : Qt::AlignTop);
        if (k >= 1) {
            painter.drawText(rect, h | v | flags, text);
            return;
        }
        const int advance = fm.horizontalAdvance(text);
        painter.save();
        // Narrowed, it fills the room between the paddings whatever its alignment.
        painter.translate(rect.left() + (rect.width() - advance * k) / 2, 0);
        painter.scale(k, 1);
        painter.drawText(QRectF(0, rect.top(), advance, rect.height()), h | v | flags, text);
        painter.restore();
        return;
    }
    // Several lines (a caption), one font height apart as the layout counts
    // them, broken only where the text has a line break, drawn smaller the
    // same in both directions when needed.
    const QStringList lines = TextLines(text);
    const int pitch = std::max(1, geometry_.fh);
    const int height = pitch * static_cast<int>(lines.size());
    painter.save();
    painter.translate(rect.left(), rect.top());
    int top = 0;
    if (k < 1) {
        painter.scale(k, k);
        if (op.vcenter) top = qRound((rect.height() / k - height) / 2);
    } else if (op.vcenter) {
        top = (rect.height() - height) / 2;
    }
    const int width = qRound(rect.width() / k);
    for (const QString& line : lines) {
        painter.drawText(QRect(0, top, width, pitch), h | Qt::AlignVCenter | flags, line);
        top += pitch;
    }
    painter.restore();
}

void ReportPainter::PaintPage(QPainter& painter, int page) const {
    std::vector<DrawOp> decor, body;
    DrawReportDecor(geometry_, job_.settings, layout_, decor_, page, decor);
    DrawReportBody(geometry_, layout_, printed_, page, body);
    painter.save();
    // (0, 0) is the top-left corner of the printable area; the page header
    // lies above it.
    painter.translate(geometry_.left, geometry_.top);
    painter.setFont(font_);
    painter.setPen(QPen(Qt::black, penWidth_, Qt::SolidLine, Qt::SquareCap));
    painter.setBrush(Qt::NoBrush);
    painter.setBackgroundMode(Qt::TransparentMode);
    auto draw = [&](const std::vector<DrawOp>& ops) {
        for (const DrawOp& op : ops) {
            if (op.kind == DrawOp::Kind::Line)
                painter.drawLine(op.x1, op.y1, op.x2, op.y2);
            else
                DrawText(painter, op);
        }
    };
    draw(decor);
    if (PageIsTurned(layout_, page)) {
        // A turned page reads from the sheet's right-hand edge, as drawings
        // are bound; its header and footer stay with the sheet.
        painter.save();
        painter.translate(geometry_.pw, 0);
        painter.rotate(90);
        draw(body);
        painter.restore();
    } else {
        draw(body);
    }
    for (size_t i = 0; i < printed_.size() && i < layout_.systems.size(); ++i) {
        if (layout_.systems[i].drawing.page == page) PaintDrawing(painter, i);
        if (layout_.systems[i].profile.page == page) PaintProfile(painter, i);
    }
    painter.restore();
}

void ReportPainter::PaintDrawing(QPainter& painter, size_t system) const {
    // The title in the print font, the drawing below it, its texts as large
    // as the print font (DrawingFit), centred on the printable width.
    const ReportSystem& s = printed_[system];
    const FigurePlace& place = layout_.systems[system].drawing;
    const int titleHeight = DrawingTitleHeight(geometry_);
    painter.drawText(QRect(0, place.top, geometry_.pw, titleHeight), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromStdString(s.drawingTitle));
    const QRectF room(0, place.top + titleHeight, geometry_.pw, std::max(1, place.height - titleHeight));
    QFont small = font_;
    small.setPixelSize(int(kDrawingLabelPoints));  // layout points: Graphviz sized the labels for 9 points
    PaintNetworkDrawing(painter, s.graph, s.graphLayout, room, small);
}

void ReportPainter::PaintProfile(QPainter& painter, size_t system) const {
    const FigurePlace& place = layout_.systems[system].profile;
    PaintDrawingSheet(painter, printed_[system].profileSheet,
                      QRectF(0, place.top, geometry_.pw, std::max(1, place.height)));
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
