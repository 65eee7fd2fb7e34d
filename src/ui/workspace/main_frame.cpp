/*
 * Builds the main window and routes its commands. The constructor loads the settings, creates
 * EditorPanes and hooks the project's takeFromForm to it. It then builds the actions, one QAction
 * per command id kept in actions_, followed by the menus and tool bars that reuse them, the status
 * bar and the panes. The left pane is CDorunView; the right splitter holds the family form pane
 * above the segment grid. Each action's trigger goes to the tree pane, the grid, a dialog or a
 * file routine. UpdateCommandUI then sets every action's enabled state from the grid, the project
 * rules and the current tab; it runs when a menu opens and when the tree or grid report a change.
 * File routines call SaveModified before anything that would drop unsaved work.
 */
#include "workspace/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include "app/about_dlg.h"
#include "app/icons.h"
#include "app/left_pane.h"
#include "app/prompts.h"
#include "app/startup.h"
#include "codes/code_places.h"
#include "codes/code_tree.h"
#include "codes/help_window.h"
#include "print/export_commands.h"
#include "tools/fixture_unit_dlg.h"
#include "print/page_setup_sheet.h"
#include "print/report_commands.h"
#include "project/vxl_file.h"
#include "tools/tool_menu.h"
#include "workspace/command_ids.h"
#include "workspace/commands.h"
#include "workspace/dorun_view.h"
#include "workspace/editor_panes.h"
#include "workspace/interface_set_dlg.h"
#include "workspace/project_tree_ctrl.h"
#include "workspace/right_top_frame.h"
#include "workspace/segment_grid.h"
#include "drawing/drawing_docks.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Saved with the extension in lower case; the dialogs match it in any case
// (names in older folders are often ".VXL").
const QString kFileFilter = QStringLiteral("Vexal文件(*.vxl)");
const QString kFileSuffix = QStringLiteral("vxl");

// Commands of later work: they stand in their menus and bars, disabled.
bool NotYetAvailable(int command) {
    // A tool that has a dialog never counts as unavailable, whatever the switch below lists.
    if (HasToolDialog(command)) return false;
    switch (command) {
        case ids::SupplyPipeTool:
        case ids::DrainPipeTool:
        case ids::OrificeTool:
        case ids::ContextHelp:
        case ids::NoHandler:
        case ids::WindowSplit:
            return true;
        default:
            return false;
    }
}

// "新建(&N)\tCtrl+N" -> "新建": the tool tip of a bar button.
QString ToolTipOf(QString text) {
    text = text.section(QLatin1Char('\t'), 0, 0);
    // Removes mnemonic groups such as "(&N)" first, then any stray '&' and the trailing dots.
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(QLatin1Char('&'));
    text.remove(QStringLiteral("..."));
    return text;
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    // Settings are loaded first, because the panes, the actions and the splitter sizes below all
    // read them.
    settings_.Load();
    setWindowIcon(ProgramIcon());
    panes_ = new EditorPanes(project_, settings_.interface, this);
    // Lets the project pull the form and grid contents into a system's data; a change stored that
    // way marks the project modified.
    project_.takeFromForm = [this](vexal::CManageData& d) {
        if (panes_->TakeFromForm(d)) project_.SetModified(true);
    };
    // BuildActions must come before the menus, bars and panes, which all look actions up by
    // command id through Action.
    BuildActions();
    BuildMenus();
    BuildToolBars();
    BuildStatusBar();
    BuildPanes();
    new DrawingDocks(*this);
    connect(panes_, &EditorPanes::Edited, this, [this] {
        // Only the first edit after a save touches the title; later edits find the project already
        // modified.
        if (!project_.IsModified()) {
            project_.SetModified(true);
            RefreshTitle();
        }
    });
    treePane_->ShowCurrent();
    resize(1024, 720);
    // Sizes the tree pane from its widest label, unless a width was stored in the settings.
    FitTreePane();
    RefreshTitle();
    UpdateCommandUI();
}

CMainFrame::~CMainFrame() {
    // The panes use the project: they go while it still exists.
    project_.takeFromForm = nullptr;
    // Deleting the splitter removes the tree and both right panes before panes_, which they refer
    // to.
    delete mainSplitter_;
    delete panes_;
}

QAction* CMainFrame::Action(int command) const {
    auto it = actions_.find(command);
    return it == actions_.end() ? nullptr : it->second;
}

QToolBar* CMainFrame::ToolBar(int viewCommand) const {
    switch (viewCommand) {
        case ids::ViewToolbar:
            return standardBar_;
        case ids::ViewSystemBar:
            return systemBar_;
        case ids::ViewFunctionBar:
            return functionBar_;
        default:
            return nullptr;
    }
}

