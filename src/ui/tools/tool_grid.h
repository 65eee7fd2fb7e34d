#pragma once
// The read-only result grid of a Tools menu dialog: a view over the table
// core built, with its colours, and copying as tab-separated text.
#include <QAbstractTableModel>
#include <QTableView>
#include <functional>

#include "tools/tool_table.h"

class ToolTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetTable(vexal::tools::ToolTable table);
    const vexal::tools::ToolTable& Table() const { return table_; }

    // Called when the engineer edits an editable cell (row from 0, data rows).
    std::function<void(int row, int column, const QString& text)> onEdit;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    vexal::tools::ToolTable table_;
};

class ToolGrid : public QTableView {
    Q_OBJECT
public:
    explicit ToolGrid(QWidget* parent = nullptr);
    void Show(vexal::tools::ToolTable table);
    ToolTableModel& Model() { return model_; }
    const vexal::tools::ToolTable& Table() const { return model_.Table(); }

    // The selected rectangle as tab-separated lines; the whole table with its
    // captions when at most one cell is selected.
    QString CopyText() const;
    void CopyToClipboard() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ToolTableModel model_;
};
