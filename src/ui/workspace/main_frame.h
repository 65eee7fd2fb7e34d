#pragma once
// The main window: menus, the three tool bars, the status bar and the split
// client area (project pane left, form above grid right). It owns the
// project and routes the commands.
#include <QMainWindow>
#include <map>

#include "app/settings_store.h"
#include "project/project.h"

class CDorunView;
class CodeTreeController;
class CRightBottomGridView;
class CRightTopFrameWnd;
class EditorPanes;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Reads every setting from the settings store.
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    vexal::Project& Project() { return project_; }
    AppSettings& Settings() { return settings_; }
    CDorunView& TreePane() { return *treePane_; }
    CRightTopFrameWnd& TopPane() { return *topPane_; }
    CRightBottomGridView& GridPane() { return *gridPane_; }
    EditorPanes& Panes() { return *panes_; }
    QSplitter& MainSplitter() { return *mainSplitter_; }
    QSplitter& RightSplitter() { return *rightSplitter_; }
    QToolBar* ToolBar(int viewCommand) const;
    QAction* Action(int command) const;
    QLabel* IdleLabel() const { return idle_; }
    bool LowerPaneShown() const;

    // File commands; each returns whether it went through.
    void NewFile();
    bool OpenFile(const QString& path);
    bool Save();
    bool SaveAs();
    // Asks "将改动保存到 %s ?" when the project is modified; false on Cancel
    // or when the save did not happen.
    bool SaveModified();

    // The interface settings dialog's OK with these values.
    void ApplyInterfaceSettings(const vexal::InterfaceSettings& s);

    void RefreshTitle();
    void UpdateCommandUI();

    // The temporary help file that closing deletes.
    void SetTempHelpFile(const QString& path);
    const QString& TempHelpFile() const { return tempHelpFile_; }
    // The tab "规范": reads the code lists of `folders` into the code tree;
    // false with the message to show when there is none.
    bool LoadCodeList(const std::vector<std::string>& folders, QString* error);
    CodeTreeController& CodeTree() { return *codeTree_; }
    // F1: the page of the family whose form has the focus, else the help's
    // default topic.
    void OnContextHelpKey();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Saves under `full`; a read-only file offers Save As instead.
    bool SaveTo(const QString& full);
    QAction* MakeAction(int command, const QString& text);
    void BuildActions();
    void BuildMenus();
    void BuildToolBars();
    void BuildStatusBar();
    void BuildPanes();
    void UpdateRecentMenu();
    void SetLowerPaneShown(bool shown);
    // Without a stored width the project pane opens wide enough for its
    // longest name, up to a quarter of the screen.
    void FitTreePane();
    void OnInterfaceSet();
    void OnAlwaysOnTop(bool on);
    void OnGridCommand(int command);
    void OnAbout();
    void OnOpen();
    void OnRecent(int index);
    void FocusPane(int step);

    AppSettings settings_;
    vexal::Project project_;
    EditorPanes* panes_ = nullptr;
    std::map<int, QAction*> actions_;
    QMenu* recentMenuAnchor_ = nullptr;
    QToolBar* standardBar_ = nullptr;
    QToolBar* systemBar_ = nullptr;
    QToolBar* functionBar_ = nullptr;
    QLabel* idle_ = nullptr;
    QSplitter* mainSplitter_ = nullptr;
    QSplitter* rightSplitter_ = nullptr;
    CDorunView* treePane_ = nullptr;
    CRightTopFrameWnd* topPane_ = nullptr;
    CRightBottomGridView* gridPane_ = nullptr;
    QString tempHelpFile_;
    CodeTreeController* codeTree_ = nullptr;
    int upHeight_ = 0;  // height of the form pane while the grid is hidden
};