QAction* CMainFrame::MakeAction(int command, const QString& text) {
    auto* a = new QAction(text, this);
    // The command id travels in the action's data and in its object name.
    a->setData(command);
    a->setObjectName(QStringLiteral("cmd%1").arg(command));
    a->setIcon(ToolIcon(command));
    a->setToolTip(ToolTipOf(text));
    a->setStatusTip(ToolTipOf(text));
    // A second MakeAction with the same id replaces the map entry, and Action then finds only the
    // newer action.
    actions_[command] = a;
    return a;
}

void CMainFrame::BuildActions() {
    using namespace vexal;
    auto key = [](QAction* a, std::initializer_list<QKeySequence> keys) {
        a->setShortcuts(QList<QKeySequence>(keys));
    };
    key(MakeAction(ids::FileNew, QStringLiteral("新建(&N)\tCtrl+N")), {QKeySequence::New});
    key(MakeAction(ids::FileOpen, QStringLiteral("打开(&O)...\tCtrl+O")), {QKeySequence::Open});
    key(MakeAction(ids::FileSave, QStringLiteral("保存(&S)\tCtrl+S")), {QKeySequence::Save});
    MakeAction(ids::FileSaveAs, QStringLiteral("另存为(&A)..."));
    MakeAction(ids::PageSetup, QStringLiteral("页面设置(&u)..."));
    MakeAction(cmd::FilePrintPreview, QStringLiteral("打印预览(&V)"));
    key(MakeAction(cmd::FilePrint, QStringLiteral("打印(&P)...\tCtrl+P")), {QKeySequence(QStringLiteral("Ctrl+P"))});
    MakeAction(cmd::ExportWord, QStringLiteral("传送数据到WORD"));
    MakeAction(kExportExcelCommand, Q(kExportExcelText));
    // Recent-file actions start with no text; UpdateRecentMenu names them and shows only those in
    // use.
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* a = MakeAction(ids::FileMru1 + i, QString());
        connect(a, &QAction::triggered, this, [this, i] { OnRecent(i); });
    }
    MakeAction(ids::AppExit, QStringLiteral("退出(&X)"));

    key(MakeAction(ids::EditUndo, QStringLiteral("撤消(&U)\tCtrl+Z")),
        {QKeySequence(QStringLiteral("Ctrl+Z")), QKeySequence(QStringLiteral("Alt+Backspace"))});
    key(MakeAction(ids::EditRedo, QStringLiteral("重做(&R)\tCtrl+R")), {QKeySequence(QStringLiteral("Ctrl+R"))});
    key(MakeAction(ids::EditCut, QStringLiteral("剪切(&T)\tCtrl+X")),
        {QKeySequence(QStringLiteral("Ctrl+X")), QKeySequence(QStringLiteral("Shift+Del"))});
    key(MakeAction(ids::EditCopy, QStringLiteral("复制(&C)\tCtrl+C")),
        {QKeySequence(QStringLiteral("Ctrl+C")), QKeySequence(QStringLiteral("Ctrl+Ins"))});
    key(MakeAction(ids::EditPaste, QStringLiteral("粘贴(&P)\tCtrl+V")),
        {QKeySequence(QStringLiteral("Ctrl+V")), QKeySequence(QStringLiteral("Shift+Ins"))});
    key(MakeAction(ids::ClearCells, QStringLiteral("删除(&D)\tCtrl+D")), {QKeySequence(QStringLiteral("Ctrl+D"))});
    key(MakeAction(ids::InsertRow, QStringLiteral("增加一行(&I)\tCtrl+I")), {QKeySequence(QStringLiteral("Ctrl+I"))});
    key(MakeAction(ids::DeleteRow, QStringLiteral("删去一行(&T)\tCtrl+M")), {QKeySequence(QStringLiteral("Ctrl+M"))});
    MakeAction(ids::SmartFill, QStringLiteral("智能填充"));
    // These grid commands share one handler that passes the command id on.
    for (int c : {ids::EditUndo, ids::EditRedo, ids::EditCut, ids::EditCopy, ids::EditPaste,
                  ids::ClearCells, ids::SmartFill, ids::InsertRow, ids::DeleteRow})
        connect(Action(c), &QAction::triggered, this, [this, c] { OnGridCommand(c); });
    MakeAction(ids::NoHandler, QStringLiteral("帮助"));

    for (const auto& f : Families()) {
        QAction* a = MakeAction(f.addCommand, Q(f.menuText));
        const int base = f.base;
        // Each family's add command passes that family's base to OnAddSystem.
        connect(a, &QAction::triggered, this, [this, base] { treePane_->OnAddSystem(base); });
    }
    connect(MakeAction(cmd::Compute, Q(kComputeMenuText)), &QAction::triggered, this,
            [this] { treePane_->OnCompute(); });
    connect(MakeAction(cmd::ComputeAllRaw, Q(kComputeAllText)), &QAction::triggered, this,
            [this] { treePane_->OnComputeAll(); });
    QAction* rename = MakeAction(cmd::Rename, Q(kRenameMenuText));
    rename->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    connect(rename, &QAction::triggered, this, [this] { treePane_->OnRename(); });
    connect(MakeAction(cmd::DeleteSystem, Q(kDeleteMenuText)), &QAction::triggered, this,
            [this] { treePane_->OnDeleteSystem(); });
    connect(MakeAction(cmd::PrintSystem, Q(kPrintMenuText)), &QAction::triggered, this,
            [this] { treePane_->OnPrintSystem(); });
    for (const auto& c : CategoryCommandTable()) {
        const int id = c.id;
        // In the category table only the two print-all commands print; every other entry deletes.
        const bool print = id == cmd::PrintAllRaw || id == cmd::PrintAllResults;
        connect(MakeAction(id, Q(c.text)), &QAction::triggered, this, [this, id, print] {
            if (print)
                treePane_->OnPrintAll(id);
            else
                treePane_->OnDeleteAll(id);
        });
    }
    for (const auto& fc : FolderCommandTable()) {
        const int p = fc.printAll, d = fc.deleteAll;
        connect(MakeAction(p, Q(fc.PrintText())), &QAction::triggered, this,
                [this, p] { treePane_->OnPrintAll(p); });
        connect(MakeAction(d, Q(fc.DeleteText())), &QAction::triggered, this,
                [this, d] { treePane_->OnDeleteAll(d); });
    }
    MakeAction(cmd::PrintAllHydrant, QStringLiteral("打印全部消火栓系统"));
    MakeAction(cmd::DeleteAllHydrant, QStringLiteral("删除全部消火栓系统"));
    QAction* replace = MakeAction(cmd::AddReplace, Q(kAddReplaceText));
    replace->setCheckable(true);
    // In a menu an icon takes the place of the check mark and hides the
    // switch's state; the tool bar button shows it pressed.
    replace->setIconVisibleInMenu(false);
    connect(replace, &QAction::triggered, this, [this](bool on) {
        // The setting holds the switch's state, and UpdateCommandUI copies it back to the check
        // mark.
        settings_.newOneCheck = on;
        UpdateCommandUI();
    });

    MakeAction(ids::SupplyPipeTool, QStringLiteral("给水管道计算..."));
    MakeAction(ids::DrainPipeTool, QStringLiteral("排水管道计算..."));
    MakeAction(ids::FixtureUnits, QStringLiteral("当量计算..."));
    MakeAction(ids::OrificeTool, QStringLiteral("减压孔板计算..."));
    MakeAction(ids::SimpleFlowTool, QStringLiteral("流量简算..."));
    MakeAction(ids::InterfaceSet, QStringLiteral("界面设置..."));
    QAction* top = MakeAction(ids::AlwaysOnTop, QStringLiteral("总在最前"));
    top->setCheckable(true);
    connect(top, &QAction::triggered, this, &CMainFrame::OnAlwaysOnTop);

    for (int view : {ids::ViewToolbar, ids::ViewSystemBar, ids::ViewFunctionBar, ids::ViewStatusBar}) {
        // Being static, the map is built once, on the first pass through the loop.
        static const std::map<int, const char*> texts{
            {ids::ViewToolbar, "标准工具栏(&T)"},
            {ids::ViewSystemBar, "系统工具栏(&X)"},
            {ids::ViewFunctionBar, "功能工具栏(&F)"},
            {ids::ViewStatusBar, "状态栏(&S)"},
        };
        QAction* a = MakeAction(view, Q(texts.at(view)));
        a->setCheckable(true);
        // All bars start shown, so their view switches start checked.
        a->setChecked(true);
    }
    MakeAction(ids::WindowSplit, QStringLiteral("分隔(&P)"));

    MakeAction(ids::HelpFinder, QStringLiteral("帮助主题(&H)"));
    key(MakeAction(ids::ContextHelp, QStringLiteral("上下文帮助")), {QKeySequence(QStringLiteral("Shift+F1"))});
    key(MakeAction(ids::Help, QStringLiteral("帮助")), {QKeySequence(QStringLiteral("F1"))});
    // Added to the window itself so that F1 works even though this action stands in no menu or
    // bar.
    addAction(Action(ids::Help));
    connect(Action(ids::HelpFinder), &QAction::triggered, this, [this] { ShowHelp(this); });
    connect(Action(ids::Help), &QAction::triggered, this, &CMainFrame::OnContextHelpKey);
    MakeAction(ids::AppAbout, QStringLiteral("关于 Vexal(&A)..."));
    key(MakeAction(ids::NextPane, QStringLiteral("下一窗格")), {QKeySequence(QStringLiteral("F6"))});
    key(MakeAction(ids::PrevPane, QStringLiteral("上一窗格")), {QKeySequence(QStringLiteral("Shift+F6"))});
    // F6 and Shift+F6 likewise need the window to own their actions, since neither action is in a
    // menu or bar.
    addAction(Action(ids::NextPane));
    addAction(Action(ids::PrevPane));
    addAction(Action(ids::ContextHelp));

    connect(Action(ids::FileNew), &QAction::triggered, this, &CMainFrame::NewFile);
    connect(Action(ids::FileOpen), &QAction::triggered, this, &CMainFrame::OnOpen);
    connect(Action(ids::FileSave), &QAction::triggered, this, [this] { Save(); });
    connect(Action(ids::FileSaveAs), &QAction::triggered, this, [this] { SaveAs(); });
    connect(Action(ids::AppExit), &QAction::triggered, this, &QWidget::close);
    connect(Action(ids::InterfaceSet), &QAction::triggered, this, &CMainFrame::OnInterfaceSet);
    for (int c : {ids::SupplyPipeTool, ids::DrainPipeTool, ids::FixtureUnits, ids::OrificeTool,
                  ids::SimpleFlowTool})
        if (HasToolDialog(c))
            connect(Action(c), &QAction::triggered, this, [this, c] { RunToolDialog(c, this); });
    connect(Action(ids::AppAbout), &QAction::triggered, this, &CMainFrame::OnAbout);
    connect(Action(ids::PageSetup), &QAction::triggered, this,
            [this] { RunPageSetup(this, settings_.page); });
    connect(Action(cmd::FilePrint), &QAction::triggered, this, [this] {
        PrintReport(this, project_, settings_.page, *treePane_, ReportOutput::Printer);
    });
    connect(Action(cmd::FilePrintPreview), &QAction::triggered, this, [this] {
        PrintReport(this, project_, settings_.page, *treePane_, ReportOutput::Preview);
    });
    for (auto [command, format] : {std::pair{cmd::ExportWord, ExportFormat::Word},
                                   std::pair{kExportExcelCommand, ExportFormat::Excel}}) {
        connect(Action(command), &QAction::triggered, this, [this, format] {
            // A cell edit in progress is committed so that the export sees it.
            panes_->EndEdit();
            const QString written = ExportDocument(this, project_, settings_.page, *treePane_, format);
            // Says where the file went, as the reader may open elsewhere or not at all.
            if (!written.isEmpty()) statusBar()->showMessage(QStringLiteral("已导出到 %1").arg(written));
            RefreshTitle();
        });
    }
    connect(Action(ids::NextPane), &QAction::triggered, this, [this] { FocusPane(1); });
    connect(Action(ids::PrevPane), &QAction::triggered, this, [this] { FocusPane(-1); });
}

