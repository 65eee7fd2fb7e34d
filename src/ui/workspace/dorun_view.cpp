/*
 * Drives the project pane, a two-tab widget whose first tab is a tree of categories, folders and
 * systems taken from the project and whose second tab holds a code tree. Rebuild lays out the
 * fixed category and folder items, and SyncItems then adds or removes one item per system node,
 * keyed by id in items_. Each command changes the project first, then resyncs the tree, selects
 * the affected item and emits ProjectChanged so command states refresh. The handling_ flag gates
 * OnCurrentItemChanged: code that selects items clears it and then restores the earlier value, so
 * only selections made while it is set switch the current system and the panes.
 */
#include "workspace/dorun_view.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/icons.h"
#include "app/prompts.h"
#include "check/check_all.h"
#include "app/settings_store.h"
#include "project/project.h"
#include "workspace/editor_panes.h"
#include "workspace/project_tree_ctrl.h"

using vexal::TreeItemKind;

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(const char* s) { return QString::fromUtf8(s); }
}  // namespace

// action_ returns the window's QAction for a command id; context menus use it to copy icons and
// enabled states.
CDorunView::CDorunView(vexal::Project& project, EditorPanes& panes, AppSettings& settings,
                       std::function<QAction*(int)> action, QWidget* parent)
    : QWidget(parent), project_(project), panes_(panes), settings_(settings),
      action_(std::move(action)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 1, 0, 0);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("projectTabs"));
    tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 37px; min-height: 20px; }"));
    tree_ = new ProjectTreeCtrl(tabs_);
    // Names differ mostly at their end (the edition, "(2)"), so one that does
    // not fit loses its middle; the tool tip shows it whole.
    tree_->setTextElideMode(Qt::ElideMiddle);
    codeTree_ = new QTreeWidget(tabs_);
    codeTree_->setTextElideMode(Qt::ElideMiddle);
    codeTree_->setHeaderHidden(true);
    codeTree_->setObjectName(QStringLiteral("codeTree"));
    codeTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabs_->addTab(tree_, QStringLiteral("计算"));
    tabs_->addTab(codeTree_, QStringLiteral("规范"));
    layout->addWidget(tabs_);

    // Only the calc tree's signals are connected; the code tree has no handlers in this class.
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { OnCurrentItemChanged(current); });
    connect(tree_, &QTreeWidget::itemChanged, this, &CDorunView::OnItemChanged);
    connect(tabs_, &QTabWidget::currentChanged, this, &CDorunView::ApplyTab);
    // A drop on the print list reports the dragged system's id.
    tree_->onDrop = [this](int id) { DropOnPrintList(id); };
    tree_->onContextMenu = [this](QTreeWidgetItem* item, const QPoint& at) {
        std::unique_ptr<QMenu> menu = BuildContextMenu(item);
        if (menu) menu->exec(at);
    };
    // Rebuild creates only the categories and folders; systems appear at the first SyncItems.
    Rebuild();
}

CDorunView::~CDorunView() = default;

bool CDorunView::CalcTab() const { return tabs_->currentIndex() == 0; }

vexal::TreeSelection CDorunView::Selection() const {
    return ProjectTreeCtrl::SelectionOf(tree_->currentItem());
}

QTreeWidgetItem* CDorunView::ItemOf(int id) const {
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
}

// categories_ keeps the order in which Rebuild creates the items (raw, results, print); any other
// kind has no category item.
QTreeWidgetItem* CDorunView::CategoryItem(TreeItemKind kind) const {
    switch (kind) {
        case TreeItemKind::CategoryRaw:
            return categories_[0];
        case TreeItemKind::CategoryResults:
            return categories_[1];
        case TreeItemKind::CategoryPrint:
            return categories_[2];
        default:
            return nullptr;
    }
}

// This is valid only after Rebuild, and only for folder values below kFolderCount.
QTreeWidgetItem* CDorunView::FolderItem(vexal::Folder folder) const {
    return folders_[static_cast<size_t>(folder)];
}

