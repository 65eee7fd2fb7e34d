#include "workspace/segment_grid.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <climits>

#include "app/prompts.h"
#include "project/record_codec.h"
#include "workspace/grid_layout.h"

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
    editor_ = w;
    return w;
}

void GridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = logicalIndex;
    opt.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    const QStringList lines =
        model() ? model()->headerData(logicalIndex, orientation()).toString().split(QLatin1Char('\n'))
                : QStringList();
    const QFontMetrics fm(font());
    const int pitch = std::min(fm.height(), QFontInfo(font()).pixelSize() + 2);
    const int total = pitch * static_cast<int>(lines.size());
    int y = rect.top() + (rect.height() - total) / 2;
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->setClipRect(rect);
    for (const QString& line : lines) {
        const QString text = fm.elidedText(line, Qt::ElideRight, rect.width() - 4);
        painter->drawText(QRect(rect.left(), y, rect.width(), pitch),
                          Qt::AlignCenter | Qt::TextDontClip, text);
        y += pitch;
    }
    painter->restore();
}

CSegmentGrid::CSegmentGrid(QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new GridHeaderView(Qt::Horizontal, this));
    delegate_ = new GridCellDelegate(this);
    setItemDelegate(delegate_);
    setModel(&model_);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setCornerButtonEnabled(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    // The view's own click-to-edit holds back every key typed during its
    // double-click wait and hands it to a type-ahead search that moves to
    // another row, so that editor then opens there: this grid opens the
    // editor of a clicked cell itself and lets keys open it at once.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    clickEdit_.setSingleShot(true);
    connect(&clickEdit_, &QTimer::timeout, this, [this] {
        if (clickedCell_.isValid() && clickedCell_ == currentIndex() && !IsEditing() && IsEditable())
            edit(currentIndex());
    });
    fixtureUnitEntry_ = [](CSegmentGrid& grid, const QModelIndex& cell) { grid.edit(cell); };
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CSegmentGrid::CommandStateChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CSegmentGrid::CommandStateChanged);
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &CSegmentGrid::CommandStateChanged);
    // Shown once the edit has closed, so the box does not end the edit twice.
    connect(&model_, &SegmentGridModel::CellRefused, this,
            [this](const QString& message) { Prompts().AppMessage(this, message); },
            Qt::QueuedConnection);
    connect(&model_, &SegmentGridModel::CellRefused, this, [this] { refused_ = true; });
}

void CSegmentGrid::Setup(const vexal::InterfaceSettings& s, int dataRows,
                         const QStringList& captions, bool editable, int paneWidth) {
    EndEdit();
    clickEdit_.stop();
    model_.Setup(dataRows, captions, editable);
    ApplyLayout(s, s.numberWidth, paneWidth);
    DiscardSnapshots();
}

void CSegmentGrid::ApplyLayout(const vexal::InterfaceSettings& s, int numberWidth, int paneWidth) {
    horizontalHeader()->setFixedHeight(s.captionHeight);
    verticalHeader()->setDefaultSectionSize(s.gridHeight);
    verticalHeader()->setFixedWidth(numberWidth);
    minDataWidth_ = s.gridWidth;
    ResizeDataColumns(paneWidth);
}

void CSegmentGrid::ResizeDataColumns(int paneWidth) {
    const int n = model_.ColumnCount();
    if (n < 2) return;
    const int w = vexal::GridDataColumnWidth(paneWidth, n, minDataWidth_);
    horizontalHeader()->setDefaultSectionSize(w);
    for (int c = 0; c < n - 1; ++c) setColumnWidth(c, w);
}

int CSegmentGrid::RowHeight(int row) const {
    if (row == 0) return horizontalHeader()->height();
    return rowHeight(row - 1);
}

int CSegmentGrid::ColumnWidth(int column) const {
    if (column == 0) return verticalHeader()->width();
    return columnWidth(column - 1);
}

CSegmentGrid::Place CSegmentGrid::CurrentPlace() const {
    return {currentIndex().row(), currentIndex().column(), verticalScrollBar()->value(),
            horizontalScrollBar()->value()};
}