void CMainFrame::BuildMenus() {
    using namespace vexal;
    QMenu* file = menuBar()->addMenu(QStringLiteral("文件(&F)"));
    for (int c : {ids::FileNew, ids::FileOpen, ids::FileSave, ids::FileSaveAs}) file->addAction(Action(c));
    file->addSeparator();
    for (int c : {ids::PageSetup, cmd::FilePrintPreview, cmd::FilePrint}) file->addAction(Action(c));
    file->addSeparator();
    file->addAction(Action(cmd::ExportWord));
    file->addAction(Action(kExportExcelCommand));
    // recentMenuAnchor_ keeps the File menu that holds the recent-file entries.
    recentMenuAnchor_ = file;
    file->addSeparator();
    for (int i = 0; i < kRecentFileCount; ++i) file->addAction(Action(ids::FileMru1 + i));
    file->addSeparator();
    file->addAction(Action(ids::AppExit));

    QMenu* edit = menuBar()->addMenu(QStringLiteral("编辑(&E)"));
    for (int c : {ids::EditUndo, ids::EditRedo}) edit->addAction(Action(c));
    edit->addSeparator();
    for (int c : {ids::EditCut, ids::EditCopy, ids::EditPaste, ids::ClearCells}) edit->addAction(Action(c));
    edit->addSeparator();
    for (int c : {ids::InsertRow, ids::DeleteRow}) edit->addAction(Action(c));

    QMenu* project = menuBar()->addMenu(QStringLiteral("项目(&P)"));
    for (const auto& f : Families()) project->addAction(Action(f.addCommand));
    project->addSeparator();
    for (int c : {cmd::Compute, cmd::ComputeAllRaw, cmd::Rename, cmd::DeleteSystem, cmd::PrintSystem})
        project->addAction(Action(c));
    project->addSeparator();
    QMenu* printAll = project->addMenu(QStringLiteral("打印全部"));
    printAll->addAction(Action(cmd::PrintAllRaw));
    printAll->addAction(Action(cmd::PrintAllResults));
    printAll->addSeparator();
    for (const auto& fc : FolderCommandTable()) printAll->addAction(Action(fc.printAll));
    printAll->addAction(Action(cmd::PrintAllHydrant));
    QMenu* deleteAll = project->addMenu(QStringLiteral("删除全部"));
    for (int c : {cmd::DeleteAllRaw, cmd::DeleteAllResults, cmd::DeletePrintList})
        deleteAll->addAction(Action(c));
    deleteAll->addSeparator();
    for (const auto& fc : FolderCommandTable()) deleteAll->addAction(Action(fc.deleteAll));
    deleteAll->addAction(Action(cmd::DeleteAllHydrant));
    project->addSeparator();
    project->addAction(Action(cmd::AddReplace));

    QMenu* function = menuBar()->addMenu(QStringLiteral("功能(&C)"));
    for (int c : {cmd::Compute, ids::SmartFill, ids::FixtureUnits, cmd::AddReplace})
        function->addAction(Action(c));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("工具(&T)"));
    for (int c : {ids::SupplyPipeTool, ids::DrainPipeTool, ids::FixtureUnits, ids::OrificeTool,
                  ids::SimpleFlowTool})
        tools->addAction(Action(c));
    tools->addSeparator();
    tools->addAction(Action(ids::InterfaceSet));
    tools->addAction(Action(ids::AlwaysOnTop));

    QMenu* view = menuBar()->addMenu(QStringLiteral("查看(&V)"));
    for (int c : {ids::ViewToolbar, ids::ViewSystemBar, ids::ViewFunctionBar, ids::ViewStatusBar})
        view->addAction(Action(c));
    view->addSeparator();
    view->addAction(Action(ids::WindowSplit));

    QMenu* help = menuBar()->addMenu(QStringLiteral("帮助(&H)"));
    help->addAction(Action(ids::HelpFinder));
    help->addSeparator();
    help->addAction(Action(ids::AppAbout));
    // Command states are refreshed just before any menu opens.
    for (QMenu* m : {file, edit, project, function, tools, view, help})
        connect(m, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
}

