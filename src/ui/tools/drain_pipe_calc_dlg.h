#pragma once
// "排水管道计算": partly-full gravity pipe hydraulics.
#include "tools/tool_dialog.h"

class CDrainPipeCalcDlg : public ToolDialog {
    Q_OBJECT
public:
    explicit CDrainPipeCalcDlg(QWidget* parent = nullptr);

protected:
    void OnChanged(const std::string& key) override;
    void ApplyEnabling() override;

private:
    // The pipe-size combo lists the sizes of the current material.
    void FillSizes();

};