// Clearing the tree deletes every item, so items_ and the cached category and folder pointers are
// all replaced. handling_ stays cleared throughout, so the selection changes made here do not
// switch systems.
void CDorunView::Rebuild() {
    const bool was = handling_;
    handling_ = false;
    tree_->clear();
    items_.clear();
    const std::array<std::pair<const char*, TreeItemKind>, 3> cats{{
        {vexal::kCategoryRaw, TreeItemKind::CategoryRaw},
        {vexal::kCategoryResults, TreeItemKind::CategoryResults},
        {vexal::kCategoryPrint, TreeItemKind::CategoryPrint},
    }};
    for (size_t i = 0; i < cats.size(); ++i) {
        auto* item = new QTreeWidgetItem(tree_, QStringList(Q(cats[i].first)));
        item->setIcon(0, ProjectIcon(vexal::kCategoryIcon));
        item->setData(0, ProjectTreeCtrl::kKindRole, static_cast<int>(cats[i].second));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Only the print category accepts drops, and DropOnPrintList handles them.
        if (cats[i].second == TreeItemKind::CategoryPrint) flags |= Qt::ItemIsDropEnabled;
        item->setFlags(flags);
        categories_[i] = item;
    }
    for (int f = 0; f < vexal::kFolderCount; ++f) {
        auto folder = static_cast<vexal::Folder>(f);
        auto* item = new QTreeWidgetItem(categories_[0], QStringList(Q(vexal::FolderText(folder))));
        item->setIcon(0, ProjectIcon(vexal::FolderIcon(folder)));
        item->setData(0, ProjectTreeCtrl::kKindRole, static_cast<int>(TreeItemKind::Folder));
        item->setData(0, ProjectTreeCtrl::kFolderRole, f);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        folders_[static_cast<size_t>(f)] = item;
    }
    categories_[0]->setExpanded(true);
    tree_->setCurrentItem(categories_[0]);
    handling_ = was;
}

// A node's code decides its parent. A raw system goes under its folder and a result under the
// results category, and both can be dragged. A print copy goes under the print list and accepts
// drops. Every system item can be renamed in place.
QTreeWidgetItem* CDorunView::NewSystemItem(const vexal::SystemNode& node) {
    QTreeWidgetItem* parent = nullptr;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    switch (vexal::Project::PlaceOf(node.Code())) {
        case vexal::Place::RawFolder:
            parent = FolderItem(vexal::Project::FolderOf(node.Code()));
            flags |= Qt::ItemIsDragEnabled;
            break;
        case vexal::Place::Results:
            parent = categories_[1];
            flags |= Qt::ItemIsDragEnabled;
            break;
        case vexal::Place::PrintList:
            parent = categories_[2];
            flags |= Qt::ItemIsDropEnabled;
            break;
    }
    auto* item = new QTreeWidgetItem(QStringList(Q(node.Name())));
    item->setIcon(0, SystemItemIcon(node.Code()));
    item->setData(0, ProjectTreeCtrl::kKindRole, static_cast<int>(TreeItemKind::System));
    item->setData(0, ProjectTreeCtrl::kIdRole, node.id);
    item->setFlags(flags);
    parent->addChild(item);
    parent->setExpanded(true);
    return item;
}

// The first pass deletes items whose id the project no longer finds, and the second gives an item
// to each node that has none. It returns true only if the second pass created at least one item.
bool CDorunView::SyncItems() {
    const bool was = handling_;
    handling_ = false;
    for (auto it = items_.begin(); it != items_.end();) {
        if (!project_.Find(it->first)) {
            // Deleting a QTreeWidgetItem detaches it from its parent, so the tree needs no
            // separate removal.
            delete it->second;
            it = items_.erase(it);
        } else {
            ++it;
        }
    }
    bool created = false;
    for (const auto& node : project_.Nodes()) {
        if (items_.count(node->id)) continue;
        items_[node->id] = NewSystemItem(*node);
        created = true;
    }
    handling_ = was;
    return created;
}

// A null item leaves the selection as it was.
void CDorunView::SelectQuietly(QTreeWidgetItem* item) {
    const bool was = handling_;
    handling_ = false;
    if (item) tree_->setCurrentItem(item);
    handling_ = was;
}

// Used when the current system changed outside the tree: the selection follows quietly, and the
// panes and tab are then refreshed directly.
void CDorunView::ShowCurrent() {
    SyncItems();
    vexal::SystemNode* cur = project_.Current();
    if (!cur) {
        SelectQuietly(categories_[0]);
        panes_.ShowEmpty();
    } else {
        SelectQuietly(ItemOf(cur->id));
        panes_.Show(cur->id);
    }
    ApplyTab(tabs_->currentIndex());
    emit ProjectChanged();
}

