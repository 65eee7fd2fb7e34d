#include "codes/code_tree.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

#include "app/prompts.h"

namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

// The images are drawn rather than shipped: four small pictures in the
// colours of the project tree.
QPixmap CodeImage(int index) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    switch (index) {
        case 1:  // a group: a folder
            p.setPen(QColor(128, 96, 0));
            p.setBrush(QColor(240, 200, 80));
            p.drawRect(1, 4, 13, 10);
            p.drawRect(1, 2, 5, 2);
            break;
        case 2:  // a code: a closed book
            p.setPen(QColor(0, 0, 96));
            p.setBrush(QColor(60, 90, 190));
            p.drawRect(3, 1, 10, 13);
            p.setPen(Qt::white);
            p.drawLine(5, 4, 11, 4);
            break;
        case 3:  // the selected code: an open book
            p.setPen(QColor(0, 0, 96));
            p.setBrush(Qt::white);
            p.drawRect(0, 3, 7, 10);
            p.drawRect(8, 3, 7, 10);
            p.drawLine(2, 6, 5, 6);
            p.drawLine(10, 6, 13, 6);
            p.drawLine(2, 9, 5, 9);
            p.drawLine(10, 9, 13, 9);
            break;
        default:  // the root, chapters and sections: a page
            p.setPen(QColor(64, 64, 64));
            p.setBrush(Qt::white);
            p.drawRect(3, 1, 10, 13);
            p.setPen(QColor(0, 96, 160));
            for (int y = 4; y <= 11; y += 3) p.drawLine(5, y, 11, y);
            break;
    }
    return pm;
}

}  // namespace

QIcon CodeTreeIcon(int index, int selectedIndex) {
    QIcon icon(CodeImage(index));
    icon.addPixmap(CodeImage(selectedIndex), QIcon::Selected);
    return icon;
}

CodeTreeController::CodeTreeController(QTreeWidget& tree, const QString& tempHelpFile,
                                       std::function<void(const QString&)> show, QObject* parent)
    : QObject(parent), tree_(tree), browser_(tempHelpFile.toStdString()), show_(std::move(show)) {
    // Long titles scroll sideways rather than being cut short.
    tree_.header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_.header()->setStretchLastSection(false);
    connect(&tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { OnCurrentItemChanged(current); });
}

bool CodeTreeController::Load(const std::vector<std::string>& folders, QString* error) {
    std::string message;
    const bool ok = browser_.Load(folders, message);
    if (!ok && error) *error = QString::fromStdString(message);
    const QSignalBlocker quiet(&tree_);
    tree_.clear();
    items_.clear();
    const auto& nodes = browser_.Tree();
    for (size_t i = 0; i < nodes.size(); ++i) {
        const vexal::CodeTreeNode& n = nodes[i];
        auto* item = new QTreeWidgetItem(QStringList(QString::fromStdString(n.label)));
        item->setIcon(0, CodeTreeIcon(n.icon, n.selectedIcon));
        item->setData(0, kNodeRole, static_cast<int>(i));
        if (n.parent < 0) {
            tree_.addTopLevelItem(item);
        } else {
            QTreeWidgetItem* parent = items_.at(n.parent);
            parent->addChild(item);
            parent->setExpanded(true);
        }
        items_[static_cast<int>(i)] = item;
    }
    // With no list the tree keeps its root "国家规范" alone, after the message.
    return ok;
}

QTreeWidgetItem* CodeTreeController::ItemOfNode(int index) const {
    auto it = items_.find(index);
    return it == items_.end() ? nullptr : it->second;
}

void CodeTreeController::OnCurrentItemChanged(QTreeWidgetItem* item) {
    if (!item) return;
    std::string error;
    const std::string address = browser_.AddressOf(item->data(0, kNodeRole).toInt(), error);
    // Every message of the code browser is the program's warning box.
    if (!error.empty()) Prompts().AppMessage(tree_.window(), QString::fromStdString(error));
    if (address.empty()) return;
    lastPage_ = QString::fromStdString(address);
    show_(lastPage_);
}
