#include "print/report_commands.h"

#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPageLayout>
#include <QPrinter>
#include <QScreen>
#include <QTreeWidgetItem>

#include "app/prompts.h"
#include "print/report_painter.h"
#include "project/project.h"
#include "report/page_settings.h"
#include "report/page_texts.h"
#include "workspace/dorun_view.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

void CopyTreeLabelsToNames(vexal::Project& project, const CDorunView& tree) {
    for (const auto& node : project.Nodes()) {
        if (vexal::Project::PlaceOf(node->Code()) != vexal::Place::PrintList) continue;
        if (QTreeWidgetItem* item = tree.ItemOf(node->id))
            node->data->m_strSystemName = item->text(0).toStdString();
    }
}

bool PrintOn(vexal::print::ReportPainter& painter, QPrinter& printer, std::string& error) {
    int from = 0, to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    }
    return painter.Print(printer, error, from, to);
}

void PrintReport(QWidget* parent, vexal::Project& project, const vexal::PageSettings& settings,
                 const CDorunView& tree, ReportOutput output) {
    CopyTreeLabelsToNames(project, tree);
    vexal::print::ReportPainter painter(vexal::print::MakeReportJob(project, settings));
    if (painter.Job().systems.empty()) return;  // the commands are disabled then

    QPrinter printer(QPrinter::HighResolution);
    // One page setup: the preview's and the print dialog's own page setup
    // show the paper and margins of "页面设置", which the report is laid out by.
    const vexal::PageSettings& s = settings;
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(s.leftMargin * 10, s.upMargin * 10, s.rightMargin * 10,
                                                s.bottomMargin * 10),
                                      QPageLayout::Millimeter));
    // The margins are measured from the paper's edges.
    printer.setFullPage(true);
    const QString title = Q(vexal::PageHeaderText(project.Path()));
    printer.setDocName(title.isEmpty() ? QStringLiteral("Vexal") : title);
    std::string error = painter.Layout(printer);
    if (!error.empty()) {
        Prompts().Error(parent, Q(error));
        return;
    }

    if (output == ReportOutput::Preview) {
        QPrintPreviewDialog preview(&printer, parent);
        bool shown = false;  // one box, however often the preview repaints
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&](QPrinter* p) {
                             std::string e;
                             if (!PrintOn(painter, *p, e) && !shown) {
                                 shown = true;
                                 Prompts().Error(&preview, Q(e));
                             }
                         });
        // The pages are read at a useful size: the whole screen, as the
        // main window is (without a window manager "maximised" alone is
        // not enough).
        if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
            preview.setGeometry(screen->availableGeometry());
        preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
        preview.exec();
        return;
    }

    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, painter.PageCount());
    if (dialog.exec() != QDialog::Accepted) return;
    if (!PrintOn(painter, printer, error)) Prompts().Error(parent, Q(error));
}
