#pragma once
// The "字体:" list of the page setup sheet: the installed families that can
// show Chinese. While the list is open, a small pop-up beside it shows the
// highlighted name in that font; a typed name that is not in the list gives
// way to the previous one when the box is left.
#include <QComboBox>
#include <QTimer>

class QLabel;

class FontNameCombo : public QComboBox {
    Q_OBJECT
public:
    explicit FontNameCombo(QWidget* parent = nullptr);

    // Selects `name`; a stored name this system lacks ("宋体" on most) is
    // listed too, since printing maps it to an installed face.
    void SetName(const QString& name);
    // The accepted name (what the box shows after it was left).
    QString Name() const { return accepted_; }
    // Takes the typed text if it is a listed name, else restores the previous one.
    void AcceptTyped();

    // The text the open list shows for entry `index`: a face name this
    // system draws with another face says which.
    QString ListText(int index) const;
    static constexpr int kStandInRole = Qt::UserRole + 1;

    QLabel* Preview() const { return preview_; }
    // The timer's work: the preview follows the highlighted entry.
    void UpdatePreview();

    void showPopup() override;
    void hidePopup() override;

private:
    QStringList Names() const;

    QString accepted_;
    QTimer previewTimer_;
    QLabel* preview_;
};