void CMainFrame::BuildToolBars() {
    using namespace vexal;
    auto bar = [this](const QString& title, const char* name, std::initializer_list<int> commands) {
        QToolBar* b = new QToolBar(title, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIconSize(QSize(16, 16));
        b->setAllowedAreas(Qt::AllToolBarAreas);
        for (int c : commands) {
            // A 0 in a command list stands for a separator.
            if (c == 0)
                b->addSeparator();
            else
                b->addAction(Action(c));
        }
        addToolBar(Qt::TopToolBarArea, b);
        return b;
    };
    standardBar_ = bar(QStringLiteral("标准"), "standardBar",
                       {ids::FileNew, ids::FileOpen, ids::FileSave, 0, ids::EditCut, ids::EditCopy,
                        ids::EditPaste, ids::ClearCells, 0, ids::EditUndo, ids::EditRedo, 0,
                        ids::InsertRow, ids::DeleteRow, 0, cmd::FilePrintPreview, cmd::FilePrint, 0,
                        ids::NoHandler, ids::HelpFinder});
    systemBar_ = bar(QStringLiteral("系统"), "systemBar",
                     {32917, 32808, 32918, 32775, 32776, 32777, 32890, 32778, 32904, 32905});
    functionBar_ = bar(QStringLiteral("功能"), "functionBar",
                       {cmd::Compute, ids::SmartFill, ids::FixtureUnits, cmd::DeleteSystem,
                        cmd::PrintSystem, cmd::AddReplace, cmd::ExportWord});
    const std::pair<int, QToolBar*> views[] = {
        {ids::ViewToolbar, standardBar_}, {ids::ViewSystemBar, systemBar_}, {ids::ViewFunctionBar, functionBar_}};
    for (auto [command, b] : views) {
        QAction* a = Action(command);
        // The link runs both ways: the view switch shows or hides the bar, and a bar closed any
        // other way unchecks its switch.
        connect(a, &QAction::triggered, b, &QToolBar::setVisible);
        connect(b, &QToolBar::visibilityChanged, a, &QAction::setChecked);
    }
}

void CMainFrame::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    idle_ = new QLabel(QStringLiteral("欢迎访问") + Q(vexal::kMakerAddress), bar);
    bar->addWidget(idle_, 1);
    for (const char* text : {"大写", "数字", "滚动"}) {
        auto* l = new QLabel(Q(text), bar);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(l->text()) + 12);
        // The lock states cannot be read portably; the panes stand as in the
        // frame, greyed.
        l->setEnabled(false);
        bar->addPermanentWidget(l);
    }
    QAction* a = Action(ids::ViewStatusBar);
    // Unlike the tool bars, the status bar is linked one way only: the switch sets its visibility.
    connect(a, &QAction::triggered, bar, &QStatusBar::setVisible);
}

