/*
 * Adapts a ToolTable to Qt's model/view framework. ToolTableModel serves each cell's text, colours
 * and alignment from the table it holds, and ToolGrid is the view that owns that model, sizes its
 * columns and copies cells as text. Show replaces the whole table through a model reset and only
 * then sets column widths, because the view can measure the new contents only after the reset. An
 * edit goes back through setData, which updates the held cell and reports it through onEdit.
 * Copying reads the model's table, not what the view draws.
 */
#include "tools/tool_grid.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QColor>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "app/settings_store.h"

namespace {

// Unpacks a 0xRRGGBB value into three 8-bit channels; bits above the low 24 are dropped, so
// 0x12345678 gives red 0x34, green 0x56 and blue 0x78.
QColor ColourOf(std::uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// A reset is used rather than per-cell change signals, since both the row and column counts may
// change; the view drops its selection across the reset.
void ToolTableModel::SetTable(vexal::tools::ToolTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

// The table is flat: only the invisible root has children, so any valid parent reports zero rows,
// as Qt requires of table models.
int ToolTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.RowCount();
}

int ToolTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.ColumnCount();
}

// Rows and columns are indexed without bounds checks, so every row must hold at least ColumnCount
// cells.
QVariant ToolTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto& cell = table_.rows[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())];
    // With fixedColumn set, column 0 acts as a row header. It is always centred, and a white cell
    // there takes the palette's button colour instead.
    const bool header = table_.fixedColumn && index.column() == 0;
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Q(cell.text);
        case Qt::BackgroundRole:
            if (header && cell.background == vexal::tools::kWhite)
                return QBrush(QApplication::palette().color(QPalette::Button));
            return QBrush(ColourOf(cell.background));
        case Qt::ForegroundRole:
            return QBrush(ColourOf(cell.foreground));
        case Qt::TextAlignmentRole:
            // Left gives left alignment and any other non-Centre alignment gives right alignment,
            // both vertically centred.
            if (header || cell.align == vexal::tools::CellAlign::Centre) return QVariant::fromValue(Qt::AlignCenter);
            return QVariant::fromValue((cell.align == vexal::tools::CellAlign::Left ? Qt::AlignLeft : Qt::AlignRight) |
                                       Qt::AlignVCenter);
        default:
            return {};
    }
}

// Only horizontal captions exist, and a section outside the caption range returns nothing;
// captions must hold ColumnCount entries.
QVariant ToolTableModel::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || section < 0 || section >= table_.ColumnCount()) return {};
    if (role == Qt::DisplayRole) return Q(table_.captions[static_cast<size_t>(section)]);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

// Editability is set per column. A column past the end of editable is read-only, so an empty
// editable vector makes the whole grid read-only.
Qt::ItemFlags ToolTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const auto c = static_cast<size_t>(index.column());
    if (index.isValid() && c < table_.editable.size() && table_.editable[c]) f |= Qt::ItemIsEditable;
    return f;
}

bool ToolTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Checking flags() here keeps setData in agreement with the view's edit triggers about which
    // columns accept text.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    // The cell shows what was typed until its owner rebuilds the table.
    table_.rows[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())].text =
        value.toString().toStdString();
    emit dataChanged(index, index);
    // onEdit runs after the cell is updated and the view notified. It receives the data-row index,
    // which does not count the caption line, and the text as typed.
    if (onEdit) onEdit(index.row(), index.column(), value.toString());
    return true;
}

// The row height is read from the saved settings once, here, so a later change to the setting
// reaches only grids built afterwards.
ToolGrid::ToolGrid(QWidget* parent) : QTableView(parent) {
    setModel(&model_);
    verticalHeader()->hide();
    AppSettings settings;
    settings.Load();
    verticalHeader()->setDefaultSectionSize(settings.interface.gridHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setMinimumHeight(30);
    // Contiguous selection keeps the selection a single rectangle, which is what CopyText's
    // bounding-box copy relies on.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    // AnyKeyPressed starts an edit as soon as the user types, but only in the columns that flags()
    // marks editable.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // With ActionsContextMenu set, this action is also the view's right-click menu; the view owns
    // it as its parent.
    auto* copy = new QAction(QStringLiteral("复制(&C)"), this);
    connect(copy, &QAction::triggered, this, &ToolGrid::CopyToClipboard);
    addAction(copy);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ToolGrid::Show(vexal::tools::ToolTable table) {
    model_.SetTable(std::move(table));
    const auto& t = model_.Table();
    for (int c = 0; c < t.ColumnCount(); ++c) {
        // The table's own width, widened where a caption line or a cell would
        // be cut short in this platform's fonts; a caption keeps a little air
        // (a letter such as ξ may come from a face measured narrower).
        const int w = t.widths.empty() ? 0 : t.widths[static_cast<size_t>(c)];
        // For example, a stored width of 60, contents needing 72 and a caption hint of 50 give
        // max(60, 72, 56) = 72.
        setColumnWidth(c, std::max({w, sizeHintForColumn(c), horizontalHeader()->sectionSizeHint(c) + 6}));
    }
}

QString ToolGrid::CopyText() const {
    const auto& t = model_.Table();
    // Without a selection model the list is empty, and the whole table is copied.
    const QModelIndexList sel = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (sel.size() <= 1) return Q(vexal::tools::TableText(t, false));
    // The bounds start inverted (the minimums at the table size, the maximums at -1) so that the
    // first index sets all four.
    int r0 = t.RowCount(), r1 = -1, c0 = t.ColumnCount(), c1 = -1;
    for (const QModelIndex& i : sel) {
        r0 = std::min(r0, i.row());
        r1 = std::max(r1, i.row());
        c0 = std::min(c0, i.column());
        c1 = std::max(c1, i.column());
    }
    vexal::tools::ToolTable part;
    // Captions and cells are sliced to columns c0..c1 inclusive; for example, a selection over
    // columns 2 to 4 keeps three captions and three cells per row.
    part.captions.assign(t.captions.begin() + c0, t.captions.begin() + c1 + 1);
    for (int r = r0; r <= r1; ++r) {
        const auto& row = t.rows[static_cast<size_t>(r)];
        part.rows.emplace_back(row.begin() + c0, row.begin() + c1 + 1);
    }
    // A part of the table is pasted without the caption line.
    QString text = Q(vexal::tools::TableText(part, false));
    // TableText's first line is the caption line, and skipping past the first newline drops it. If
    // there is no newline, indexOf gives -1 and mid(0) keeps the whole text.
    return text.mid(text.indexOf(QLatin1Char('\n')) + 1);
}

void ToolGrid::CopyToClipboard() const { QApplication::clipboard()->setText(CopyText()); }

// Copy is handled before QTableView sees the key, because the built-in handling would copy only
// the current cell.
void ToolGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopyToClipboard();
        return;
    }
    QTableView::keyPressEvent(event);
}