void CSegmentGrid::GoTo(const Place& place) {
    const QModelIndex cell = model_.index(place.row, place.column);
    if (cell.isValid())
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    else
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    // The scroll ranges follow the new rows only once the view is laid out.
    updateGeometries();
    verticalScrollBar()->setValue(place.vertical);
    horizontalScrollBar()->setValue(place.horizontal);
    if (cell.isValid()) scrollTo(cell);
}

void CSegmentGrid::EndEdit() {
    QWidget* editor = delegate_->OpenEditor();
    if (!editor || state() != QAbstractItemView::EditingState) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The edit bracket.

void CSegmentGrid::BeginEdit() { history_.BeginEdit(model_.Cells()); }

bool CSegmentGrid::FinishEdit() {
    if (!history_.EndEdit(model_.Cells())) return false;
    model_.SetChanged(true);
    emit Edited();
    emit CommandStateChanged();
    return true;
}

bool CSegmentGrid::Bracketed(const std::function<void()>& action) {
    BeginEdit();
    action();
    viewport()->update();
    return FinishEdit();
}

void CSegmentGrid::DiscardSnapshots() {
    history_.Clear();
    editing_ = false;
    emit CommandStateChanged();
}

bool CSegmentGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool wasEditing = state() == QAbstractItemView::EditingState;
    const bool result = QTableView::edit(index, trigger, event);
    // Opening an editor leaves the cells as they were (a key that opens it
    // only reaches the editor), so the snapshot taken now is the one before
    // the edit; the view calls this on every click and key, so only an
    // editor that really opened takes one.
    if (!wasEditing && state() == QAbstractItemView::EditingState) {
        editing_ = true;
        entry_ = trigger == AnyKeyPressed;
        model_.SetChanged(false);
        BeginEdit();
        // Installed after the delegate's own filter, so it sees the keys first.
        if (QWidget* editor = delegate_->OpenEditor()) editor->installEventFilter(this);
    }
    return result;
}

void CSegmentGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The value is already committed; compare before the base class may open
    // the next cell's editor (Tab), which takes a new snapshot.
    if (editing_) {
        editing_ = false;
        FinishEdit();
    }
    QTableView::closeEditor(editor, hint);
}

void CSegmentGrid::mousePressEvent(QMouseEvent* e) {
    clickEdit_.stop();
    const QModelIndex pressed = indexAt(e->position().toPoint());
    pressOnCurrent_ = e->button() == Qt::LeftButton && pressed.isValid() &&
                      pressed == currentIndex() && selectionModel()->isSelected(pressed) &&
                      e->modifiers() == Qt::NoModifier && !IsEditing();
    if (e->button() != Qt::LeftButton) {
        QTableView::mousePressEvent(e);
        return;
    }
    model_.SetChanged(false);
    // A press may end a cell edit, so it is bracketed; cells cannot be
    // dragged in this grid, so mouse moves need no bracket. A read-only grid
    // cannot change at all.
    if (!IsEditable()) {
        QTableView::mousePressEvent(e);
        return;
    }
    Bracketed([&] { QTableView::mousePressEvent(e); });
}

void CSegmentGrid::mouseReleaseEvent(QMouseEvent* e) {
    QTableView::mouseReleaseEvent(e);
    const QModelIndex released = indexAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && pressOnCurrent_ && released == currentIndex() &&
        IsEditable() && !IsEditing()) {
        clickedCell_ = released;
        clickEdit_.start(QApplication::doubleClickInterval());
    }
    pressOnCurrent_ = false;
}

void CSegmentGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    clickEdit_.stop();
    pressOnCurrent_ = false;
    const QModelIndex index = indexAt(e->position().toPoint());
    if (e->button() == Qt::LeftButton && index.isValid() && vexal::HasFixtureUnitEntry(familyCode_) &&
        fixtureUnitEntry_) {
        fixtureUnitEntry_(*this, index);
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
}

bool CSegmentGrid::ApplyEdit(const std::function<void(vexal::GridCells&)>& edit) {
    if (!IsEditable()) return false;
    EndEdit();
    return Bracketed([&] { model_.Apply(edit); });
}

