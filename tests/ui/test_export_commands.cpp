// The export commands of the main window: what the tree's selection chooses,
// the name offered, the file written and opened, and what a failure shows.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <unistd.h>
#include <zip.h>

#include "export/docx_writer.h"
#include "print/export_commands.h"
#include "project/project.h"
#include "project/vxl_file.h"
#include "ui_test_support.h"
#include "workspace/commands.h"
#include "workspace/dorun_view.h"
#include "workspace/main_frame.h"
#include "workspace/project_tree_ctrl.h"

namespace {

bool Enabled(CMainFrame& f, int command) {
    f.UpdateCommandUI();
    return f.Action(command)->isEnabled();
}

// Fills cells from column 1 in the order given, so Row(3, {"a", "b"}) is row 3 with "a" in cell 1
// and "b" in cell 2.
vexal::SegmentRow Row(int number, std::initializer_list<const char*> cells) {
    vexal::SegmentRow r;
    r.row = number;
    int c = 1;
    for (const char* t : cells) r.cells.Set(static_cast<size_t>(c++), t);
    return r;
}

// A saved project: one raw system, three results and a print copy.
QString WriteProject(const QString& folder) {
    std::vector<std::unique_ptr<vexal::CManageData>> systems;
    // Creates data of the code, sets its name and rows and appends it, so the systems are saved in
    // the order of the add calls.
    auto add = [&](int code, const char* name, std::vector<vexal::SegmentRow> rows) {
        auto d = vexal::CreateData(code);
        d->m_strSystemName = name;
        d->Rows() = std::move(rows);
        systems.push_back(std::move(d));
    };
    add(141, "一号楼给水", {Row(1, {"1", "2", "2.5"})});
    add(142, "给水-一号楼给水", {Row(1, {"1", "2", "2.50", "0.47"}), Row(3, {"2", "3", "7.50", "0.82"})});
    add(202, "污水-一号楼污水", {Row(1, {"A", "B", "1.5"})});
    add(402, "自喷-车库", {Row(2, {"1", "2"})});
    add(146, "给水-一号楼给水", {Row(1, {"1", "2"})});
    // SaveVxlFile is given plain pointers while systems keeps ownership until the function
    // returns.
    std::vector<const vexal::CManageData*> view;
    for (const auto& s : systems) view.push_back(s.get());
    const QString path = folder + QStringLiteral("/办公楼.vxl");
    std::string error;
    // A failed save only warns; the path is returned anyway and the caller's OpenFile check
    // catches it.
    if (!vexal::SaveVxlFile(path.toStdString(), view, error)) qWarning("%s", error.c_str());
    return path;
}

// An unreadable file yields an empty array, so the comparisons fail instead of the test stopping.
QByteArray Slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The document part of a written package, read back with libzip.
std::string DocumentXml(const QString& path) {
    const QByteArray bytes = Slurp(path);
    zip_error_t ze;
    zip_error_init(&ze);
    // The buffer source is made with a zero freep flag, so libzip does not free the bytes; they
    // belong to the local array, which outlives the archive.
    zip_source_t* src = zip_source_buffer_create(bytes.constData(), size_t(bytes.size()), 0, &ze);
    zip_t* archive = src ? zip_open_from_source(src, ZIP_RDONLY, &ze) : nullptr;
    // If the open fails the source still belongs to the caller and is freed here; on success the
    // archive owns it and zip_discard frees both.
    if (!archive) {
        if (src) zip_source_free(src);
        return {};
    }
    std::string text;
    zip_stat_t st;
    if (zip_stat(archive, "word/document.xml", 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(archive, "word/document.xml", 0)) {
            text.resize(size_t(st.size));
            // A short read clears the text, so a damaged part reads as empty.
            if (zip_fread(f, text.data(), text.size()) != zip_int64_t(text.size())) text.clear();
            zip_fclose(f);
        }
    }
    zip_discard(archive);
    return text;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // The search restarts one character after each match, so overlapping matches count: "aa"
    // occurs twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Replaces the program's document opener with one that records each path and returns answer; the
// destructor removes it, so no later test calls into a destroyed object.
class RecordingOpener {
public:
    RecordingOpener() {
        SetDocumentOpener([this](const QString& p) {
            opened.push_back(p);
            return answer;
        });
    }
    ~RecordingOpener() { SetDocumentOpener(nullptr); }
    std::vector<QString> opened;
    // Set to false to act as if no application could open the written file.
    bool answer = true;
};

// A main window on the saved project, with recorded prompts and opener.
struct Session {
    // The constructor body runs after every member exists, so the prompt and opener recorders are
    // in place before the project is opened; members are destroyed in reverse order, closing the
    // frame before the temporary folder goes.
    Session() {
        f.show();
        opened = f.OpenFile(WriteProject(dir.path()));
    }
    RecordingPrompts prompts;
    RecordingOpener opener;
    QTemporaryDir dir;
    CMainFrame f;
    bool opened = false;
};

// Command states are refreshed right after the selection changes, so the actions read afterwards
// match it.
void Select(CMainFrame& f, QTreeWidgetItem* item) {
    f.TreePane().Tree().setCurrentItem(item);
    f.UpdateCommandUI();
}

}  // namespace

class TestExportCommands : public QObject {
    Q_OBJECT
private slots:
    void init() { TemporarySettings::Clear(); }