void CMainFrame::BuildPanes() {
    mainSplitter_ = new QSplitter(Qt::Horizontal, this);
    mainSplitter_->setObjectName(QStringLiteral("mainSplitter"));
    rightSplitter_ = new QSplitter(Qt::Vertical, mainSplitter_);
    rightSplitter_->setObjectName(QStringLiteral("rightSplitter"));
    // The top pane asks panes_ for the shown data on every use, so it follows whatever system Show
    // last chose.
    topPane_ = new CRightTopFrameWnd(ApplicationFolder(),
                                     [this] { return panes_->ShownData(); }, rightSplitter_);
    gridPane_ = new CRightBottomGridView(rightSplitter_);
    // Attach must run before anything shows a system, because Show reaches both panes through
    // panes_.
    panes_->Attach(topPane_, gridPane_);
    gridPane_->Grid().SetCommandActions([this](int c) { return Action(c); });
    treePane_ = new CDorunView(project_, *panes_, settings_, [this](int c) { return Action(c); },
                               mainSplitter_);
    mainSplitter_->insertWidget(0, treePane_);
    // Extra width goes to the right side and extra height goes to the grid, so the tree and form
    // panes keep their set sizes.
    mainSplitter_->setStretchFactor(0, 0);
    mainSplitter_->setStretchFactor(1, 1);
    rightSplitter_->setStretchFactor(0, 0);
    rightSplitter_->setStretchFactor(1, 1);
    mainSplitter_->setChildrenCollapsible(false);
    rightSplitter_->setChildrenCollapsible(false);
    // The second value only fills the rest; the splitter fits the list to its real size.
    mainSplitter_->setSizes({settings_.interface.leftSpace, 1000});
    rightSplitter_->setSizes({settings_.interface.upSpace, 1000});
    // upHeight_ remembers the form pane's height while the grid is hidden.
    upHeight_ = settings_.interface.upSpace;
    setCentralWidget(mainSplitter_);
    connect(treePane_, &CDorunView::ProjectChanged, this, [this] {
        RefreshTitle();
        UpdateCommandUI();
    });
    connect(treePane_, &CDorunView::LowerPaneWanted, this, &CMainFrame::SetLowerPaneShown);
    connect(treePane_, &CDorunView::StatusMessage, this, [this](const QString& text) { statusBar()->showMessage(text); });
    tempHelpFile_ = TempHelpFilePath();
    CVNOFormView* empty = &topPane_->EmptyForm();
    codeTree_ = new CodeTreeController(treePane_->CodeTree(), tempHelpFile_,
                                       [empty](const QString& a) { empty->Navigate(a); }, this);
    codeTree_->SetLastPage(empty->StartPage());
    // "规范" shows the code page last opened; "计算" without a system the start page.
    connect(&treePane_->Tabs(), &QTabWidget::currentChanged, this, [this, empty](int index) {
        if (index == 1)
            empty->Navigate(codeTree_->LastPage());
        else if (topPane_->FrontCode() == CRightTopFrameWnd::kEmptyForm)
            empty->ShowStartPage();
    });
    connect(&gridPane_->Grid(), &CSegmentGrid::CommandStateChanged, this, &CMainFrame::UpdateCommandUI);
    // The grid can start fixture-unit entry from a cell, and the menu command starts it on the
    // same grid.
    gridPane_->Grid().SetFixtureUnitEntry([](CSegmentGrid& grid, const QModelIndex&) { RunFixtureUnitEntry(grid); });
    connect(Action(ids::FixtureUnits), &QAction::triggered, this, [this] { RunFixtureUnitEntry(gridPane_->Grid()); });
}