std::vector<int> CSegmentGrid::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& i : selectionModel()->selectedIndexes()) rows.push_back(i.row() + 1);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<std::string> CSegmentGrid::Captions() const {
    std::vector<std::string> c;
    for (int i = 0; i + 1 < model_.ColumnCount(); ++i)
        c.push_back(model_.headerData(i, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    return c;
}

// The keys follow the spreadsheet habit engineers have: typing starts an
// entry that replaces the cell, Backspace an entry with an empty text; F2, a
// double click or a click on the current cell an edit of the text there.
// Enter commits and moves down (Shift+Enter up), Tab right (Shift+Tab left),
// the arrows commit and move in an entry but move the caret in an edit, Esc
// abandons, Delete clears the selected cells as one undoable edit.
void CSegmentGrid::keyPressEvent(QKeyEvent* e) {
    clickEdit_.stop();
    // The view alone would copy only the focused cell.
    if (e == QKeySequence::Copy) {
        Copy();
        e->accept();
        return;
    }
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (!IsEditing() && currentIndex().isValid()) {
        switch (e->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if ((mods & ~Qt::ShiftModifier) != Qt::NoModifier) break;
                MoveCurrent(mods & Qt::ShiftModifier ? MoveUp : MoveDown);
                e->accept();
                return;
            case Qt::Key_Delete:
                if (mods != Qt::NoModifier) break;
                ClearSelectedCells();
                e->accept();
                return;
            case Qt::Key_Backspace:
                if (mods != Qt::NoModifier || !IsEditable()) break;
                if (edit(currentIndex(), AnyKeyPressed, nullptr))
                    if (auto* line = qobject_cast<QLineEdit*>(delegate_->OpenEditor())) line->clear();
                e->accept();
                return;
            default:
                break;
        }
    }
    QTableView::keyPressEvent(e);
}

bool CSegmentGrid::eventFilter(QObject* watched, QEvent* e) {
    auto* editor = qobject_cast<QWidget*>(watched);
    if (e->type() != QEvent::KeyPress || !editor || editor != delegate_->OpenEditor() || !IsEditing())
        return QTableView::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    std::optional<CursorAction> move;
    switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (plain || mods == Qt::ShiftModifier) move = plain ? MoveDown : MoveUp;
            break;
        case Qt::Key_Tab:
            if (plain) move = MoveNext;
            break;
        case Qt::Key_Backtab:
            move = MovePrevious;
            break;
        case Qt::Key_Up:
            if (plain) move = MoveUp;
            break;
        case Qt::Key_Down:
            if (plain) move = MoveDown;
            break;
        case Qt::Key_Left:
            if (plain && entry_) move = MoveLeft;
            break;
        case Qt::Key_Right:
            if (plain && entry_) move = MoveRight;
            break;
        case Qt::Key_F2:
            // F2 in an entry turns it into an edit, so the arrows move the caret.
            entry_ = false;
            return true;
        default:
            break;
    }
    if (!move) return QTableView::eventFilter(watched, e);
    CommitAndMove(editor, *move);
    return true;
}

void CSegmentGrid::CommitAndMove(QWidget* editor, CursorAction move) {
    refused_ = false;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (!refused_) MoveCurrent(move);
}

void CSegmentGrid::MoveCurrent(CursorAction move) {
    const QModelIndex next = moveCursor(move, Qt::NoModifier);
    if (!next.isValid()) return;
    selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
    scrollTo(next);
}

void CSegmentGrid::contextMenuEvent(QContextMenuEvent* e) {
    // The right press has already moved the focus as a left press would
    // (a press inside the selection keeps it), so the commands act there.
    std::unique_ptr<QMenu> menu = BuildContextMenu();
    if (menu) menu->exec(e->globalPos());
}

std::unique_ptr<QMenu> CSegmentGrid::BuildContextMenu() {
    if (!action_) return nullptr;
    emit CommandStateChanged();  // the actions' states follow the grid first
    // Owned by the window, so its commands are routed like menu commands.
    auto menu = std::make_unique<QMenu>(window());
    menu->setTitle(QString::fromUtf8(vexal::kGridPopupTitle));
    menu->setObjectName(QStringLiteral("gridPopup"));
    for (int command : vexal::GridPopupCommands()) {
        if (command == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* target = action_(command);
        if (!target) continue;
        // The popup shows the menu text without its key.
        QAction* a = menu->addAction(target->icon(), target->text().section(QLatin1Char('\t'), 0, 0));
        a->setData(command);
        a->setEnabled(target->isEnabled());
        connect(a, &QAction::triggered, target, &QAction::trigger);
    }
    return menu;
}

// Selection and focus.

std::optional<vexal::CellRange> CSegmentGrid::SelectedRange() const {
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) return std::nullopt;
    vexal::CellRange r{INT_MAX, INT_MAX, 0, 0};
    for (const QItemSelectionRange& s : selection) {
        if (!s.isValid()) continue;
        r.r1 = std::min(r.r1, s.top() + 1);
        r.c1 = std::min(r.c1, s.left() + 1);
        r.r2 = std::max(r.r2, s.bottom() + 1);
        r.c2 = std::max(r.c2, s.right() + 1);
    }
    if (r.r2 == 0) return std::nullopt;
    return r;
}

int CSegmentGrid::FocusRow() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int CSegmentGrid::FocusColumn() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

// The commands.

vexal::GridCommandState CSegmentGrid::CommandState() const {
    vexal::GridCommandState s;
    s.code = familyCode_;
    s.editable = IsEditable() && GetColumnCount() > 1 && GetRowCount() > 1;
    s.hasSelection = SelectedRange().has_value();
    s.hasFocusCell = FocusRow() > 0;
    s.canUndo = CanUndo();
    s.canRedo = CanRedo();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    s.clipboardHasText = data && data->hasText();
    return s;
}

std::optional<bool> CSegmentGrid::CommandEnabled(int command, bool calcTab) const {
    return vexal::GridCommandEnabled(command, CommandState(), calcTab);
}

bool CSegmentGrid::OnCommand(int command) {
    namespace cmd = vexal::cmd;
    switch (command) {
        case cmd::EditUndo:
            Undo();
            break;
        case cmd::EditRedo:
            Redo();
            break;
        case cmd::EditCut:
            Cut();
            break;
        case cmd::EditCopy:
            Copy();
            break;
        case cmd::EditPaste:
            Paste();
            break;
        case cmd::ClearCells:
            ClearSelectedCells();
            break;
        case cmd::SmartFill:
            SmartFill();
            break;
        case cmd::InsertRow:
            InsertFocusedRow();
            break;
        case cmd::DeleteRow:
            DeleteFocusedRow();
            break;
        default:
            return false;
    }
    emit CommandStateChanged();
    return true;
}

void CSegmentGrid::Undo() {
    EndEdit();
    const bool restores = history_.CanUndo();
    model_.Apply([this](vexal::GridCells& cells) { history_.Undo(cells); });
    viewport()->update();
    if (restores) {
        model_.SetChanged(true);
        emit Edited();
    }
}

void CSegmentGrid::Redo() {
    EndEdit();
    const bool restores = history_.CanRedo();
    model_.Apply([this](vexal::GridCells& cells) { history_.Redo(cells); });
    viewport()->update();
    if (restores) {
        model_.SetChanged(true);
        emit Edited();
    }
}

void CSegmentGrid::Copy() {
    EndEdit();
    const std::optional<vexal::CellRange> range = SelectedRange();
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!range || !clipboard) return;
    clipboard->setText(QString::fromStdString(vexal::CopyText(model_.Cells(), *range)));
}