    void EnabledByTheSelectionRule() {
        RecordingPrompts prompts;
        QTemporaryDir dir;
        CMainFrame f;
        f.show();
        // With no project open, both export commands are off; the results category turns them on
        // and the raw category turns them off again.
        QVERIFY(!Enabled(f, vexal::cmd::ExportWord));
        QVERIFY(!Enabled(f, kExportExcelCommand));
        QVERIFY(f.OpenFile(WriteProject(dir.path())));
        Select(f, f.TreePane().CategoryItem(vexal::TreeItemKind::CategoryResults));
        QVERIFY(Enabled(f, vexal::cmd::ExportWord));
        QVERIFY(Enabled(f, kExportExcelCommand));
        Select(f, f.TreePane().CategoryItem(vexal::TreeItemKind::CategoryRaw));
        QVERIFY(!Enabled(f, vexal::cmd::ExportWord));
        QVERIFY(!Enabled(f, kExportExcelCommand));
        QCOMPARE(f.Action(kExportExcelCommand)->text(), QStringLiteral("导出到Excel"));
    }

    void ResultsGoIntoOneDocumentWhichIsOpened() {
        Session s;
        QVERIFY(s.opened);
        // std::tie yields references, so the structured bindings act on the session's own members.
        auto [prompts, opener, dir, f] = std::tie(s.prompts, s.opener, s.dir, s.f);
        Select(f, f.TreePane().CategoryItem(vexal::TreeItemKind::CategoryResults));
        const QString target = dir.filePath(QStringLiteral("结果.docx"));
        prompts.fileNames = {target};
        f.Action(vexal::cmd::ExportWord)->trigger();
        // The name offered is the project file's name with the new suffix, in the project's
        // folder.
        QCOMPARE(prompts.defaultNames.back(), dir.filePath(QStringLiteral("办公楼.docx")));
        QCOMPARE(prompts.suffixes.back(), QStringLiteral("docx"));
        QVERIFY(prompts.messages.empty());
        QCOMPARE(opener.opened, std::vector<QString>{target});
        QCOMPARE(f.statusBar()->currentMessage(), QStringLiteral("已导出到 ") + target);
        const std::string xml = DocumentXml(target);
        // The three result names must appear in project order, and the document holds exactly
        // three tables, so neither the raw system nor the print copy is exported.
        const size_t a = xml.find("给水-一号楼给水"), b = xml.find("污水-一号楼污水"), c = xml.find("自喷-车库");
        QVERIFY(a != std::string::npos && b != std::string::npos && c != std::string::npos);
        QVERIFY(a < b && b < c);
        QCOMPARE(Count(xml, "<w:tbl>"), 3);  // the results alone

        // The spreadsheet of the same choice.
        const QString sheet = dir.filePath(QStringLiteral("结果.xlsx"));
        prompts.fileNames = {sheet};
        f.Action(kExportExcelCommand)->trigger();
        QCOMPARE(prompts.defaultNames.back(), dir.filePath(QStringLiteral("办公楼.xlsx")));
        QVERIFY(Slurp(sheet).startsWith("PK"));
        QCOMPARE(opener.opened.back(), sheet);
        QCOMPARE(f.statusBar()->currentMessage(), QStringLiteral("已导出到 ") + sheet);
        QVERIFY(prompts.messages.empty());

        // Cancelled: nothing written, nothing opened.
        prompts.fileNames.clear();
        f.Action(vexal::cmd::ExportWord)->trigger();
        QCOMPARE(opener.opened.size(), size_t{2});
    }

