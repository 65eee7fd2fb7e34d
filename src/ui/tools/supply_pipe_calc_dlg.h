#pragma once
// "给水管道计算": velocity and head loss of pressure pipes.
#include "tools/tool_dialog.h"

class CSupplyPipeCalcDlg : public ToolDialog {
    Q_OBJECT
public:
    explicit CSupplyPipeCalcDlg(QWidget* parent = nullptr);

protected:
    void OnChanged(const std::string& key) override;
    void ApplyEnabling() override;

private:
    QWidget* flowStepGroup_;
};
