#pragma once
// "减压孔板计算": orifice plates per bore and pipe size, or per floor.
#include "tools/tool_dialog.h"

class QLineEdit;

class COrificeCalcDlg : public ToolDialog {
    Q_OBJECT
public:
    explicit COrificeCalcDlg(QWidget* parent = nullptr);

    QLineEdit* DiameterShown() const { return diameter_; }
    QLineEdit* VelocityShown() const { return velocity_; }
    // "层高填充" over the grid rows first..last (from 0).
    void FillLevels(int first, int last);

protected:
    void OnChanged(const std::string& key) override;
    void ApplyEnabling() override;
    void AfterRebuild() override;
    std::vector<std::string> KeysToSave() const override;

private:
    // A level typed into the floor table.
    void LevelEdited(int row, const QString& text);

    QLineEdit* diameter_;
    QLineEdit* velocity_;
    std::vector<QWidget*> floorControls_;
};
