/*
 * Builds the interface settings dialog from the table that InterfaceDialogFields returns. Each
 * table entry gets one labelled line edit, in table order, filled from the current settings
 * through the entry's member pointer, so edits_ is indexed in step with the table. Each edit is
 * checked by CheckInterfaceField when it loses the focus, and all of them are checked again on OK.
 * Only when every check passes are the texts read into values_, which Values hands to the caller.
 */
#include "workspace/interface_set_dlg.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/prompts.h"
#include "text/text.h"

namespace {
QString Q(const char* s) { return QString::fromUtf8(s); }
}  // namespace

CInterfaceSetDlg::CInterfaceSetDlg(const vexal::InterfaceSettings& current, QWidget* parent)
    : QDialog(parent), values_(current) {
    setWindowTitle(Q(vexal::kInterfaceDialogCaption));
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const auto fields = vexal::InterfaceDialogFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        auto* label = new QLabel(Q(fields[i].label), this);
        // The entry's member pointer reads the current value out of the given settings.
        auto* edit = new QLineEdit(QString::number(current.*fields[i].member), this);
        edit->setObjectName(Q(fields[i].key));
        edit->setMinimumWidth(80);
        label->setBuddy(edit);
        edit->installEventFilter(this);
        grid->addWidget(label, static_cast<int>(i), 0, Qt::AlignRight);
        grid->addWidget(edit, static_cast<int>(i), 1);
        edits_.push_back(edit);
    }
    top->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    defaults_ = new QPushButton(QStringLiteral("缺省"), this);
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    ok_->setDefault(true);
    buttons->addWidget(defaults_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    top->addLayout(buttons);
    connect(defaults_, &QPushButton::clicked, this, [this] {
        const auto fields = vexal::InterfaceDialogFields();
        // Defaults only fill the edits with each entry's reset text; nothing reaches values_ until
        // OK passes the checks.
        for (size_t i = 0; i < fields.size(); ++i) edits_[i]->setText(Q(fields[i].reset));
    });
    connect(ok_, &QPushButton::clicked, this, &CInterfaceSetDlg::accept);
    connect(cancel_, &QPushButton::clicked, this, &CInterfaceSetDlg::reject);
}

QLineEdit* CInterfaceSetDlg::Field(const char* label) const {
    const auto fields = vexal::InterfaceDialogFields();
    for (size_t i = 0; i < fields.size(); ++i)
        if (QString::fromUtf8(fields[i].label) == QString::fromUtf8(label)) return edits_[i];
    return nullptr;
}

bool CInterfaceSetDlg::Check(size_t i) {
    const vexal::InterfaceField& f = vexal::InterfaceDialogFields()[i];
    vexal::InterfaceFieldCheck r = vexal::CheckInterfaceField(f, edits_[i]->text().toStdString());
    if (r.accepted) return true;
    // The field gets the text the check returns before the warning shows. checking_ keeps the
    // focus changes around the warning from starting another check.
    checking_ = true;
    edits_[i]->setText(QString::fromStdString(r.text));
    Prompts().Warning(this, Q(vexal::kInterfaceDialogCaption), QString::fromStdString(r.message));
    checking_ = false;
    return false;
}

bool CInterfaceSetDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !checking_) {
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            for (size_t i = 0; i < edits_.size(); ++i)
                if (edits_[i] == watched) Check(i);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CInterfaceSetDlg::accept() {
    // OK by the Enter key leaves no field, so every field is checked here too:
    // an out-of-range value is never taken.
    for (size_t i = 0; i < edits_.size(); ++i)
        if (!Check(i)) {
            // The first failing field takes the focus and the dialog stays open; the fields after
            // it are not checked until the next OK.
            edits_[i]->setFocus();
            return;
        }
    const auto fields = vexal::InterfaceDialogFields();
    for (size_t i = 0; i < fields.size(); ++i)
        values_.*fields[i].member = vexal::ReadInt(edits_[i]->text().toStdString());
    QDialog::accept();
}
