#pragma once
// The "检查全部" list: one entry per problem; choosing one selects its row.
#include <QListWidget>
#include <vector>

#include "check/problem_sink.h"

class CheckListPane : public QListWidget {
    Q_OBJECT
public:
    explicit CheckListPane(QWidget* parent = nullptr);
    // Lists the problems of system `name`; a line says when there are none.
    void ShowProblems(const QString& name, const std::vector<vexal::Problem>& problems);

signals:
    void RowChosen(int row);
};
