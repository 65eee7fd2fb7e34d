#pragma once
// The tab "规范": the tree of national codes and the page of the selected
// item in the empty form.
#include <QObject>
#include <QString>
#include <functional>
#include <map>

#include "codes/code_browser.h"

class QTreeWidget;
class QTreeWidgetItem;

// The code tree's four images: root, group, code, code while selected.
QIcon CodeTreeIcon(int index, int selectedIndex);

class CodeTreeController : public QObject {
    Q_OBJECT
public:
    // `show` navigates the empty form to an address.
    CodeTreeController(QTreeWidget& tree, const QString& tempHelpFile,
                       std::function<void(const QString&)> show, QObject* parent = nullptr);

    // Reads the code lists of `folders` and builds the tree; false with the
    // message to show when none could be read (the tree is then empty).
    bool Load(const std::vector<std::string>& folders, QString* error);

    vexal::CodeBrowser& Browser() { return browser_; }
    // The page shown last (the start page until a code page is shown).
    const QString& LastPage() const { return lastPage_; }
    void SetLastPage(const QString& page) { lastPage_ = page; }
    // The tree item of node `index` of the browser's tree.
    QTreeWidgetItem* ItemOfNode(int index) const;

private:
    void OnCurrentItemChanged(QTreeWidgetItem* item);

    QTreeWidget& tree_;
    vexal::CodeBrowser browser_;
    std::function<void(const QString&)> show_;
    QString lastPage_;
    std::map<int, QTreeWidgetItem*> items_;
};