// EndEdit runs before anything changes which system the panes show.
void CDorunView::OnCurrentItemChanged(QTreeWidgetItem* current) {
    if (!handling_) return;
    panes_.EndEdit();
    const vexal::TreeSelection sel = ProjectTreeCtrl::SelectionOf(current);
    vexal::SystemNode* node =
        sel.kind == TreeItemKind::System ? project_.Find(sel.systemId) : nullptr;
    // A selection that is not a system passes family code 0.
    panes_.SetGridFamily(node ? node->Code() : 0);
    if (node) {
        // Selecting the system that is already shown does not reload it.
        if (panes_.ShownId() != node->id) {
            project_.SetCurrent(node->id);  // stores the form into the previous system
            panes_.Show(node->id);
        }
    } else if (project_.Nodes().empty()) {
        panes_.ShowEmpty();
    }
    // Any selection in the tree returns to the calc tab.
    SetTab(0);
    emit ProjectChanged();
}

// Only column 0 of a system item can rename. itemChanged also fires for changes other than text,
// and the name comparison filters those out.
void CDorunView::OnItemChanged(QTreeWidgetItem* item, int column) {
    if (column != 0) return;
    const vexal::TreeSelection sel = ProjectTreeCtrl::SelectionOf(item);
    if (sel.kind != TreeItemKind::System) return;
    vexal::SystemNode* node = project_.Find(sel.systemId);
    if (!node) return;
    const std::string text = item->text(0).toStdString();
    if (text == node->Name()) return;
    project_.Rename(node->id, text);
    emit ProjectChanged();
}

// Both branches run ApplyTab exactly once, so the panes refresh even when the tab does not change.
void CDorunView::SetTab(int index) {
    if (tabs_->currentIndex() != index)
        tabs_->setCurrentIndex(index);  // applies the tab through currentChanged
    else
        ApplyTab(index);
}

// Tab 1 brings form 1 to the front with the lower pane hidden. On the calc tab with systems
// present, the form is taken from the shown data's manage type, else from the current system's
// code, else from the first node's code. With no systems, the panes are emptied.
void CDorunView::ApplyTab(int index) {
    if (index == 1) {
        emit LowerPaneWanted(false);
        panes_.BringFormToFront(1);
    } else if (!project_.Nodes().empty()) {
        emit LowerPaneWanted(true);
        int code = 0;
        if (vexal::CManageData* d = panes_.ShownData())
            code = d->m_nManageType;
        else if (vexal::SystemNode* cur = project_.Current())
            code = cur->Code();
        else
            code = project_.Nodes().front()->Code();
        panes_.BringFormToFront(code);
    } else {
        emit LowerPaneWanted(false);
        panes_.ShowEmpty();
    }
    emit ProjectChanged();
}

// AddSystem returns 0 when nothing was added, and the tree and panes are then left as they were.
void CDorunView::OnAddSystem(int base) {
    panes_.EndEdit();
    const int id = project_.AddSystem(base);  // stores the previous system's form
    if (!id) return;
    SyncItems();
    // The new item is selected quietly and shown directly, so the panes show it whatever handling_
    // is.
    SelectQuietly(ItemOf(id));
    panes_.Show(id);
    SetTab(0);
    emit ProjectChanged();
}

void CDorunView::OnCompute() {
    tree_->setFocus();
    panes_.EndEdit();
    // Compute returns the new result's id, or 0 with error filled in. The source id is kept
    // because warnings are read from the source system.
    const int source = project_.CurrentId();
    std::string error;
    const int id = project_.Compute(settings_.newOneCheck, error);
    if (!id) {
        // A warning raised before the failure is shown first, as it arose.
        if (const vexal::SystemNode* raw = project_.Find(source)) {
            const std::string warning = raw->data->ComputeWarning();
            if (!warning.empty()) Prompts().Warning(this, Q(vexal::kComputeWarningCaption), Q(warning));
        }
        // The box names the first problem; "检查全部" lists them all.
        if (const vexal::SystemNode* raw = project_.Find(source);
            raw && vexal::Project::PlaceOf(raw->Code()) == vexal::Place::RawFolder) {
            const std::string note = vexal::FurtherProblemsNote(vexal::CheckAll(*raw->data).size());
            if (!note.empty()) error += "\n\n" + note;
        }
        Prompts().Error(this, Q(error));
        emit ProjectChanged();
        return;
    }
    SyncItems();
    // This selection is not quieted, so while handling_ is set the selection handler makes the
    // result current and shows it.
    tree_->setCurrentItem(ItemOf(id));  // shows the result
    emit ProjectChanged();
    // A sizing warning does not stop the computation: the result is shown
    // first, then what to look at in it.
    const vexal::SystemNode* computed = project_.Find(source);
    const std::string warning = computed ? computed->data->ComputeWarning() : std::string();
    if (!warning.empty()) Prompts().Warning(this, Q(vexal::kComputeWarningCaption), Q(warning));
}

