#pragma once
// Draws the report of a print list on any paged device (printer, preview,
// PDF): core lays the pages out and says what each one holds; this only
// turns that list of lines and texts into QPainter calls.
#include <QDate>
#include <QFont>
#include <string>
#include <vector>

#include "report/page_settings.h"
#include "report/print_layout.h"
#include "report/report_model.h"
#include "report/report_page.h"

class QFontMetrics;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QRect;
class QString;

namespace vexal {
class Project;
}

namespace vexal::print {

struct ReportJob {
    PageSettings settings;
    std::vector<ReportSystem> systems;  // the print list in list order
    std::string projectPath;            // header text and "文档时间"; empty while unsaved
};

// The systems of the project's print list as they stand (the caller copies
// the tree labels into the names first).
ReportJob MakeReportJob(const Project& project, const PageSettings& settings);

// The header text and the footer date; `today` is the day printing began.
PageDecor MakePageDecor(const PageSettings& s, const std::string& projectPath, const QDate& today);

class ReportPainter {
public:
    explicit ReportPainter(ReportJob job);

    // Lays the report out for the device's resolution and page (margins are
    // measured from the paper's edges, so the device covers the whole sheet).
    // Returns core's message when nothing can be printed.
    std::string Layout(QPagedPaintDevice& device);

    const ReportJob& Job() const { return job_; }
    const PrintGeometry& Geometry() const { return geometry_; }
    const ReportLayout& Pages() const { return layout_; }
    int PageCount() const { return layout_.error.empty() ? layout_.pageCount : 0; }

    // Draws page `page` (1-based) of the last layout; the painter is open on
    // the device that layout was made for.
    void PaintPage(QPainter& painter, int page) const;

    // The size in points a text of the last layout is drawn at on `device`:
    // the print font's, less where it is made smaller to fit its cell.
    double TextPoints(const DrawOp& op, const QPaintDevice& device) const;

    // Lays out and prints pages from..to (0 for all) on the device, one
    // device page each. False with the message when nothing was printed.
    bool Print(QPagedPaintDevice& device, std::string& error, int from = 0, int to = 0);

private:
    void DrawText(QPainter& painter, const DrawOp& op) const;
    qreal TextScale(const DrawOp& op, const QFontMetrics& fm) const;
    void PaintDrawing(QPainter& painter, size_t system) const;
    void PaintProfile(QPainter& painter, size_t system) const;

    ReportJob job_;
    std::vector<ReportSystem> printed_;  // the job's systems fitted to the last layout's page
    PrintGeometry geometry_;
    ReportLayout layout_;
    PageDecor decor_;
    QFont font_;
    int penWidth_ = 1;
};

}  // namespace vexal::print
