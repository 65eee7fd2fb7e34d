/*
 * Lists the problems found in each checked system and reports the system id and row of the line
 * the user picks. Each item carries both in its item data, and the list is rebuilt with signals
 * blocked, so a rebuild never emits a choice.
 */
#include "drawing/check_list_pane.h"

#include <QSignalBlocker>

#include "check/check_all.h"

namespace {
constexpr int kRowRole = Qt::UserRole + 1;
constexpr int kSystemRole = Qt::UserRole + 2;
}  // namespace

CheckListPane::CheckListPane(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("checkListPane"));
    auto choose = [this](QListWidgetItem* item) {
        if (!item) return;
        const int id = item->data(kSystemRole).toInt();
        // Lines with no system id above 0, such as the note from ShowNote, lead nowhere.
        if (id > 0) emit LineChosen(id, item->data(kRowRole).toInt());
    };
    connect(this, &QListWidget::currentItemChanged, this, [choose](QListWidgetItem* item) { choose(item); });
    // The click connection lets a line that is already current be chosen again.
    connect(this, &QListWidget::itemClicked, this, choose);
}

void CheckListPane::ShowProblems(const std::vector<Checked>& systems) {
    const QListWidgetItem* was = currentItem();
    const QString wasText = was ? was->text() : QString();
    const int wasId = was ? was->data(kSystemRole).toInt() : 0;
    const QSignalBlocker quiet(this);
    clear();
    for (const Checked& s : systems) {
        auto add = [&](const QString& text, int row) {
            auto* item = new QListWidgetItem(s.name + QStringLiteral(": ") + text, this);
            item->setData(kSystemRole, s.systemId);
            item->setData(kRowRole, row);
            // A line is matched by its system id and full text, so the same problem stays selected
            // after a recheck even when its position changed.
            if (s.systemId == wasId && item->text() == wasText) setCurrentItem(item);
        };
        if (s.problems.empty()) add(QStringLiteral("没有发现问题。"), 0);
        for (const vexal::Problem& p : s.problems) add(QString::fromStdString(vexal::ProblemLine(p)), p.row);
    }
}

void CheckListPane::ShowNote(const QString& note) {
    const QSignalBlocker quiet(this);
    clear();
    addItem(note);
}
