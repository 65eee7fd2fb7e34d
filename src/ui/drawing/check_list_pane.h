#pragma once
// The "检查全部" list: one entry per problem of each system checked;
// choosing one leads to its system and row.
#include <QListWidget>
#include <string>
#include <vector>

#include "project/problem_sink.h"

class CheckListPane : public QListWidget {
    Q_OBJECT
public:
    struct Checked {
        int systemId = 0;
        QString name;
        std::vector<vexal::Problem> problems;
    };

    explicit CheckListPane(QWidget* parent = nullptr);
    // Lists the problems of each system; a line says when one has none. The
    // line that was current stays current when it is listed again.
    void ShowProblems(const std::vector<Checked>& systems);
    // A single line in place of the list (nothing to check).
    void ShowNote(const QString& note);

signals:
    // `row` is 0 for a line that names no row.
    void LineChosen(int systemId, int row);
};