void CMainFrame::SetTempHelpFile(const QString& path) {
    tempHelpFile_ = path;
    // The code tree's browser gets the same path, so both use one file.
    codeTree_->Browser().SetTempHelpFile(path.toStdString());
}

bool CMainFrame::LoadCodeList(const std::vector<std::string>& folders, QString* error) {
    return codeTree_->Load(folders, error);
}

void CMainFrame::OnContextHelpKey() {
    QWidget* focus = focusWidget();
    const int front = topPane_->FrontCode();
    // The family's help page opens only when the focus is in the form or grid pane and a family
    // form is in front; otherwise the general help opens.
    const bool onForm = focus && front != CRightTopFrameWnd::kEmptyForm &&
                        (topPane_->isAncestorOf(focus) || gridPane_->isAncestorOf(focus));
    ShowHelp(this, onForm ? FamilyHelpPage(front) : QString());
}

bool CMainFrame::LowerPaneShown() const { return !gridPane_->isHidden(); }

void CMainFrame::SetLowerPaneShown(bool shown) {
    if (shown == LowerPaneShown()) return;
    // Alone, the form pane takes the whole height; its own height comes back
    // with the grid.
    if (!shown && rightSplitter_->isVisible()) upHeight_ = rightSplitter_->sizes().value(0);
    gridPane_->setVisible(shown);
    if (shown) {
        // When no height was remembered, the configured upper height is used; the grid gets the
        // rest, but at least 1 pixel.
        const int up = upHeight_ > 0 ? upHeight_ : settings_.interface.upSpace;
        rightSplitter_->setSizes({up, std::max(1, rightSplitter_->height() - up)});
    }
}

void CMainFrame::RefreshTitle() { setWindowTitle(Q(project_.Title())); }

