// Printing from the main window: the commands follow the print list, the
// tree labels become the printed names, and the painter fills a QPrinter
// (here a PDF) page by page within the chosen range.
#include <QAction>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTimer>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

#include "print/report_commands.h"
#include "print/print_font.h"
#include "print/report_painter.h"
#include "project/project.h"
#include "report/print_layout.h"
#include "report/report_page.h"
#include "ui_test_support.h"
#include "workspace/commands.h"
#include "workspace/dorun_view.h"
#include "workspace/editor_panes.h"
#include "workspace/main_frame.h"
#include "workspace/project_tree_ctrl.h"

namespace {

bool Enabled(CMainFrame& f, int command) {
    f.UpdateCommandUI();
    return f.Action(command)->isEnabled();
}

// Pages of a PDF as Qt writes it: one "/Type /Page" object each.
int PdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = f.readAll();
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
               pdf.count("/Type /Page ") + pdf.count("/Type /Page>"));
}

// A raw system put on the print list; the copy gets `rows` stored rows.
// Returns the copy's id.
int PrintCopyWithRows(CMainFrame& f, int rows) {
    f.TreePane().OnAddSystem(141);
    f.TreePane().OnPrintSystem();
    vexal::CManageData& d = *f.Project().Nodes().back()->data;  // the copy
    d.Rows().clear();
    for (int r = 1; r <= rows; ++r) {
        vexal::SegmentRow row;
        row.row = r;
        row.cells.Set(1, std::to_string(r));
        row.cells.Set(2, std::to_string(r + 1));
        d.Rows().push_back(row);
    }
    return f.Project().Nodes().back()->id;
}

// Page 1 of the painter's report laid out on an A4 sheet at `dpi`, drawn
// into an image of the sheet; null when the layout failed.
QImage FirstPage(vexal::print::ReportPainter& painter, int dpi) {
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("page.pdf")));
    writer.setResolution(dpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    if (!painter.Layout(writer).empty()) return {};
    QImage page(writer.width(), writer.height(), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter p(&page);
    painter.PaintPage(p, 1);
    return page;
}

// The sample project with every raw system computed and every result on
// the print list, open in `f`; the number of results.
int OpenComputedSample(CMainFrame& f) {
    if (!f.OpenFile(QStringLiteral(VEXAL_SAMPLE_VXL))) return 0;
    vexal::Project& p = f.Project();
    std::vector<int> raw;
    for (const auto& node : p.Nodes())
        if (vexal::Project::PlaceOf(node->Code()) == vexal::Place::RawFolder) raw.push_back(node->id);
    int results = 0;
    for (int id : raw) {
        p.SetCurrent(id);
        std::string error;
        if (p.Compute(true, error)) ++results;
    }
    p.AddResultsToPrintList();
    f.TreePane().ShowCurrent();
    return results;
}

// The report of `f`'s print list laid out for an A4 printer as the print
// command sets it up, with these page settings.
struct LaidOutReport {
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<vexal::print::ReportPainter> painter;
};
LaidOutReport LayOut(CMainFrame& f, const vexal::PageSettings& s) {
    LaidOutReport r;
    r.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    r.printer->setOutputFormat(QPrinter::PdfFormat);
    r.printer->setPageSize(QPageSize(QPageSize::A4));
    r.printer->setFullPage(true);
    CopyTreeLabelsToNames(f.Project(), f.TreePane());
    r.painter = std::make_unique<vexal::print::ReportPainter>(vexal::print::MakeReportJob(f.Project(), s));
    if (!r.painter->Layout(*r.printer).empty()) r.painter.reset();
    return r;
}

}  // namespace

class TestReportPrint : public QObject {
    Q_OBJECT
private slots:
    void init() { TemporarySettings::Clear(); }

