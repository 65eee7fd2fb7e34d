// vexal-cli report: the print list of a project as a PDF, drawn by the same
// painter the desktop program prints with (A4, settings from "PageSet").
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>

#include "commands.h"
#include "headless_gui.h"
#include "print/page_settings_store.h"
#include "print/report_painter.h"
#include "project/project.h"

namespace vexal::cli {
namespace {

// Fine enough for hairlines and small text, and what the tests lay out with.
constexpr int kPdfResolution = 1200;

}  // namespace

int Report(const std::vector<std::string>& args) {
    std::string in, out;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o" && i + 1 < args.size()) {
            out = args[++i];
        } else if (in.empty() && !a.empty() && a[0] != '-') {
            in = a;
        } else {
            std::cerr << "report: unexpected argument \"" << a << "\"\n";
            return kExitUnusable;
        }
    }
    if (in.empty() || out.empty()) {
        std::cerr << "usage: vexal-cli report FILE.vxl -o OUT.pdf\n";
        return kExitUnusable;
    }
    Project project;
    if (!OpenProject(project, in)) return kExitUnusable;
    std::string error;

    print::ReportPainter painter(print::MakeReportJob(project, print::LoadPageSettings()));
    if (painter.Job().systems.empty()) {
        std::cerr << in << ": the print list is empty; nothing to print "
                     "(compute --print-results puts the results on it)\n";
        return kExitUnusable;
    }

    const auto app = StartHeadlessGui();

    // Written beside the target and renamed over it at the end, so a failed
    // report leaves no half-written PDF (and an older one intact).
    const QString target = QFileInfo(QString::fromStdString(out)).absoluteFilePath();
    QTemporaryFile temp(target + QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        std::cerr << out << ": cannot be written\n";
        return kExitUnusable;
    }
    temp.close();
    bool printed = false;
    int dpi = 0, width = 0, height = 0;
    {
        QPdfWriter writer(temp.fileName());
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        writer.setCreator(QStringLiteral("Vexal"));
        writer.setTitle(QFileInfo(QString::fromStdString(in)).completeBaseName());
        dpi = writer.logicalDpiY();
        width = writer.width();
        height = writer.height();
        printed = painter.Print(writer, error);
    }
    if (!printed) {
        std::cerr << in << ": " << error << "\n";
        return kExitFailed;
    }
    // A new file gets the usual permissions (the temporary one has 0600);
    // rename(2) then replaces an existing report in one step.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(temp.fileName()).constData(), 0666 & ~mask);
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(temp.fileName()).toStdString(),
                            QFile::encodeName(target).toStdString(), ec);
    if (ec) {
        std::cerr << out << ": cannot be written: " << ec.message() << "\n";
        return kExitUnusable;
    }
    temp.setAutoRemove(false);
    std::cout << out << ": " << painter.PageCount() << " pages, " << painter.Job().systems.size()
              << " systems (A4, " << dpi << " dpi, " << width << " x " << height << " pixels)\n";
    return kExitOk;
}

}  // namespace vexal::cli
