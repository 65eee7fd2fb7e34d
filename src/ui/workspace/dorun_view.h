#pragma once
// The left pane: the tabs "计算" (the project tree) and "规范" (the code
// tree), and the project commands, which it carries out on the project and
// mirrors in the tree.
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>

#include "workspace/commands.h"

class AppSettings;
class EditorPanes;
class ProjectTreeCtrl;
class QAction;
class QMenu;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
namespace vexal {
class Project;
struct SystemNode;
}  // namespace vexal

class CDorunView : public QWidget {
    Q_OBJECT
public:
    CDorunView(vexal::Project& project, EditorPanes& panes, AppSettings& settings,
               std::function<QAction*(int)> action, QWidget* parent = nullptr);
    ~CDorunView() override;

    ProjectTreeCtrl& Tree() { return *tree_; }
    QTreeWidget& CodeTree() { return *codeTree_; }
    QTabWidget& Tabs() { return *tabs_; }
    bool CalcTab() const;
    vexal::TreeSelection Selection() const;
    // The pane width that shows the longest name of either tree whole.
    int WidestLabel() const;

    QTreeWidgetItem* ItemOf(int id) const;
    QTreeWidgetItem* CategoryItem(vexal::TreeItemKind kind) const;
    QTreeWidgetItem* FolderItem(vexal::Folder folder) const;

    // A new or opened project: the categories and folders only.
    void Rebuild();
    // Gives every system without a tree item one, in list order, and removes
    // the items of systems that are gone; true when an item was created.
    bool SyncItems();
    // After loading: the current system is selected and shown.
    void ShowCurrent();

    // Project commands.
    void OnAddSystem(int base);
    void OnCompute();
    // Computes every raw system side by side; one box lists the failures.
    void OnComputeAll();
    void OnRename();
    void OnDeleteSystem();
    void OnPrintSystem();
    void OnPrintAll(int command);
    void OnDeleteAll(int command);
    void DropOnPrintList(int id);
    // Forces a tab: 0 "计算", 1 "规范".
    void SetTab(int index);
    // The popup a right click on `item` opens (its actions trigger the commands).
    std::unique_ptr<QMenu> BuildContextMenu(QTreeWidgetItem* item);

signals:
    void ProjectChanged();             // title and command states need refreshing
    void StatusMessage(const QString& text);  // for the status bar
    void LowerPaneWanted(bool shown);  // the grid pane is shown or hidden

private:
    void OnCurrentItemChanged(QTreeWidgetItem* current);
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void ApplyTab(int index);
    void AddPrintCopy(int id);
    void AfterDeletion(int command);
    void SelectQuietly(QTreeWidgetItem* item);
    QTreeWidgetItem* NewSystemItem(const vexal::SystemNode& node);
    QString PopupText(int command) const;

    vexal::Project& project_;
    EditorPanes& panes_;
    AppSettings& settings_;
    std::function<QAction*(int)> action_;
    QTabWidget* tabs_;
    ProjectTreeCtrl* tree_;
    QTreeWidget* codeTree_;
    std::array<QTreeWidgetItem*, 3> categories_{};
    std::array<QTreeWidgetItem*, vexal::kFolderCount> folders_{};
    std::map<int, QTreeWidgetItem*> items_;
    bool handling_ = true;  // selection handling; off during bulk changes
};
