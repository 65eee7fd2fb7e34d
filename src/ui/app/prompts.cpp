/*
 * Implements the prompts with real Qt dialogs and keeps a process-wide pointer through which
 * another UiPrompts can replace them. Error, Warning and AppMessage all go through the virtual
 * Message, so a replacement installed by SetPrompts records and answers them too. Prompts returns
 * the installed object when there is one, and otherwise a function-local DialogPrompts.
 */
#include "app/prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QSpacerItem>

#include "app/app_settings.h"

namespace {
// Not owned: the caller of SetPrompts must keep the object alive until it resets the pointer to
// nullptr.
UiPrompts* g_prompts = nullptr;
}  // namespace

void UiPrompts::Error(QWidget* parent, const QString& text) {
    Message(parent, QMessageBox::Warning, QStringLiteral("错误"), text, QMessageBox::Ok);
}

void UiPrompts::Warning(QWidget* parent, const QString& caption, const QString& text) {
    Message(parent, QMessageBox::Warning, caption, text, QMessageBox::Ok);
}

void UiPrompts::AppMessage(QWidget* parent, const QString& text) {
    Message(parent, QMessageBox::Warning, QString::fromUtf8(vexal::kSettingsApplication), text,
            QMessageBox::Ok);
}

QMessageBox::StandardButton DialogPrompts::Message(QWidget* parent, QMessageBox::Icon icon,
                                                   const QString& caption, const QString& text,
                                                   QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, caption, text, buttons, parent);
    // A short text makes a narrow box whose title bar cuts the caption off:
    // the box is made wide enough for the caption and the title bar's buttons.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        const int width = title.horizontalAdvance(caption) + 160;
        // The spacer sits in a new last row spanning every column, which raises the layout's
        // minimum width without adding height.
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    // exec returns the pressed standard button as an int.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString DialogPrompts::OpenFileName(QWidget* parent, const QString& filter) {
    // Cancelling returns an empty string, which is the interface's signal for a cancelled dialog.
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString DialogPrompts::SaveFileName(QWidget* parent, const QString& filter,
                                    const QString& defaultName, const QString& defaultSuffix) {
    QFileDialog dlg(parent, QString(), defaultName, filter);
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setDefaultSuffix(defaultSuffix);
    // Puts the default name in the file name field when the dialog opens.
    dlg.selectFile(defaultName);
    // A rejected dialog and one with no selected file both give an empty name, meaning cancelled.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    return dlg.selectedFiles().first();
}

UiPrompts& Prompts() {
    // The real dialogs live for the whole process, so the returned reference stays valid.
    static DialogPrompts real;
    return g_prompts ? *g_prompts : real;
}

void SetPrompts(UiPrompts* prompts) { g_prompts = prompts; }