    void TheCurrentSystemAsItsTreeLabelNamesIt() {
        Session s;
        QVERIFY(s.opened);
        auto [prompts, opener, dir, f] = std::tie(s.prompts, s.opener, s.dir, s.f);
        // The first node is the raw system, saved first by WriteProject.
        const int raw = f.Project().Nodes()[0]->id;
        QTreeWidgetItem* item = f.TreePane().ItemOf(raw);
        Select(f, item);
        {
            // Tree signals are blocked while the label changes, so the export can learn the new
            // name only by reading the tree label.
            QSignalBlocker quiet(&f.TreePane().Tree());
            item->setText(0, QStringLiteral("二号楼给水"));
        }
        QVERIFY(Enabled(f, vexal::cmd::ExportWord));
        const QString target = dir.filePath(QStringLiteral("one.docx"));
        prompts.fileNames = {target};
        f.Action(vexal::cmd::ExportWord)->trigger();
        const std::string xml = DocumentXml(target);
        QVERIFY(xml.find("二号楼给水") != std::string::npos);
        // A single table means only the current system was written.
        QCOMPARE(Count(xml, "<w:tbl>"), 1);  // the current system alone
        QVERIFY(xml.find("污水") == std::string::npos);
    }

    void AFailedWriteShowsTheMessageAndLeavesNoFile() {
        Session s;
        QVERIFY(s.opened);
        auto [prompts, opener, dir, f] = std::tie(s.prompts, s.opener, s.dir, s.f);
        Select(f, f.TreePane().CategoryItem(vexal::TreeItemKind::CategoryPrint));
        // The folder contents are listed first to prove that a failed export leaves nothing
        // behind.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        prompts.fileNames = {dir.filePath(QStringLiteral("missing/x.docx"))};
        f.Action(vexal::cmd::ExportWord)->trigger();
        QCOMPARE(prompts.messages.size(), size_t{1});
        QCOMPARE(prompts.messages.back().caption, QStringLiteral("错误"));
        QCOMPARE(prompts.LastText(), QStringLiteral("文件写入失败!文件夹不存在!"));
        QVERIFY(opener.opened.empty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

        // Skipped when running as root, since root writes into a folder whatever its permissions.
        if (::geteuid() != 0) {
            // A folder that cannot be written.
            const QString locked = dir.filePath(QStringLiteral("locked"));
            QVERIFY(QDir().mkdir(locked));
            // Owner may read and enter but not write, so creating the file fails.
            QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            prompts.fileNames = {locked + QStringLiteral("/x.xlsx")};
            f.Action(kExportExcelCommand)->trigger();
            QCOMPARE(prompts.LastText(), QStringLiteral("文件写入失败!没有写入权限!"));
            // Write permission comes back so the folder can be listed and the temporary folder
            // removed.
            QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QVERIFY(QDir(locked).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        }
        // A read-only file is kept as it was, whoever runs the program.
        const QString kept = dir.filePath(QStringLiteral("kept.docx"));
        {
            QFile old(kept);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        QFile::setPermissions(kept, QFileDevice::ReadOwner);
        prompts.fileNames = {kept};
        f.Action(vexal::cmd::ExportWord)->trigger();
        QCOMPARE(prompts.LastText(), QStringLiteral("文件写入失败!文件是只读的!"));
        QCOMPARE(Slurp(kept), QByteArray("old"));
        QVERIFY(opener.opened.empty());
    }

    void NothingToOpenTheFileIsSaidAfterWriting() {
        Session s;
        QVERIFY(s.opened);
        auto [prompts, opener, dir, f] = std::tie(s.prompts, s.opener, s.dir, s.f);
        // The opener reports failure: the file is still written, and only afterwards is the
        // message about the missing application shown, for Word and Excel alike.
        opener.answer = false;
        Select(f, f.TreePane().CategoryItem(vexal::TreeItemKind::CategoryResults));
        const QString target = dir.filePath(QStringLiteral("r.docx"));
        prompts.fileNames = {target};
        f.Action(vexal::cmd::ExportWord)->trigger();
        QVERIFY(QFileInfo::exists(target));
        QCOMPARE(prompts.LastText(), QStringLiteral("建立 Word.Application COM 应用失败."));
        prompts.fileNames = {dir.filePath(QStringLiteral("r.xlsx"))};
        f.Action(kExportExcelCommand)->trigger();
        QCOMPARE(prompts.LastText(), QString::fromUtf8(kMsgNoExcelApplication));
    }
};

VEXAL_UI_TEST_MAIN(TestExportCommands)
#include "test_export_commands.moc"