    void CommandsNeedAPrintList() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        QVERIFY(!Enabled(f, vexal::cmd::FilePrint));
        QVERIFY(!Enabled(f, vexal::cmd::FilePrintPreview));
        QCOMPARE(f.Action(vexal::cmd::FilePrint)->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        f.TreePane().OnAddSystem(141);
        QVERIFY(!Enabled(f, vexal::cmd::FilePrint));
        f.TreePane().OnPrintSystem();
        QVERIFY(Enabled(f, vexal::cmd::FilePrint));
        QVERIFY(Enabled(f, vexal::cmd::FilePrintPreview));
        f.Project().DeletePrintList();
        QVERIFY(!Enabled(f, vexal::cmd::FilePrint));
    }

    void TreeLabelsBecomeThePrintedNames() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        const int copy = PrintCopyWithRows(f, 2);
        QTreeWidgetItem* item = f.TreePane().ItemOf(copy);
        QVERIFY(item);
        {
            // A label the project has not heard of yet (an edit in progress).
            QSignalBlocker quiet(&f.TreePane().Tree());
            item->setText(0, QStringLiteral("一号楼给水"));
        }
        QCOMPARE(f.Project().Find(copy)->Name(), std::string("给水系统一"));
        CopyTreeLabelsToNames(f.Project(), f.TreePane());
        QCOMPARE(f.Project().Find(copy)->Name(), std::string("一号楼给水"));
        vexal::print::ReportJob job = vexal::print::MakeReportJob(f.Project(), f.Settings().page);
        QCOMPARE(job.systems.size(), size_t{1});
        bool named = false;
        for (const auto& line : job.systems[0].lines)
            for (const auto& item : line)
                named = named || item.text.find("一号楼给水") != std::string::npos;
        QVERIFY(named);
    }

    void PrinterPagesFollowTheLayoutAndTheRange() {
        RecordingPrompts prompts;
        QTemporaryDir dir;
        CMainFrame f;
        f.show();
        PrintCopyWithRows(f, 120);  // more rows than an A4 page holds
        vexal::print::ReportPainter painter(
            vexal::print::MakeReportJob(f.Project(), f.Settings().page));

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        printer.setOutputFileName(dir.filePath(QStringLiteral("all.pdf")));
        std::string error;
        QVERIFY(PrintOn(painter, printer, error));
        QCOMPARE(error, std::string());
        // The same count core lays out for this device.
        const vexal::PrintGeometry g = painter.Geometry();
        QCOMPARE(g.pw, printer.width() - g.left - g.right);
        std::vector<vexal::SystemExtent> extents{painter.Job().systems[0].Extent(g)};
        const int pages = vexal::LayoutReport(g, extents).pageCount;
        QVERIFY(pages >= 3);
        QCOMPARE(painter.PageCount(), pages);
        QCOMPARE(PdfPages(dir.filePath(QStringLiteral("all.pdf"))), pages);

        // Pages 2..3 chosen in the print dialog.
        printer.setOutputFileName(dir.filePath(QStringLiteral("range.pdf")));
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        QVERIFY(PrintOn(painter, printer, error));
        QCOMPARE(PdfPages(dir.filePath(QStringLiteral("range.pdf"))), 2);
    }

    void CellTextsStayInsideTheirCells() {
        // One system: a number far wider than its 1 cm column, and a caption
        // of three lines where the header has room for two and a bit.
        vexal::print::ReportJob job;
        vexal::ReportSystem sys;
        sys.lines = {{{"系统名称:宽", 0}}};
        sys.captions = {"A", "B", "一\n二\n三"};
        sys.columnCount = 4;
        vexal::SegmentRow row;
        row.row = 1;
        row.cells.Set(1, "123456789.123456789");
        sys.rows = {row};
        sys.lastRow = 1;
        job.systems = {sys};
        vexal::print::ReportPainter painter(job);
        const QImage page = FirstPage(painter, 300);
        QVERIFY(!page.isNull());
        const vexal::PrintGeometry& g = painter.Geometry();
        const auto pieces = vexal::PiecesOfPage(g, painter.Pages(), 1);
        QCOMPARE(pieces.size(), size_t{1});
        const int top = g.top + pieces[0].gridY;  // the grid's top line
        auto inked = [&](int x1, int y1, int x2, int y2) {
            for (int y = y1; y < y2; ++y)
                for (int x = x1; x < x2; ++x)
                    if (qGray(page.pixel(x, y)) < 128) return true;
            return false;
        };
        const int m = 3;  // keep off the grid lines
        const int row1 = top + 2 * g.rh;
        const std::vector<int> w = vexal::GridColumnWidths(g, painter.Job().systems[0]);
        const int x1 = g.left, x2 = x1 + w[0], x3 = x2 + w[1], x4 = x3 + w[2];
        // Column 1 holds the number; column 2 of that row stays blank.
        QVERIFY(inked(x1 + m, row1 + m, x2 - m, row1 + g.rh - m));
        QVERIFY(!inked(x2 + m, row1 + m, x3 - m, row1 + g.rh - m));
        // The caption's third line stays above row 1 of column 3.
        QVERIFY(inked(x3 + m, top + m, x4 - m, row1 - m));
        QVERIFY(!inked(x3 + m, row1 + m, x4 - m, row1 + g.rh - m));
    }

    // The cold-water heading at the default margins: no ink right of the
    // printable width, with the print font's real metrics.
    void HeadingStaysInsideTheRightMargin() {
        RecordingPrompts prompts;
        CMainFrame f;
        PrintCopyWithRows(f, 3);
        const vexal::PageSettings s = f.Settings().page;
        QCOMPARE(s.leftMargin, 3.2);
        vexal::print::ReportPainter painter(vexal::print::MakeReportJob(f.Project(), s));
        const QImage page = FirstPage(painter, 150);
        QVERIFY(!page.isNull());
        const vexal::PrintGeometry& g = painter.Geometry();
        int inkLeft = page.width(), inkRight = -1;
        for (int y = g.top; y < g.top + g.ph; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 160) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
        QVERIFY(inkRight > g.left + g.pw / 2);  // something was drawn across
        QVERIFY2(inkRight <= g.left + g.pw + 1,
                 qPrintable(QStringLiteral("ink %1 px past the margin").arg(inkRight - g.left - g.pw)));
        QVERIFY(inkLeft >= g.left - 1);
        // Every heading item was drawn.
        QVERIFY(painter.Pages().systems.size() == 1);
    }

    void PreviewOpensOnTheWholeScreen() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        PrintCopyWithRows(f, 3);
        bool seen = false;
        Qt::WindowStates state;
        QRect geometry;
        QMarginsF margins;
        QPageSize paper;
        QTimer::singleShot(300, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!preview) return;
            seen = true;
            state = preview->windowState();
            geometry = preview->geometry();
            margins = preview->printer()->pageLayout().margins(QPageLayout::Millimeter);
            paper = preview->printer()->pageLayout().pageSize();
            preview->reject();
        });
        QVERIFY(Enabled(f, vexal::cmd::FilePrintPreview));
        f.Action(vexal::cmd::FilePrintPreview)->trigger();
        QVERIFY(seen);
        QVERIFY(state & Qt::WindowMaximized);
        const QRect screen = f.screen()->availableGeometry();
        QVERIFY2(geometry.width() >= screen.width() * 9 / 10,
                 qPrintable(QStringLiteral("%1 wide").arg(geometry.width())));
        // Its own page setup shows what "页面设置" holds: A4, 2.5 / 3.2 cm margins.
        QCOMPARE(paper.id(), QPageSize::A4);
        QVERIFY2(std::abs(margins.left() - 32) < 0.1 && std::abs(margins.top() - 25) < 0.1 &&
                     std::abs(margins.right() - 32) < 0.1 && std::abs(margins.bottom() - 25) < 0.1,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(margins.left()).arg(margins.top()).arg(margins.right()).arg(margins.bottom())));
    }

    // The computed sample with its network drawings, or its profiles: each
    // figure follows its table and shares its page when the room left holds
    // it, so the report grows by far less than a page a figure.
    void FiguresShareThePagesOfTheirTables_data() {
        QTest::addColumn<bool>("profiles");
        QTest::newRow("网络图") << false;
        QTest::newRow("纵断面图或压力线") << true;
    }
    void FiguresShareThePagesOfTheirTables() {
        QFETCH(bool, profiles);
        RecordingPrompts prompts;
        CMainFrame f;
        QVERIFY(OpenComputedSample(f) >= 10);
        vexal::PageSettings s = f.Settings().page;
        const LaidOutReport plain = LayOut(f, s);
        (profiles ? s.drawProfiles : s.drawNetworks) = 1;
        const LaidOutReport drawn = LayOut(f, s);
        QVERIFY(plain.painter && drawn.painter);
        const auto place = profiles ? &vexal::SystemLayout::profile : &vexal::SystemLayout::drawing;
        const vexal::ReportLayout& layout = drawn.painter->Pages();
        int figures = 0, sharing = 0;
        for (const vexal::SystemLayout& sys : layout.systems) {
            const vexal::FigurePlace& fig = sys.*place;
            if (fig.page == 0) continue;
            ++figures;
            if (fig.page == sys.lastPage) ++sharing;
            else QCOMPARE(fig.top, 0);  // only a figure that does not fit moves on
        }
        QVERIFY(figures >= 5);
        QVERIFY2(sharing >= 1, "a figure that fits shares its table's page");
        const int before = plain.painter->PageCount(), after = drawn.painter->PageCount();
        QVERIFY2(after < before + figures && after < 2 * before,
                 qPrintable(QStringLiteral("%1 pages without figures, %2 with %3").arg(before).arg(after).arg(figures)));
        // The first figure is really painted where the layout puts it.
        const vexal::FigurePlace& first = layout.systems[0].*place;
        QVERIFY(first.page > 0);
        QImage page(drawn.printer->width() / 4, drawn.printer->height() / 4, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter p(&page);
            p.scale(0.25, 0.25);
            drawn.painter->PaintPage(p, first.page);
        }
        const vexal::PrintGeometry& g = drawn.painter->Geometry();
        const int top = (g.top + first.top) / 4, bottom = (g.top + first.top + first.height) / 4;
        int inked = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < page.width(); ++x) inked += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        QVERIFY2(inked > 50, qPrintable(QString::number(inked)));
    }

    // The storm-water result's grid cannot be printed upright with readable
    // captions and padded numbers: it gets a turned page of its own, where
    // every caption is drawn at 7 points or more and no number is squeezed.
    void WideTableGoesOnATurnedPage() {
        RecordingPrompts prompts;
        CMainFrame f;
        QVERIFY(OpenComputedSample(f) >= 10);
        const LaidOutReport r = LayOut(f, f.Settings().page);
        QVERIFY(r.painter);
        const vexal::ReportLayout& layout = r.painter->Pages();
        const auto& systems = r.painter->Job().systems;
        int storm = -1;
        for (size_t i = 0; i < systems.size(); ++i)
            for (const auto& caption : systems[i].captions)
                if (caption.find("暴雨强度") != std::string::npos) storm = int(i);
        QVERIFY(storm >= 0);
        const vexal::SystemLayout& sys = layout.systems[size_t(storm)];
        QVERIFY(sys.turned);
        QVERIFY(vexal::PageIsTurned(layout, sys.firstPage));
        // Alone on its page.
        QCOMPARE(vexal::PiecesOfPage(r.painter->Geometry(), layout, sys.firstPage).size(), size_t{1});
        std::vector<vexal::DrawOp> body;
        vexal::DrawReportBody(r.painter->Geometry(), layout, systems, sys.firstPage, body);
        int captions = 0, cells = 0;
        for (const vexal::DrawOp& op : body) {
            if (op.kind != vexal::DrawOp::Kind::Text) continue;
            const double points = r.painter->TextPoints(op, *r.printer);
            if (!op.singleLine) {
                ++captions;
                QVERIFY2(points >= 7.0, qPrintable(QStringLiteral("%1: %2 pt").arg(QString::fromStdString(op.text)).arg(points)));
            } else if (op.align == vexal::HAlign::Center) {
                ++cells;
                const double full = r.painter->Geometry().fh / r.painter->Geometry().yPerCM * 72 / 2.54;
                QVERIFY2(points >= full - 0.01, qPrintable(QString::fromStdString(op.text)));
            }
        }
        QVERIFY(captions >= 15);
        QVERIFY(cells >= 20);
        // Grids of a dozen columns or fewer stay upright.
        for (size_t i = 0; i < layout.systems.size(); ++i) {
            if (systems[i].columnCount <= 13) QVERIFY2(!layout.systems[i].turned, qPrintable(QString::number(i)));
        }
    }

    // 打印 (putting a system on the print list), printing and previewing
    // leave the tree on the system that was chosen.
    void TreeStaysOnThePrintedSystem() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        QVERIFY(OpenComputedSample(f) >= 10);
        // A result in the middle of "计算结果".
        int chosen = 0, n = 0;
        for (const auto& node : f.Project().Nodes())
            if (vexal::Project::PlaceOf(node->Code()) == vexal::Place::Results && ++n == 3) chosen = node->id;
        QVERIFY(chosen);
        QTreeWidgetItem* item = f.TreePane().ItemOf(chosen);
        f.TreePane().Tree().setCurrentItem(item);
        QCOMPARE(f.Project().CurrentId(), chosen);
        const size_t copies = f.TreePane().CategoryItem(vexal::TreeItemKind::CategoryPrint)->childCount();
        QVERIFY(Enabled(f, vexal::cmd::PrintSystem));
        f.Action(vexal::cmd::PrintSystem)->trigger();
        QCOMPARE(size_t(f.TreePane().CategoryItem(vexal::TreeItemKind::CategoryPrint)->childCount()), copies + 1);
        QCOMPARE(f.TreePane().Tree().currentItem(), item);
        QCOMPARE(f.Project().CurrentId(), chosen);
        QCOMPARE(f.Panes().ShownId(), chosen);
        for (int command : {vexal::cmd::FilePrintPreview, vexal::cmd::FilePrint}) {
            QTimer::singleShot(300, [&] {
                if (QWidget* w = QApplication::activeModalWidget()) {
                    if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
                }
            });
            f.Action(command)->trigger();
            QCOMPARE(f.TreePane().Tree().currentItem(), item);
            QCOMPARE(f.Project().CurrentId(), chosen);
        }
    }

    // "l/s" must not read "1/s": in the print font an l is a bare stem and a
    // 1 carries a flag, so their inked widths differ by far; the Chinese text
    // keeps the chosen face.
    void LitreIsNotAOne() {
        for (const char* name : {"宋体", "黑体", "楷体"}) {
            const QFont font = vexal::print::PrintFont(QString::fromUtf8(name), 200);
            const QFontMetrics fm(font);
            const int l = fm.boundingRect(QLatin1Char('l')).width();
            const int one = fm.boundingRect(QLatin1Char('1')).width();
            QVERIFY2(one > 2 * l, qPrintable(QStringLiteral("%1: l %2, 1 %3").arg(QString::fromUtf8(name)).arg(l).arg(one)));
            QCOMPARE(QFontInfo(QFont(font.families().last())).family(), vexal::print::ResolveFontFamily(QString::fromUtf8(name)));
        }
    }

    void LayoutErrorIsReported() {
        RecordingPrompts prompts;
        CMainFrame f;
        f.show();
        PrintCopyWithRows(f, 3);
        vexal::PageSettings s = f.Settings().page;
        // A4 less 10 cm margins leaves 9.7 cm: not the two header rows and one row of 4 cm.
        s.gridHeight = 4.0;
        s.upMargin = s.bottomMargin = 10.0;
        vexal::print::ReportPainter painter(vexal::print::MakeReportJob(f.Project(), s));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        QTemporaryDir dir;
        printer.setOutputFileName(dir.filePath(QStringLiteral("none.pdf")));
        std::string error;
        QVERIFY(!PrintOn(painter, printer, error));
        QCOMPARE(QString::fromStdString(error), QString::fromUtf8(vexal::kPageTooSmallMessage));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.pdf"))));
    }
};

VEXAL_UI_TEST_MAIN(TestReportPrint)
#include "test_report_print.moc"
