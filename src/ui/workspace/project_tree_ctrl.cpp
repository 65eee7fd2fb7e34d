/*
 * The project pane's tree: one column, single selection, and labels edited in a line editor that
 * keeps its keys away from the window's shortcuts. Each item stores its kind, folder and system id
 * in data roles, which SelectionOf reads back. Only system items outside the print category can be
 * dragged, and they can only be dropped onto the print category or something inside it. A drop
 * never moves items; it queues onDrop with the system id. Tooltips appear only for labels that are
 * cut off, and WidestTreeLabel measures the widest label in any tree.
 */
#include "workspace/project_tree_ctrl.h"

#include <QHelpEvent>
#include <QToolTip>

#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

namespace {

// While a label is being edited, Enter, Escape, Delete and every Ctrl key
// belong to the editor, not to the window's shortcuts (Ctrl+D must not
// clear grid cells).
class LabelEditor : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::ShortcutOverride) {
            auto* k = static_cast<QKeyEvent*>(e);
            if ((k->modifiers() & Qt::ControlModifier) || k->key() == Qt::Key_Return ||
                k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape ||
                k->key() == Qt::Key_Delete) {
                // Accepting the shortcut override makes Qt deliver the key to the editor as an
                // ordinary key press instead of firing a window shortcut.
                e->accept();
                return true;
            }
        }
        return QLineEdit::event(e);
    }
};

class LabelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        // The same editor is used for every item; the style option and index are not consulted.
        auto* e = new LabelEditor(parent);
        e->setFrame(true);
        return e;
    }
};

}  // namespace

ProjectTreeCtrl::ProjectTreeCtrl(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setItemDelegate(new LabelDelegate(this));
    // Editing starts by clicking an already selected item or by the platform's edit key, never by
    // a double click.
    setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setObjectName(QStringLiteral("projectTree"));
}

vexal::TreeSelection ProjectTreeCtrl::SelectionOf(const QTreeWidgetItem* item) {
    vexal::TreeSelection s;
    if (!item) return s;
    // A null item gives a default TreeSelection; an item without these roles reads as 0 in each
    // field.
    s.kind = static_cast<vexal::TreeItemKind>(item->data(0, kKindRole).toInt());
    s.folder = static_cast<vexal::Folder>(item->data(0, kFolderRole).toInt());
    s.systemId = item->data(0, kIdRole).toInt();
    return s;
}

// Returns the first top-level item of kind CategoryPrint, or null when there is none; it rescans
// on every call.
QTreeWidgetItem* ProjectTreeCtrl::PrintCategory() const {
    for (int i = 0; i < topLevelItemCount(); ++i)
        if (SelectionOf(topLevelItem(i)).kind == vexal::TreeItemKind::CategoryPrint)
            return topLevelItem(i);
    return nullptr;
}

bool ProjectTreeCtrl::CanDrag(const QTreeWidgetItem* item) const {
    if (!item || SelectionOf(item).kind != vexal::TreeItemKind::System) return false;
    // Any ancestor being the print category rules the item out, so print copies themselves cannot
    // be dragged.
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        if (p == PrintCategory()) return false;
    return true;
}

bool ProjectTreeCtrl::CanDrop(const QTreeWidgetItem* dragged, const QTreeWidgetItem* target) const {
    if (!CanDrag(dragged) || !target) return false;
    bool inPrint = false;
    // The walk starts at the target itself, so dropping directly onto the print category item
    // counts as inside it.
    for (const QTreeWidgetItem* p = target; p; p = p->parent()) {
        if (p == dragged) return false;  // onto itself or its own children
        if (p == PrintCategory()) inPrint = true;
    }
    return inPrint;
}

void ProjectTreeCtrl::mousePressEvent(QMouseEvent* e) {
    // A right click selects the item under the cursor before its menu opens.
    if (e->button() == Qt::RightButton) {
        // The base handler is skipped, so a right click neither starts a drag nor triggers
        // editing, even on empty space.
        if (QTreeWidgetItem* item = itemAt(e->position().toPoint())) setCurrentItem(item);
        return;
    }
    QTreeWidget::mousePressEvent(e);
}

void ProjectTreeCtrl::contextMenuEvent(QContextMenuEvent* e) {
    QTreeWidgetItem* item = itemAt(e->pos());
    if (!item) return;  // empty space: nothing
    if (currentItem() != item) setCurrentItem(item);
    if (onContextMenu) onContextMenu(item, e->globalPos());
}

