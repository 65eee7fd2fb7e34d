#pragma once
// The dialog "界面设置": the seven interface settings, each checked when its
// field loses the focus.
#include <QDialog>
#include <vector>

#include "app/app_settings.h"

class QLineEdit;
class QPushButton;

class CInterfaceSetDlg : public QDialog {
    Q_OBJECT
public:
    explicit CInterfaceSetDlg(const vexal::InterfaceSettings& current, QWidget* parent = nullptr);

    // The values of the fields (valid after OK).
    vexal::InterfaceSettings Values() const { return values_; }
    QLineEdit* Field(const char* label) const;
    QPushButton* DefaultsButton() const { return defaults_; }
    QPushButton* OkButton() const { return ok_; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Checks field `i`; false (after the message) when it was out of range.
    bool Check(size_t i);

    std::vector<QLineEdit*> edits_;
    vexal::InterfaceSettings values_;
    QPushButton* defaults_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool checking_ = false;
};
