#include "print/font_name_combo.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <string>
#include <vector>

#include "print/print_font.h"
#include "report/page_setup.h"

namespace {
constexpr int kPreviewPixels = 28;
constexpr int kPreviewPadding = 8;
constexpr int kPreviewInterval = 250;  // ms
}  // namespace

FontNameCombo::FontNameCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    addItems(vexal::print::ChineseFontFamilies());
    const QString face = QString::fromUtf8(vexal::print::kDefaultFaceName);
    if (findText(face, Qt::MatchExactly) < 0) insertItem(0, face);
    preview_ = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    preview_->setObjectName(QStringLiteral("fontPreview"));
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setAutoFillBackground(true);
    preview_->setFrameShape(QFrame::Box);
    preview_->hide();
    previewTimer_.setInterval(kPreviewInterval);
    connect(&previewTimer_, &QTimer::timeout, this, &FontNameCombo::UpdatePreview);
    connect(this, &QComboBox::activated, this, [this](int index) { accepted_ = itemText(index); });
    connect(lineEdit(), &QLineEdit::editingFinished, this, &FontNameCombo::AcceptTyped);
}

QStringList FontNameCombo::Names() const {
    QStringList names;
    for (int i = 0; i < count(); ++i) names << itemText(i);
    return names;
}

void FontNameCombo::SetName(const QString& name) {
    if (!name.isEmpty() && findText(name, Qt::MatchExactly) < 0) insertItem(0, name);
    accepted_ = name;
    const int index = findText(name, Qt::MatchExactly);
    if (index >= 0) setCurrentIndex(index);
    setEditText(name);
}

void FontNameCombo::AcceptTyped() {
    std::vector<std::string> installed;
    for (const QString& n : Names()) installed.push_back(n.toStdString());
    accepted_ = QString::fromStdString(vexal::AcceptFontName(
        installed, currentText().toStdString(), accepted_.toStdString()));
    if (currentText() != accepted_) {
        const int index = findText(accepted_, Qt::MatchExactly);
        if (index >= 0) setCurrentIndex(index);
        setEditText(accepted_);
    }
}

void FontNameCombo::UpdatePreview() {
    QAbstractItemView* list = view();
    const QModelIndex index = list->currentIndex();
    if (!list->isVisible() || !index.isValid()) {
        preview_->hide();
        return;
    }
    const QString name = index.data().toString();
    QFont font(vexal::print::ResolveFontFamily(name));
    font.setPixelSize(kPreviewPixels);
    preview_->setFont(font);
    preview_->setText(name);
    const QFontMetrics fm(font);
    preview_->resize(fm.horizontalAdvance(name) + kPreviewPadding, fm.height() + kPreviewPadding);
    // Beside the open list, level with the highlighted entry.
    const QRect item = list->visualRect(index);
    const QPoint at = list->viewport()->mapToGlobal(item.topLeft());
    const QRect popup = list->window()->geometry();
    preview_->move(popup.right() + 2, at.y());
    preview_->show();
    preview_->raise();
}

void FontNameCombo::showPopup() {
    QComboBox::showPopup();
    previewTimer_.start();
    UpdatePreview();
}

void FontNameCombo::hidePopup() {
    previewTimer_.stop();
    preview_->hide();
    QComboBox::hidePopup();
}
