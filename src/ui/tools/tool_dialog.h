#pragma once
// What the three pipe and plate calculators share: the settings model
// (core's profile), widgets bound to its keys, field checks on leaving an
// edit, Enter handling, the result grid, and the profile section kept in
// QSettings. Each dialog only lays out its controls and says what a change
// does beyond rebuilding the table.
#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "refdata/pipe_catalogue.h"
#include "tools/tool_profile.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class ToolGrid;

// The profile section of a tool in QSettings: every key with its default.
vexal::tools::ToolProfile LoadToolProfile(const vexal::tools::ToolDefinition& tool);
// Writes `keys` of the profile (texts as strings, indexes as integers).
void SaveToolProfile(const vexal::tools::ToolDefinition& tool, const vexal::tools::ToolProfile& p,
                     const std::vector<std::string>& keys);

class ToolDialog : public QDialog {
    Q_OBJECT
public:
    ToolDialog(const vexal::tools::ToolDefinition& tool, QWidget* parent);

    vexal::tools::ToolProfile& Profile() { return profile_; }
    ToolGrid* Grid() const { return grid_; }
    // The widget bound to a profile key (an edit, combo, radio or check).
    QWidget* Control(const std::string& key) const;
    QLineEdit* Edit(const std::string& key) const;
    QComboBox* Combo(const std::string& key) const;
    QListWidget* CheckList() const { return checkList_; }

    // Builds the table from the profile and shows the values (the guard may
    // have replaced some).
    void Rebuild();

    void done(int result) override;

protected:
    QLineEdit* BindEdit(const std::string& key);
    QComboBox* BindCombo(const std::string& key, const std::vector<std::string>& items);
    QPushButton* checkAll_ = nullptr;
    QPushButton* checkNone_ = nullptr;
    void BindRadios(const std::string& key, const std::vector<QRadioButton*>& radios);
    QCheckBox* BindCheck(const std::string& key, const QString& text);
    // A check list whose item i is the key prefix + i; with its two buttons.
    QListWidget* BindCheckList(const std::string& prefix, const std::vector<std::string>& items,
                               QPushButton* all, QPushButton* none);

    // Pieces both pipe calculators lay out the same way: the velocity range
    // group ("分类:", "小:", "大:" over "MinV", "MaxV"), the material mode
    // radios, and the right-hand side of grid, material check list and the
    // save check with the close button. The edits must be bound before.
    QWidget* VelocityRangeGroup(const std::vector<std::string>& classes);
    QLayout* MaterialModeRadios();
    QLayout* GridSide(const std::vector<std::string>& materials, const char* saveText);

    // A combo or radio changed, or the check list: presets, enabling, then
    // usually Rebuild(). The default rebuilds.
    virtual void OnChanged(const std::string& key);
    // Enables the controls the mode needs.
    virtual void ApplyEnabling() {}
    // What closing writes when "SaveCheck" is on: every key, the kept range
    // of the class "其它" only while that class is chosen.
    virtual std::vector<std::string> KeysToSave() const;
    // Hook before each rebuild (the floor table collects its levels).
    virtual void BeforeRebuild() {}
    virtual void AfterRebuild() {}

    // The profile values into the widgets, without change signals.
    void ShowValues();
    // Runs the field check of `key` and shows its message.
    void CheckField(const std::string& key);
    void Warn(const std::string& message);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    const vexal::tools::ToolDefinition& tool_;
    vexal::tools::ToolProfile profile_;
    vexal::CPipeCatalogue catalogue_;
    ToolGrid* grid_;
    std::vector<vexal::tools::ToolKey> keys_;

private:
    std::map<std::string, QLineEdit*> edits_;
    std::map<std::string, QComboBox*> combos_;
    std::map<std::string, std::vector<QRadioButton*>> radios_;
    std::map<std::string, QCheckBox*> checks_;
    QListWidget* checkList_ = nullptr;
    std::string checkPrefix_;
    bool showing_ = false;   // ShowValues is writing into the widgets
    bool checking_ = false;  // a message box of a field check is open
};
