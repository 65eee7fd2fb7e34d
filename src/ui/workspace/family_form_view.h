#pragma once
// The parameter form of one family, built from the family's FormDescription when it
// has one, otherwise from its record keys as plain labelled edits.
#include <QScrollArea>
#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QGridLayout;

namespace vexal {
class CManageData;
class FormDescription;
}  // namespace vexal

class CFamilyFormView : public QScrollArea {
    Q_OBJECT
public:
    // `data` gives the data object the form shows (nullptr when none).
    CFamilyFormView(int familyCode, std::function<vexal::CManageData*()> data,
                    QWidget* parent = nullptr);

    int FamilyCode() const { return familyCode_; }
    bool HasDescription() const { return description_ != nullptr; }

    // Puts the parameters of the shown data object into the controls.
    void Load();
    // Reads the controls back into `data`; true when a parameter changed.
    bool Store(vexal::CManageData& data);

    // For tests and the panes: the control of a record key.
    QWidget* FieldWidget(const std::string& key) const;
    QString LabelText(const std::string& key) const;

signals:
    void Edited();          // a parameter of a raw system was changed
    void CaptionsChanged(); // a list choice may have changed the grid's columns

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        std::string key;
        int keyIndex = -1;  // in the data object's Keys()
        int formIndex = -1; // in the description's Fields()
        bool list = false;
        bool readOnly = false;
        QLabel* label = nullptr;
        QComboBox* combo = nullptr;
        QLineEdit* edit = nullptr;
    };

    void Build(const vexal::CManageData& data);
    void BuildFromDescription(const vexal::CManageData& data);
    void Place(Field& f, QWidget* widget, int index);
    void CheckField(Field& f);
    // The items a list shows for the data's current parameters.
    std::vector<std::string> Items(const Field& f, const vexal::CManageData& data) const;
    // The item a list stored by its text shows for `value`.
    int TextItem(const Field& f, const vexal::CManageData& data, const std::string& value) const;
    void Choose(Field& f, int index);
    bool IsRaw() const;
    std::vector<std::string> KeyTexts(const vexal::CManageData& data) const;

    int familyCode_;
    std::function<vexal::CManageData*()> data_;
    const vexal::FormDescription* description_ = nullptr;
    bool built_ = false;
    bool loading_ = false;
    bool checking_ = false;
    QWidget* body_ = nullptr;
    QGridLayout* grid_ = nullptr;
    std::vector<Field> fields_;
};
