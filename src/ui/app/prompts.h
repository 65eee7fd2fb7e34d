#pragma once
// Everything that asks the user something modally goes through this small
// interface, so tests can record what was shown and answer for the user.
#include <QMessageBox>
#include <QString>

class QWidget;

class UiPrompts {
public:
    virtual ~UiPrompts() = default;
    // A message box; returns the button pressed.
    virtual QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon,
                                                const QString& caption, const QString& text,
                                                QMessageBox::StandardButtons buttons) = 0;
    // File dialogs; an empty name means cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& filter) = 0;
    virtual QString SaveFileName(QWidget* parent, const QString& filter,
                                 const QString& defaultName, const QString& defaultSuffix) = 0;

    // The common cases.
    void Error(QWidget* parent, const QString& text);       // caption "错误"
    void Warning(QWidget* parent, const QString& caption, const QString& text);
    void AppMessage(QWidget* parent, const QString& text);  // caption "溪岚辅助计算"
};

// The real dialogs.
class DialogPrompts : public UiPrompts {
public:
    QMessageBox::StandardButton Message(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& caption, const QString& text,
                                        QMessageBox::StandardButtons buttons) override;
    QString OpenFileName(QWidget* parent, const QString& filter) override;
    QString SaveFileName(QWidget* parent, const QString& filter, const QString& defaultName,
                         const QString& defaultSuffix) override;
};

// The process-wide prompts, the real dialogs unless a test installed others.
UiPrompts& Prompts();
void SetPrompts(UiPrompts* prompts);  // nullptr restores the real dialogs