void CSegmentGrid::Cut() {
    EndEdit();
    const std::optional<vexal::CellRange> range = SelectedRange();
    if (!IsEditable() || !range) return;
    Copy();
    Bracketed([&] { model_.Apply([&](vexal::GridCells& c) { vexal::ClearCells(c, *range); }); });
}

void CSegmentGrid::Paste() {
    EndEdit();
    const int row = FocusRow(), column = FocusColumn();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // Results and print copies are read-only: nothing is pasted into them.
    if (!IsEditable() || row < 1 || !clipboard) return;
    const std::string text = clipboard->text().toStdString();
    if (text.empty()) return;
    if (const std::string problem = vexal::CellTextProblem(text); !problem.empty()) {
        Prompts().AppMessage(this, QString::fromStdString(problem));
        return;
    }
    vexal::PasteOutcome outcome;
    Bracketed([&] {
        // Only the shown columns take a paste, so what lies beyond is counted.
        vexal::GridCells shown = model_.ShownCells();
        outcome = vexal::PasteText(shown, row, column, text);
        model_.SetCells(shown);
    });
    const std::string message = vexal::PasteMessage(outcome);
    if (!message.empty()) Prompts().AppMessage(this, QString::fromStdString(message));
}

void CSegmentGrid::ClearSelectedCells() {
    EndEdit();
    const std::optional<vexal::CellRange> range = SelectedRange();
    if (!IsEditable() || !range) return;
    Bracketed([&] { model_.Apply([&](vexal::GridCells& c) { vexal::ClearCells(c, *range); }); });
}

