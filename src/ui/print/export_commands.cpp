/*
 * Runs the Word and Excel export commands. It takes the systems chosen from the tree's selection,
 * and for a single raw system first takes the form's current values. It names each system as its
 * tree item shows it and converts them to export systems. It then asks for a path and writes the
 * file with the printed report's page decoration. The written file is handed to g_opener when
 * SetDocumentOpener installed one, otherwise to the desktop.
 */
#include "print/export_commands.h"

#include <QDate>
#include <QDesktopServices>
#include <QTreeWidgetItem>
#include <QUrl>

#include "app/prompts.h"
#include "export/docx_writer.h"
#include "export/export_model.h"
#include "export/xlsx_writer.h"
#include "print/report_painter.h"
#include "project/project.h"
#include "workspace/dorun_view.h"

namespace {

DocumentOpener g_opener;

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool Open(const QString& path) {
    // An empty function object, including one set from nullptr, tests false, so the desktop opener
    // is used.
    if (g_opener) return g_opener(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

struct FormatInfo {
    const char* suffix;
    const char* filter;
    const char* noApplication;
};

FormatInfo InfoOf(ExportFormat format) {
    // Any format other than Word gets the xlsx suffix, filter and message.
    return format == ExportFormat::Word
               ? FormatInfo{"docx", "Word文档(*.docx)", kMsgNoWordApplication}
               : FormatInfo{"xlsx", "Excel工作簿(*.xlsx)", kMsgNoExcelApplication};
}

}  // namespace

void SetDocumentOpener(DocumentOpener opener) { g_opener = std::move(opener); }

QString ExportDocument(QWidget* parent, vexal::Project& project, const vexal::PageSettings& settings,
                       const CDorunView& tree, ExportFormat format) {
    const std::vector<vexal::SystemNode*> chosen = vexal::ChooseExportSystems(project, tree.Selection());
    if (chosen.empty()) return {};  // the command is disabled then
    // A raw system is exported as the form and grid show it now.
    if (chosen.size() == 1 && vexal::Project::PlaceOf(chosen[0]->Code()) == vexal::Place::RawFolder &&
        project.takeFromForm)
        project.takeFromForm(*chosen[0]->data);
    std::vector<vexal::ExportSystem> systems;
    for (vexal::SystemNode* node : chosen) {
        // The tree item's caption overwrites the stored system name before conversion, so the file
        // names systems as the tree does.
        if (QTreeWidgetItem* item = tree.ItemOf(node->id)) node->data->m_strSystemName = item->text(0).toStdString();
        systems.push_back(vexal::MakeExportSystem(*node->data));
    }

    const FormatInfo info = InfoOf(format);
    const QString suffix = QString::fromLatin1(info.suffix);
    const QString path = Prompts().SaveFileName(
        parent, QString::fromUtf8(info.filter),
        Q(vexal::ExportFileName(project.Path(), "." + std::string(info.suffix))), suffix);
    // A cancelled dialog returns empty, and nothing is written.
    if (path.isEmpty()) return {};
    const std::string target = path.toStdString();
    std::string error;
    // The pages carry the printed report's header and footer.
    const vexal::PageDecor decor = vexal::print::MakePageDecor(settings, project.Path(), QDate::currentDate());
    const bool written = format == ExportFormat::Word
                             ? vexal::WriteDocxFile(target, systems, settings, decor, error)
                             : vexal::WriteXlsxFile(target, systems, settings, decor, error);
    if (!written) {
        Prompts().Error(parent, Q(error));
        return {};
    }
    // A file no application could open is still written, so its path is returned after the
    // message.
    if (!Open(path)) Prompts().AppMessage(parent, QString::fromUtf8(info.noApplication));
    return path;
}
