/*
 * The supply-pipe calculator dialog has the same frame as the drain calculator, without the grade,
 * roughness and fill-ratio steps. It adds combos for the head-loss unit and the formula. The
 * constructor binds the edits, lays out the groups and the shared right-hand side, then applies
 * the enabling and builds the first table. OnChanged applies a class preset, re-enables the
 * controls for mode changes, and rebuilds on every change.
 */
#include "tools/supply_pipe_calc_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "refdata/material_lists.h"
#include "tools/supply_pipe_tool.h"
#include "tools/tool_grid.h"
#include "tools/tool_layout.h"

using namespace vexal::tools;

CSupplyPipeCalcDlg::CSupplyPipeCalcDlg(QWidget* parent) : ToolDialog(SupplyTool(), parent) {
    // The edits are bound first because the rows below fetch them with Edit().
    for (const char* key : {"Q", "PipeLength", "MinV", "MaxV", "MinQ", "MaxQ"}) BindEdit(key);
    auto* left = new QVBoxLayout;

    auto* flow = new QGroupBox(this);
    auto* fl = new QGridLayout(flow);
    AddRow(fl, 0, Label(this, "流量(&Q):", Edit("Q")), Edit("Q"),
           BindCombo("QUnit", Items(SupplyFlowUnits())));
    AddRow(fl, 1, Label(this, "管长(&L):", Edit("PipeLength")), Edit("PipeLength"),
           new QLabel(QStringLiteral("(m)"), this));
    left->addWidget(flow);

    left->addWidget(VelocityRangeGroup(Items(SupplyHighlightClasses())));

    auto* unit = new QGroupBox(QStringLiteral("水力损失单位"), this);
    (new QVBoxLayout(unit))->addWidget(BindCombo("IUnit", Items(HeadLossUnits())));
    left->addWidget(unit);
    auto* formula = new QGroupBox(QStringLiteral("计算公式"), this);
    (new QVBoxLayout(formula))->addWidget(BindCombo("Formula", Items(SupplyFormulas())));
    left->addWidget(formula);

    left->addLayout(MaterialModeRadios());

    auto* one = new QGroupBox(QStringLiteral("单种管材"), this);
    auto* og = new QGridLayout(one);
    og->addWidget(BindCombo("Material", Items(vexal::materials::ToolSupply())), 0, 0, 1, 2);
    AddRow(og, 1, new QLabel(QStringLiteral("显示模式:"), this),
           BindCombo("Display", Items(SupplyDisplayModes())));
    left->addWidget(one);

    auto* steps = new QGroupBox(QStringLiteral("流量递增"), this);
    auto* sg = new QGridLayout(steps);
    AddRow(sg, 0, new QLabel(QStringLiteral("模数:"), this), BindCombo("StepQ", Items(SupplyFlowSteps())));
    AddRow(sg, 1, Label(this, "小:", Edit("MinQ")), Edit("MinQ"));
    AddRow(sg, 2, Label(this, "大:", Edit("MaxQ")), Edit("MaxQ"));
    // The step group is kept so that ApplyEnabling can switch it as a whole rather than key by
    // key.
    flowStepGroup_ = steps;
    left->addWidget(steps);

    // GridSide creates checkAll_, checkNone_ and the material check list used by ApplyEnabling.
    QLayout* right = GridSide(Items(vexal::materials::ToolSupply()), "当前设置保存");

    auto* top = new QHBoxLayout(this);
    left->addStretch(1);
    top->addLayout(left);
    top->addLayout(right, 1);
    resize(960, 640);

    ApplyEnabling();
    Rebuild();
}

void CSupplyPipeCalcDlg::OnChanged(const std::string& key) {
    // The preset writes into the profile; the following Rebuild shows the new range.
    if (key == "HighLightType") ApplySupplyClassPreset(profile_);
    if (key == "HighLightType" || key == "MaterialRadio" || key == "Display") ApplyEnabling();
    Rebuild();
}

void CSupplyPipeCalcDlg::ApplyEnabling() {
    const bool multi = profile_.Int("MaterialRadio") == 1;
    // Here display mode 2 is the flow-step mode, unlike the drain dialog, where it is 3.
    const bool byFlow = profile_.Int("Display") == 2;
    // The flow and its unit are disabled only in single-material flow-step mode.
    const bool flowInputs = multi || !byFlow;
    for (const char* k : {"Q", "QUnit"}) Control(k)->setEnabled(flowInputs);
    Control("PipeLength")->setEnabled(!multi && !byFlow);
    Control("Material")->setEnabled(!multi);
    Control("Display")->setEnabled(!multi);
    // The step combo and both bounds go on and off together with their group.
    flowStepGroup_->setEnabled(!multi && byFlow);
    CheckList()->setEnabled(multi);
    checkAll_->setEnabled(multi);
    checkNone_->setEnabled(multi);
    // Class 0 leaves the velocity bounds read as they are; any other class makes them editable.
    const bool range = profile_.Int("HighLightType") != 0;
    Control("MinV")->setEnabled(range);
    Control("MaxV")->setEnabled(range);
}