void CMainFrame::UpdateCommandUI() {
    const bool calc = treePane_->CalcTab();
    const vexal::TreeSelection sel = treePane_->Selection();
    // The order of the tests decides: unavailable first, then the grid's rule, then the project's
    // rule, then the file commands. A command no rule answers keeps its current state.
    for (auto& [command, action] : actions_) {
        if (NotYetAvailable(command)) {
            action->setEnabled(false);
            continue;
        }
        if (auto enabled = gridPane_->Grid().CommandEnabled(command, calc)) {
            action->setEnabled(*enabled);
            continue;
        }
        // The spreadsheet export goes by the Word export's rule.
        const int rule = command == kExportExcelCommand ? vexal::cmd::ExportWord : command;
        if (auto enabled = vexal::ProjectCommandEnabled(rule, project_, sel, calc)) {
            action->setEnabled(*enabled);
            continue;
        }
        if (command == ids::FileNew || command == ids::FileOpen || command == ids::FileSave ||
            command == ids::FileSaveAs)
            action->setEnabled(calc);
    }
    // Check marks follow the settings, so they also track changes made elsewhere.
    Action(vexal::cmd::AddReplace)->setChecked(settings_.newOneCheck);
    Action(ids::AlwaysOnTop)->setChecked(settings_.alwaysOnTop);
    UpdateRecentMenu();
}

void CMainFrame::UpdateRecentMenu() {
    for (int i = 0; i < vexal::kRecentFileCount; ++i) {
        QAction* a = Action(ids::FileMru1 + i);
        // Only as many entries show as there are recent files: with 2 files, entries 1 and 2 show
        // as "&1 …" and "&2 …" and the rest are hidden.
        const bool has = i < settings_.recentFiles.size();
        a->setVisible(has);
        if (has) a->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(settings_.recentFiles[i]));
    }
}

bool CMainFrame::SaveModified() {
    // A cell being edited counts too: it is committed before the modified flag is read.
    panes_->EndEdit();
    if (!project_.IsModified()) return true;
    switch (Prompts().Message(this, QMessageBox::Warning, Q(vexal::kSettingsApplication),
                              Q(vexal::SaveQuestion(project_)),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            // Yes goes on only if the save succeeds, so a failed or cancelled save stops the
            // calling command.
            return Save();
        case QMessageBox::No:
            return true;
        // Cancel, or closing the box, stops the command.
        default:
            return false;
    }
}

void CMainFrame::NewFile() {
    if (!SaveModified()) return;
    // Forget comes before Clear, so the panes never store into a system that the clear removed.
    panes_->Forget();
    project_.Clear();
    treePane_->Rebuild();
    treePane_->ShowCurrent();
}

bool CMainFrame::OpenFile(const QString& path) {
    panes_->EndEdit();
    // The absolute path is the one the project opens and the recent list keeps.
    const QString full = QFileInfo(path).absoluteFilePath();
    std::string error, warning;
    if (!project_.Open(full.toStdString(), error, &warning)) {
        Prompts().AppMessage(this, Q(error));
        return false;
    }
    // Reached only after a successful open: the panes drop the old system and the tree is rebuilt
    // for the new project.
    panes_->Forget();
    treePane_->Rebuild();
    treePane_->ShowCurrent();
    FitTreePane();
    // Whatever could not be read from a damaged file is named once.
    if (!warning.empty()) Prompts().AppMessage(this, Q(warning));
    settings_.AddRecentFile(full);
    RefreshTitle();
    UpdateCommandUI();
    return true;
}

void CMainFrame::OnOpen() {
    if (!SaveModified()) return;
    const QString name = Prompts().OpenFileName(this, kFileFilter);
    if (!name.isEmpty()) OpenFile(name);
}

void CMainFrame::OnRecent(int index) {
    // The index is checked before the save prompt. The path is copied because a save may change
    // the recent list.
    if (index >= settings_.recentFiles.size()) return;
    const QString path = settings_.recentFiles[index];
    if (!SaveModified()) return;
    if (!OpenFile(path)) {
        // A file that fails to open is taken off the recent list.
        settings_.RemoveRecentFile(path);
        UpdateCommandUI();
    }
}

bool CMainFrame::Save() {
    // A project that was never saved goes through Save As to get a path.
    if (project_.Path().empty()) return SaveAs();
    panes_->EndEdit();
    return SaveTo(Q(project_.Path()));
}

bool CMainFrame::SaveTo(const QString& full) {
    std::string error;
    bool readOnly = false;
    if (!project_.Save(full.toStdString(), error, &readOnly)) {
        // The title is refreshed after a failed save as well.
        RefreshTitle();
        // A read-only file stays as it is; the project can still go elsewhere.
        if (readOnly) {
            if (Prompts().Message(this, QMessageBox::Question, Q(vexal::kSettingsApplication),
                                  Q(error + "\n" + vexal::kSaveElsewhereQuestion),
                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
                return SaveAs();
            return false;
        }
        Prompts().AppMessage(this, Q(error));
        return false;
    }
    // A saved file enters the recent list just like an opened one.
    settings_.AddRecentFile(full);
    RefreshTitle();
    UpdateCommandUI();
    return true;
}

bool CMainFrame::SaveAs() {
    const QString current = Q(project_.Path());
    const QString name = Prompts().SaveFileName(
        this, kFileFilter,
        current.isEmpty() ? QString::fromUtf8(vexal::kUntitled) + QLatin1Char('.') + kFileSuffix : current,
        kFileSuffix);
    if (name.isEmpty()) return false;
    panes_->EndEdit();
    return SaveTo(QFileInfo(name).absoluteFilePath());
}

void CMainFrame::FitTreePane() {
    // A width stored in the settings wins; the measurement is used only while none is stored.
    if (settings_.leftSpaceStored) return;
    const QScreen* shownOn = screen();
    // 1024 is used when the window has no screen yet.
    const int screenWidth = shownOn ? shownOn->availableGeometry().width() : 1024;
    const int want = vexal::OpeningLeftSpace(treePane_->WidestLabel(), screenWidth,
                                             settings_.interface.leftSpace);
    // Before the window is shown its width is not yet real, so 1000 is given as the rest.
    const int rest = mainSplitter_->isVisible() ? std::max(1, mainSplitter_->width() - want) : 1000;
    mainSplitter_->setSizes({want, rest});
}

void CMainFrame::OnInterfaceSet() {
    CInterfaceSetDlg dlg(settings_.interface, this);
    if (dlg.exec() == QDialog::Accepted) ApplyInterfaceSettings(dlg.Values());
}

void CMainFrame::ApplyInterfaceSettings(const vexal::InterfaceSettings& s) {
    settings_.interface = s;
    // The new values are saved at once, not on close.
    settings_.SaveInterface();
    const int width = mainSplitter_->width(), height = rightSplitter_->height();
    mainSplitter_->setSizes({s.leftSpace, std::max(1, width - s.leftSpace)});
    upHeight_ = s.upSpace;
    // The upper height applies now only if the grid is shown; otherwise upHeight_ brings it back
    // together with the grid.
    if (LowerPaneShown()) rightSplitter_->setSizes({s.upSpace, std::max(1, height - s.upSpace)});
    // The shown system is stored and redrawn with the new layout.
    panes_->Relayout();
    RefreshTitle();
}

void CMainFrame::OnAlwaysOnTop(bool on) {
    settings_.alwaysOnTop = on;
    const QRect g = geometry();
    const Qt::WindowStates state = windowState();
    // Changing a window flag hides the window and can reset its state and place. Both are saved
    // before and restored after, and show() makes the window visible again.
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    setWindowState(state);
    // A maximized or full-screen window keeps its state; only a normal window gets its old
    // geometry back.
    if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen))) setGeometry(g);
    show();
    UpdateCommandUI();
}