void CSegmentGrid::SmartFill() {
    EndEdit();
    const std::optional<vexal::CellRange> range = SelectedRange();
    if (!IsEditable() || !range) return;
    Bracketed([&] { model_.Apply([&](vexal::GridCells& c) { vexal::SmartFill(c, *range); }); });
}

std::vector<int> CSegmentGrid::RowHeights() const {
    std::vector<int> heights(static_cast<size_t>(std::max(0, GetRowCount() - 1)));
    for (size_t r = 0; r < heights.size(); ++r) heights[r] = rowHeight(static_cast<int>(r));
    return heights;
}

void CSegmentGrid::SetRowHeights(const std::vector<int>& heights) {
    for (size_t r = 0; r < heights.size(); ++r)
        if (rowHeight(static_cast<int>(r)) != heights[r]) setRowHeight(static_cast<int>(r), heights[r]);
}

void CSegmentGrid::InsertFocusedRow() {
    EndEdit();
    const int f = FocusRow();
    const int rows = GetRowCount() - 1;
    if (!IsEditable() || f < 1 || f > rows) return;
    Bracketed([&] {
        // The row count stays: the last row and its cells fall off.
        model_.Apply([f](vexal::GridCells& c) { vexal::InsertRow(c, f); });
        std::vector<int> heights = RowHeights();
        heights.insert(heights.begin() + (f - 1), 0);
        heights.pop_back();
        model_.ShiftBackgroundsDown(f);
        // The new row looks like the first row (row 2 when it is itself the
        // first, which is the row it pushed down).
        const int like = f == 1 ? std::min(2, rows) : 1;
        heights[static_cast<size_t>(f - 1)] = heights[static_cast<size_t>(like - 1)];
        if (like == f) heights[static_cast<size_t>(f - 1)] = verticalHeader()->defaultSectionSize();
        model_.CopyRowBackground(like, f);
        SetRowHeights(heights);
    });
}

void CSegmentGrid::DeleteFocusedRow() {
    EndEdit();
    const int f = FocusRow();
    const int rows = GetRowCount() - 1;
    if (!IsEditable() || f < 1 || f > rows) return;
    Bracketed([&] {
        // The row count stays: an empty row comes in at the end.
        model_.Apply([f](vexal::GridCells& c) { vexal::DeleteRow(c, f); });
        std::vector<int> heights = RowHeights();
        heights.erase(heights.begin() + (f - 1));
        heights.push_back(heights.empty() ? verticalHeader()->defaultSectionSize() : heights.front());
        model_.ShiftBackgroundsUp(f);
        model_.CopyRowBackground(1, rows);
        SetRowHeights(heights);
    });
}

CRightBottomGridView::CRightBottomGridView(QWidget* parent) : QWidget(parent) {
    grid_ = new CSegmentGrid(this);
}

void CRightBottomGridView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The grid's own border sits just outside the pane, as the grid control did.
    grid_->setGeometry(rect().adjusted(-2, -2, 2, 2));
    grid_->ResizeDataColumns(e->size().width());
    grid_->verticalHeader()->setFixedWidth(50);
}