void ProjectTreeCtrl::startDrag(Qt::DropActions supportedActions) {
    QTreeWidgetItem* item = currentItem();
    if (!CanDrag(item)) return;
    // dragged_ is set only while the base startDrag runs its drag loop, so the drag enter, move
    // and drop handlers see it only for a drag that started here.
    dragged_ = item;
    QTreeWidget::startDrag(supportedActions);
    dragged_ = nullptr;
}

void ProjectTreeCtrl::dragEnterEvent(QDragEnterEvent* e) {
    // Drags from other widgets, or ones that CanDrag refused, are turned away at entry.
    if (e->source() == this && dragged_)
        e->acceptProposedAction();
    else
        e->ignore();
}

void ProjectTreeCtrl::dragMoveEvent(QDragMoveEvent* e) {
    QTreeWidgetItem* target = itemAt(e->position().toPoint());
    if (e->source() == this && CanDrop(dragged_, target)) {
        setCurrentItem(currentItem());  // keep the dragged system selected
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void ProjectTreeCtrl::dropEvent(QDropEvent* e) {
    QTreeWidgetItem* target = itemAt(e->position().toPoint());
    QTreeWidgetItem* dragged = dragged_;
    // The tree's own move of items never happens: a drop only makes a print copy.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    if (e->source() == this && CanDrop(dragged, target) && onDrop) {
        const int id = SelectionOf(dragged).systemId;
        // Queued, onDrop runs only after the drag loop has ended and dragged_ is cleared.
        // Capturing the id instead of the item keeps the call independent of that item.
        QMetaObject::invokeMethod(this, [this, id] { onDrop(id); }, Qt::QueuedConnection);
    }
}

QString ProjectTreeCtrl::CutOffLabel(const QPoint& pos) const {
    const QTreeWidgetItem* item = itemAt(pos);
    if (!item) return {};
    const QRect cell = visualItemRect(item);
    const QString text = item->text(0);
    // Where the label ends: after the icon and the text, with the style's margins.
    const int iconWidth = item->icon(0).isNull() ? 0 : iconSize().width() + 4;
    // Example: cell.left 20, a 16-pixel icon giving 20, text 100 wide: right is 148; in a 140-wide
    // viewport the label counts as cut off and is returned.
    const int right = cell.left() + iconWidth + fontMetrics().horizontalAdvance(text) + 8;
    if (cell.left() >= 0 && right <= viewport()->width() &&
        fontMetrics().horizontalAdvance(text) <= cell.width())
        return {};
    return text;
}

int WidestTreeLabel(const QTreeWidget& tree) {
    const QFontMetrics fm = tree.fontMetrics();
    const QSize icons = tree.iconSize().isValid()
                            ? tree.iconSize()
                            : QSize(tree.style()->pixelMetric(QStyle::PM_SmallIconSize),
                                    tree.style()->pixelMetric(QStyle::PM_SmallIconSize));
    // With root decoration, top-level items already sit one indentation in, so they start at depth
    // 1.
    const int rootIndent = tree.rootIsDecorated() ? 1 : 0;
    int widest = 0;
    // An explicit stack: the depth of a tree is no reason to recurse.
    std::vector<std::pair<const QTreeWidgetItem*, int>> pending;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) pending.emplace_back(tree.topLevelItem(i), rootIndent);
    while (!pending.empty()) {
        // Taking from the back visits items in no particular order, which is fine since only the
        // maximum matters.
        const auto [item, depth] = pending.back();
        pending.pop_back();
        const int icon = item->icon(0).isNull() ? 0 : icons.width() + 4;
        // Example: depth 2, indentation 20, icon 16+4, text 80 gives 40 + 20 + 80 + 10 = 150.
        widest = std::max(widest, depth * tree.indentation() + icon + fm.horizontalAdvance(item->text(0)) + 10);
        for (int c = 0; c < item->childCount(); ++c) pending.emplace_back(item->child(c), depth + 1);
    }
    return widest;
}

bool ProjectTreeCtrl::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(e);
        const QString text = CutOffLabel(help->pos());
        // An empty result also hides a tooltip left over from a previous label, and returning true
        // keeps the base class from showing the item's own tooltip.
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, viewport());
        return true;
    }
    return QTreeWidget::viewportEvent(e);
}
