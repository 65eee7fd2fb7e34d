#pragma once
// The project tree: categories, family folders and systems, with in-place
// renaming of systems and dragging of systems onto "打印列表".
#include <QTreeWidget>
#include <functional>

#include "workspace/commands.h"

class ProjectTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    // Item data roles.
    static constexpr int kKindRole = Qt::UserRole + 1;    // vexal::TreeItemKind
    static constexpr int kFolderRole = Qt::UserRole + 2;  // vexal::Folder
    static constexpr int kIdRole = Qt::UserRole + 3;      // system id

    explicit ProjectTreeCtrl(QWidget* parent = nullptr);

    static vexal::TreeSelection SelectionOf(const QTreeWidgetItem* item);
    // Whether `item` may be dragged: a system outside "打印列表".
    bool CanDrag(const QTreeWidgetItem* item) const;
    // Whether a system dragged from `dragged` may be dropped on `target`.
    bool CanDrop(const QTreeWidgetItem* dragged, const QTreeWidgetItem* target) const;

    // Set by the pane: what a valid drop of system `id` does (run after the
    // drag has finished, so the tree is not changed under it).
    std::function<void(int id)> onDrop;
    // Set by the pane: a right click on an item (already selected).
    std::function<void(QTreeWidgetItem* item, const QPoint& globalPos)> onContextMenu;

    QTreeWidgetItem* PrintCategory() const;
    // The tool tip of the item at `pos` (viewport coordinates): its full
    // label when the pane cuts it off, nothing when all of it is in sight.
    QString CutOffLabel(const QPoint& pos) const;

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    QTreeWidgetItem* dragged_ = nullptr;
};

// The width a tree needs to show its longest label whole, folded items
// included: indentation, icon, text and the item's margins.
int WidestTreeLabel(const QTreeWidget& tree);
