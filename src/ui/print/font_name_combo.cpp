#include "print/font_name_combo.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <string>
#include <vector>

#include "print/print_font.h"
#include "report/page_setup.h"

namespace {
constexpr int kPreviewPixels = 28;

// The open list marks the names drawn with a stand-in face.
class MarkedNameDelegate : public QStyledItemDelegate {
public:
    MarkedNameDelegate(const FontNameCombo* combo, QObject* parent)
        : QStyledItemDelegate(parent), combo_(combo) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only the painted text changes. itemText stays the bare name, so findText and Names still
        // match names.
        option->text = combo_->ListText(index.row());
    }

private:
    const FontNameCombo* combo_;
};

constexpr int kPreviewPadding = 8;
constexpr int kPreviewInterval = 250;  // ms
}  // namespace

FontNameCombo::FontNameCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The face names of the other platform come first where a stand-in
    // draws them; a stored name this system lacks is added by SetName.
    addItems(vexal::print::SubstitutedFaceNames());
    // Exact matching keeps a family already listed from being added twice.
    for (const QString& f : vexal::print::ChineseFontFamilies())
        if (findText(f, Qt::MatchExactly) < 0) addItem(f);
    const QString face = QString::fromUtf8(vexal::print::kDefaultFaceName);
    // A missing default face goes to the top.
    if (findText(face, Qt::MatchExactly) < 0) insertItem(0, face);
    for (int i = 0; i < count(); ++i) {
        const QString standIn = vexal::print::StandInFor(itemText(i));
        if (standIn.isEmpty()) continue;
        setItemData(i, standIn, kStandInRole);
        setItemData(i, ListText(i), Qt::ToolTipRole);
    }
    view()->setItemDelegate(new MarkedNameDelegate(this, this));
    preview_ = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    preview_->setObjectName(QStringLiteral("fontPreview"));
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setAutoFillBackground(true);
    preview_->setFrameShape(QFrame::Box);
    preview_->hide();
    previewTimer_.setInterval(kPreviewInterval);
    connect(&previewTimer_, &QTimer::timeout, this, &FontNameCombo::UpdatePreview);
    // activated fires only when the user picks an entry, not when the index is set in code.
    connect(this, &QComboBox::activated, this, [this](int index) { accepted_ = itemText(index); });
    // editingFinished comes on Enter or when the edit loses focus.
    connect(lineEdit(), &QLineEdit::editingFinished, this, &FontNameCombo::AcceptTyped);
}

QString FontNameCombo::ListText(int index) const {
    const QString standIn = itemData(index, kStandInRole).toString();
    if (standIn.isEmpty()) return itemText(index);
    return QStringLiteral("%1 (替代字体: %2)").arg(itemText(index), standIn);
}

QStringList FontNameCombo::Names() const {
    QStringList names;
    for (int i = 0; i < count(); ++i) names << itemText(i);
    return names;
}

void FontNameCombo::SetName(const QString& name) {
    if (!name.isEmpty() && findText(name, Qt::MatchExactly) < 0) {
        insertItem(0, name);
        const QString standIn = vexal::print::StandInFor(name);
        if (!standIn.isEmpty()) setItemData(0, standIn, kStandInRole);
    }
    accepted_ = name;
    const int index = findText(name, Qt::MatchExactly);
    if (index >= 0) setCurrentIndex(index);
    // The edit text is set even when no entry matches, so the stored name shows as stored.
    setEditText(name);
}

void FontNameCombo::AcceptTyped() {
    std::vector<std::string> installed;
    // Every listed name counts as installed for AcceptFontName, which gets the typed text and the
    // previous accepted name.
    for (const QString& n : Names()) installed.push_back(n.toStdString());
    accepted_ = QString::fromStdString(vexal::AcceptFontName(
        installed, currentText().toStdString(), accepted_.toStdString()));
    // The edit is rewritten only when the accepted name differs from what was typed.
    if (currentText() != accepted_) {
        const int index = findText(accepted_, Qt::MatchExactly);
        if (index >= 0) setCurrentIndex(index);
        setEditText(accepted_);
    }
}

void FontNameCombo::UpdatePreview() {
    QAbstractItemView* list = view();
    const QModelIndex index = list->currentIndex();
    // The timer keeps polling while the list is open, so the preview follows entries highlighted
    // by keys or mouse. It hides when the list closes or has no current entry.
    if (!list->isVisible() || !index.isValid()) {
        preview_->hide();
        return;
    }
    // The display role gives the bare name, because the delegate only changes the painted text.
    const QString name = index.data().toString();
    QFont font(vexal::print::ResolveFontFamily(name));
    font.setPixelSize(kPreviewPixels);
    preview_->setFont(font);
    preview_->setText(name);
    const QFontMetrics fm(font);
    // The label fits the name's width and line height plus 8 pixels.
    preview_->resize(fm.horizontalAdvance(name) + kPreviewPadding, fm.height() + kPreviewPadding);
    // Beside the open list, level with the highlighted entry.
    const QRect item = list->visualRect(index);
    const QPoint at = list->viewport()->mapToGlobal(item.topLeft());
    const QRect popup = list->window()->geometry();
    // Placed 2 pixels right of the popup window, level with the top of the highlighted entry.
    preview_->move(popup.right() + 2, at.y());
    preview_->show();
    preview_->raise();
}

void FontNameCombo::showPopup() {
    QComboBox::showPopup();
    previewTimer_.start();
    // The first preview appears at once instead of after one timer interval.
    UpdatePreview();
}

void FontNameCombo::hidePopup() {
    // The timer stops before the label hides, so no later tick can show it again.
    previewTimer_.stop();
    preview_->hide();
    QComboBox::hidePopup();
}
