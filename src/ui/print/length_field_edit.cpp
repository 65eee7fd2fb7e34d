/*
 * Builds the length editor: a line edit with a two-arrow SpinButton beside it, kept in step both
 * ways. Typing moves the spin to the position core finds for the text, and an arrow click writes
 * core's canonical text for the new position. Load and Store pass the text to and from
 * PageSettings through core, and Check runs core's range check when the field loses the focus or
 * when the sheet calls it. A file-level flag stops the warning box's own focus change from
 * starting a second check.
 */
#include "print/length_field_edit.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/prompts.h"

namespace {
// The warning box takes the focus away from the field it is about: that
// focus change must not start another check.
bool g_checking = false;
}  // namespace

// The arrows repeat while held and never take the focus, so clicking them leaves the focus in the
// line edit and sends it no FocusOut.
SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        // Two 11-high buttons with no spacing fill exactly the 22-high widget set below.
        b->setFixedSize(16, 11);
        b->setFocusPolicy(Qt::NoFocus);
        column->addWidget(b);
    }
    // The two arrows stay together beside their field, however high the row.
    setFixedSize(16, 22);
    connect(up_, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

// A max below min is raised to min, so an inverted range becomes the single value min; for example
// SetRange(5, 2) gives 5..5 and moves the value to 5.
void SpinButton::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    value_ = std::clamp(value_, min_, max_);
}

// Emits nothing, so the text handler can move the spin without writing text back into the field
// while the user types.
void SpinButton::SetValue(int value) { value_ = std::clamp(value, min_, max_); }

void SpinButton::StepBy(int steps) {
    // The step is clamped, and when the value cannot move (StepBy(1) at value 100 with max 100)
    // nothing is emitted.
    const int v = std::clamp(value_ + steps, min_, max_);
    if (v == value_) return;
    value_ = v;
    emit Moved(value_);
}

LengthFieldEdit::LengthFieldEdit(const vexal::LengthField& field, QWidget* parent)
    : QWidget(parent), field_(field) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QString::fromUtf8(field.key));
    edit_->setMinimumWidth(80);
    spin_ = new SpinButton(this);
    spin_->setObjectName(QString::fromUtf8(field.key) + QStringLiteral("Spin"));
    spin_->SetRange(field.spinMin, field.spinMax);
    row->addWidget(edit_, 1);
    row->addWidget(spin_);
    // Focusing the composite widget puts the focus in the line edit.
    setFocusProxy(edit_);
    // The filter is how a FocusOut of the line edit reaches Check.
    edit_->installEventFilter(this);
    // Typing moves the spin to the value when the spin can show it.
    connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // A text the spin cannot show leaves the spin where it was.
        if (auto pos = vexal::SpinPositionOf(field_, text.toStdString())) spin_->SetValue(*pos);
    });
    connect(spin_, &SpinButton::Moved, this, [this](int pos) {
        // This setText fires textChanged, which only sets the spin quietly to the same position,
        // so there is no loop.
        edit_->setText(QString::fromStdString(vexal::CanonicalLengthText(field_, pos)));
    });
}

void LengthFieldEdit::Load(const vexal::PageSettings& s) {
    edit_->setText(QString::fromStdString(vexal::LengthFieldText(field_, s)));
}

void LengthFieldEdit::Store(vexal::PageSettings& s) const {
    vexal::TakeLengthFieldText(field_, s, edit_->text().toStdString());
}

bool LengthFieldEdit::Check() {
    const vexal::LengthFieldCheck r = vexal::CheckLengthField(field_, edit_->text().toStdString());
    // The text is replaced before the warning shows: the canonical form when accepted, the reset
    // text when rejected.
    edit_->setText(QString::fromStdString(r.text));
    if (r.accepted) return true;
    g_checking = true;
    Prompts().Warning(this, QString::fromUtf8(vexal::PageSetupCaption(field_.page)),
                      QString::fromStdString(r.message));
    g_checking = false;
    return false;
}

bool LengthFieldEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::FocusOut && !g_checking) {
        // Switching to another window or opening a menu is not leaving the field.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The result is not used here; the sheet's accept checks every field again.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Check();
    }
    // The event is never swallowed, so the line edit still handles its own focus loss.
    return QWidget::eventFilter(watched, event);
}