void CMainFrame::OnGridCommand(int command) {
    // These end a cell edit first, as the tree taking the focus would.
    if (vexal::EndsCellEditFirst(command)) treePane_->Tree().setFocus();
    gridPane_->Grid().OnCommand(command);
    UpdateCommandUI();
}

void CMainFrame::OnAbout() {
    CAboutDlg dlg(this);
    dlg.exec();
}

void CMainFrame::FocusPane(int step) {
    // The cycle runs tree, front form, grid; a null or hidden pane is skipped.
    QWidget* panes[] = {&treePane_->Tree(), topPane_->currentWidget(), &gridPane_->Grid()};
    QWidget* focus = QApplication::focusWidget();
    int at = 0;
    for (int i = 0; i < 3; ++i)
        if (panes[i] && focus && (panes[i] == focus || panes[i]->isAncestorOf(focus))) at = i;
    for (int k = 1; k <= 3; ++k) {
        // Adding 3 keeps the index positive for a step of -1: from the tree, (0 + 3 - 1) % 3 = 2,
        // the grid.
        QWidget* w = panes[(at + 3 + step * k) % 3];
        if (w && w->isVisible()) {
            w->setFocus();
            return;
        }
    }
}

void CMainFrame::closeEvent(QCloseEvent* e) {
    if (!SaveModified()) {
        e->ignore();
        return;
    }
    // The switch setting is saved only once the close goes ahead.
    settings_.SaveNewOneCheck();
    if (mainSplitter_->isVisible()) {
        // Sizes are saved only while the splitter is shown, because those are the sizes the user
        // set.
        AppSettings::SaveInterfaceValue("IS_LeftSpace", mainSplitter_->sizes().value(0));
        // The upper height means something only while the grid is shown.
        if (LowerPaneShown())
            AppSettings::SaveInterfaceValue("IS_UpSpace", rightSplitter_->sizes().value(0));
    }
    // The temporary help file is removed when the window closes.
    if (!tempHelpFile_.isEmpty()) QFile::remove(tempHelpFile_);
    e->accept();
}