// Only raw-folder systems are computed. The id list is fixed before the run, so results made
// during it are not computed again.
void CDorunView::OnComputeAll() {
    tree_->setFocus();
    panes_.EndEdit();
    std::vector<int> ids;
    for (const auto& n : project_.Nodes())
        if (vexal::Project::PlaceOf(n->Code()) == vexal::Place::RawFolder) ids.push_back(n->id);
    if (ids.empty()) return;
    // The wait cursor covers only the computation and is restored before any message box.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto outcomes = project_.ComputeSystems(ids, settings_.newOneCheck, 0);
    QApplication::restoreOverrideCursor();
    SyncItems();
    QStringList failures, warnings;
    int computed = 0;
    // An outcome with result 0 failed, and its name is empty if the source is gone. For example,
    // five raw systems with one failure report 4 computed and 1 not computed.
    for (const auto& o : outcomes) {
        const vexal::SystemNode* raw = project_.Find(o.source);
        const QString name = raw ? Q(raw->Name()) : QString();
        if (!o.warning.empty()) warnings << name + QStringLiteral(": ") + Q(o.warning);
        if (o.result != 0)
            ++computed;
        else
            failures << name + QStringLiteral(": ") + Q(o.error);
    }
    tree_->setCurrentItem(ItemOf(project_.CurrentId()));
    emit ProjectChanged();
    emit StatusMessage(QStringLiteral("已计算 %1 个系统, %2 个未能计算").arg(computed).arg(failures.size()));
    // As for one system: the warnings first, then what stopped a computation.
    if (!warnings.isEmpty())
        Prompts().Warning(this, Q(vexal::kComputeWarningCaption), warnings.join(QLatin1Char('\n')));
    if (!failures.isEmpty()) Prompts().Error(this, failures.join(QLatin1Char('\n')));
}

// The new name arrives later through OnItemChanged, when the in-place edit ends.
void CDorunView::OnRename() {
    vexal::SystemNode* cur = project_.Current();
    QTreeWidgetItem* item = cur ? ItemOf(cur->id) : nullptr;
    if (!item) return;
    tree_->setCurrentItem(item);
    tree_->setFocus();
    tree_->editItem(item, 0);
}

