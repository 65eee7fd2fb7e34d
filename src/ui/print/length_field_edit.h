#pragma once
// A length of the page setup sheet: a text with its unit and a spin button,
// checked when it loses the focus. Ranges, messages, reset texts and the
// canonical forms come from the field's description in core.
#include <QWidget>

#include "report/page_setup.h"

class QLineEdit;
class QToolButton;

// An up-down control: a position within a range, moved by its two arrows.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);
    void SetRange(int min, int max);
    int Value() const { return value_; }
    void SetValue(int value);  // quietly
    // An arrow click: moves and reports the new position.
    void StepBy(int steps);
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    void Moved(int value);

private:
    int min_ = 0, max_ = 100, value_ = 0;
    QToolButton* up_;
    QToolButton* down_;
};

class LengthFieldEdit : public QWidget {
    Q_OBJECT
public:
    LengthFieldEdit(const vexal::LengthField& field, QWidget* parent = nullptr);

    const vexal::LengthField& Field() const { return field_; }
    QLineEdit* Edit() const { return edit_; }
    SpinButton* Spin() const { return spin_; }

    // Shows the value of the settings.
    void Load(const vexal::PageSettings& s);
    // The text back into the settings (its leading number).
    void Store(vexal::PageSettings& s) const;

    // The check of losing the focus: a value outside the range gets the
    // warning (captioned with the page's title) and the reset text, one
    // inside it the canonical text. Returns whether it was accepted.
    bool Check();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const vexal::LengthField& field_;
    QLineEdit* edit_;
    SpinButton* spin_;
};
