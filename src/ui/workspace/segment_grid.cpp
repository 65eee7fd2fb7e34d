#include "workspace/segment_grid.h"

#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>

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
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
}

void CSegmentGrid::Setup(const vexal::InterfaceSettings& s, const QStringList& captions,
                         bool editable, int paneWidth) {
    EndEdit();
    model_.Setup(s.rowNumber, captions, editable);
    ApplyLayout(s, s.numberWidth, paneWidth);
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

void CSegmentGrid::EndEdit() {
    QWidget* editor = delegate_->OpenEditor();
    if (!editor || state() != QAbstractItemView::EditingState) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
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