// This acts on the tree's selection, not on the current system, and stops when no system with an
// item is found.
void CDorunView::OnDeleteSystem() {
    const vexal::TreeSelection sel = Selection();
    vexal::SystemNode* node = project_.Find(sel.systemId);
    QTreeWidgetItem* item = node ? ItemOf(node->id) : nullptr;
    if (!item) return;
    tree_->setCurrentItem(item);
    const QString question =
        Q(vexal::DeleteQuestion(vexal::cmd::DeleteSystem, item->text(0).toStdString()));
    if (Prompts().Message(this, QMessageBox::Warning, Q(vexal::kDeleteCaption), question,
                          QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    panes_.EndEdit();
    // The panes forget a shown system before it is deleted.
    if (panes_.ShownId() == node->id) panes_.Forget();
    project_.DeleteSystem(node->id);
    AfterDeletion(vexal::cmd::DeleteSystem);
}

void CDorunView::OnDeleteAll(int command) {
    const QString question = Q(vexal::DeleteQuestion(command, {}));
    // An empty question leaves everything unchanged.
    if (question.isEmpty()) return;
    if (Prompts().Message(this, QMessageBox::Warning, Q(vexal::kDeleteCaption), question,
                          QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    panes_.EndEdit();
    const int shown = panes_.ShownId();
    if (command == vexal::cmd::DeleteAllRaw)
        project_.DeleteAllRaw();
    else if (command == vexal::cmd::DeleteAllResults)
        project_.DeleteResults();
    else if (command == vexal::cmd::DeletePrintList)
        project_.DeletePrintList();
    else if (const vexal::FolderCommands* fc = vexal::FolderCommandsOf(command))
        project_.DeleteFolder(fc->folder);
    // Any of these deletions may remove the shown system, and the panes drop it only in that case.
    if (!project_.Find(shown)) panes_.Forget();
    AfterDeletion(command);
}

// handling_ stays cleared, so the panes are updated here rather than by the selection handler. If
// systems remain, the current system is selected and shown only if it is not shown already.
void CDorunView::AfterDeletion(int command) {
    const bool was = handling_;
    handling_ = false;
    SyncItems();
    if (project_.Nodes().empty()) {
        if (command == vexal::cmd::DeleteAllRaw) tree_->setCurrentItem(categories_[1]);
        tree_->setCurrentItem(categories_[0]);
        panes_.ShowEmpty();
    } else if (vexal::SystemNode* cur = project_.Current()) {
        tree_->setCurrentItem(ItemOf(cur->id));
        if (panes_.ShownId() != cur->id) panes_.Show(cur->id);
    }
    handling_ = was;
    SetTab(0);
    emit ProjectChanged();
}

void CDorunView::AddPrintCopy(int id) {
    panes_.EndEdit();
    const int copy = project_.AddToPrintList(id);  // stores the current form first
    // 0 means no copy was made.
    if (!copy) return;
    SyncItems();
    categories_[2]->setExpanded(true);
    // This selection is not quieted, so while handling_ is set the selection handler shows the
    // copy.
    tree_->setCurrentItem(ItemOf(copy));  // shows the copy
    emit ProjectChanged();
}

void CDorunView::OnPrintSystem() {
    const vexal::TreeSelection sel = Selection();
    if (sel.kind == TreeItemKind::System) AddPrintCopy(sel.systemId);
}

// Each branch returns the id of the last copy it added, or 0 if it added none; that copy becomes
// selected.
void CDorunView::OnPrintAll(int command) {
    panes_.EndEdit();
    int last = 0;
    if (command == vexal::cmd::PrintAllRaw)
        last = project_.AddAllRawToPrintList();
    else if (command == vexal::cmd::PrintAllResults)
        last = project_.AddResultsToPrintList();
    else if (const vexal::FolderCommands* fc = vexal::FolderCommandsOf(command))
        last = project_.AddFolderToPrintList(fc->folder);
    if (!last) return;
    SyncItems();
    categories_[2]->setExpanded(true);
    tree_->setCurrentItem(ItemOf(last));
    emit ProjectChanged();
}

void CDorunView::DropOnPrintList(int id) {
    QTreeWidgetItem* item = ItemOf(id);
    // An unknown id, or an item that CanDrag rejects, is ignored.
    if (!item || !tree_->CanDrag(item)) return;
    tree_->setCurrentItem(item);  // the dragged system becomes current first
    AddPrintCopy(id);
}

// The command is looked up in the family add commands, then the category commands, then the folder
// commands, then the fixed cases, and the first match wins; an unknown command gives empty text. A
// folder command shows its print text when it is that folder's printAll id, otherwise its delete
// text.
QString CDorunView::PopupText(int command) const {
    using namespace vexal;
    for (const auto& f : Families())
        if (f.addCommand == command) return Q(f.menuText);
    for (const auto& c : CategoryCommandTable())
        if (c.id == command) return Q(c.text);
    if (const FolderCommands* fc = FolderCommandsOf(command))
        return Q(fc->printAll == command ? fc->PrintText() : fc->DeleteText());
    switch (command) {
        case cmd::Compute:
            return Q(kComputePopupText);
        case cmd::ComputeAllRaw:
            return Q(kComputeAllText);
        case cmd::PrintSystem:
            return Q(kPrintPopupText);
        case cmd::Rename:
            return Q(kRenamePopupText);
        case cmd::DeleteSystem:
            return Q(kDeletePopupText);
        default:
            return {};
    }
}

// A negative index means the selection has no menu. Each nonzero command copies the window
// action's icon and enabled state at build time and triggers that action; 0 adds a separator, and
// a command with no window action is shown disabled.
std::unique_ptr<QMenu> CDorunView::BuildContextMenu(QTreeWidgetItem* item) {
    const int index =
        vexal::ContextPopupIndex(project_, ProjectTreeCtrl::SelectionOf(item));
    if (index < 0) return nullptr;
    emit ProjectChanged();  // the command states follow the new selection
    auto menu = std::make_unique<QMenu>(this);
    for (int command : vexal::ContextPopupCommands(index)) {
        if (command == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* target = action_(command);
        QAction* a = menu->addAction(PopupText(command));
        a->setData(command);
        if (target) {
            a->setIcon(target->icon());
            a->setEnabled(target->isEnabled());
            connect(a, &QAction::triggered, target, &QAction::trigger);
        } else {
            a->setEnabled(false);
        }
    }
    return menu;
}

// For example, a frame width of 1, a tree frame of 1 and a scroll bar of 16 add 2 + 2 + 16 = 20
// pixels to the wider tree's widest label.
int CDorunView::WidestLabel() const {
    // The pane around a tree: the tab page's frame, the tree's own frame and
    // room for a vertical scroll bar.
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2 * tree_->frameWidth() +
                      style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return std::max(WidestTreeLabel(*tree_), WidestTreeLabel(*codeTree_)) + frame;
}
