#include "drawing/check_list_pane.h"

#include "check/check_all.h"

namespace {
constexpr int kRowRole = Qt::UserRole + 1;
}

CheckListPane::CheckListPane(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("checkListPane"));
    connect(this, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (!item) return;
        const int row = item->data(kRowRole).toInt();
        if (row > 0) emit RowChosen(row);
    });
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = item->data(kRowRole).toInt();
        if (row > 0) emit RowChosen(row);
    });
}

void CheckListPane::ShowProblems(const QString& name, const std::vector<vexal::Problem>& problems) {
    blockSignals(true);
    clear();
    blockSignals(false);
    if (problems.empty()) {
        addItem(name + QStringLiteral(": 没有发现问题。"));
        return;
    }
    for (const vexal::Problem& p : problems) {
        auto* item = new QListWidgetItem(name + QStringLiteral(": ") + QString::fromStdString(vexal::ProblemLine(p)), this);
        item->setData(kRowRole, p.row);
    }
}
