/*
 * The drain-pipe calculator dialog: it creates widgets bound to the drain tool's profile keys,
 * lays them out, and leaves the shared base dialog to turn each change into a rebuilt result grid.
 * The constructor binds the edits first, then builds the groups, then prepares the profile and the
 * size list before the first rebuild. OnChanged adds the extra steps for a material or class
 * change. ApplyEnabling works out which controls are live from three profile values: the material
 * mode, the display mode and the highlight class.
 */
#include "tools/drain_pipe_calc_dlg.h"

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
#include "text/text.h"
#include "tools/drain_pipe_tool.h"
#include "tools/supply_pipe_tool.h"
#include "tools/tool_grid.h"
#include "tools/tool_layout.h"

using namespace vexal::tools;

CDrainPipeCalcDlg::CDrainPipeCalcDlg(QWidget* parent) : ToolDialog(DrainTool(), parent) {
    // The edits are created before any layout because the rows below look them up by key through
    // Edit(), which gives null for a key not yet bound.
    for (const char* key : {"Q", "PipeLength", "Grade", "MinV", "MaxV", "Roughness", "MinQ", "MaxQ"})
        BindEdit(key);
    auto* left = new QVBoxLayout;

    auto* flow = new QGroupBox(QStringLiteral("流量、管长、坡度"), this);
    auto* fl = new QGridLayout(flow);
    AddRow(fl, 0, Label(this, "流量(&Q):", Edit("Q")), Edit("Q"),
           BindCombo("QUnit", Items(SupplyFlowUnits())));
    AddRow(fl, 1, Label(this, "管长(&L):", Edit("PipeLength")), Edit("PipeLength"),
           new QLabel(QStringLiteral("(m)"), this));
    AddRow(fl, 2, Label(this, "坡度(&i):", Edit("Grade")), Edit("Grade"));
    left->addWidget(flow);

    left->addWidget(VelocityRangeGroup(Items(DrainHighlightClasses())));

    left->addLayout(MaterialModeRadios());

    auto* one = new QGroupBox(QStringLiteral("单种管材"), this);
    auto* og = new QGridLayout(one);
    og->addWidget(BindCombo("Material", Items(vexal::materials::DrainageTool())), 0, 0, 1, 2);
    AddRow(og, 1, Label(this, "粗糙系数:", Edit("Roughness")), Edit("Roughness"));
    AddRow(og, 2, new QLabel(QStringLiteral("显示模式:"), this),
           BindCombo("Display", Items(DrainDisplayModes())));
    left->addWidget(one);

    auto* fill = new QGroupBox(QStringLiteral("充满度递增"), this);
    auto* fg = new QGridLayout(fill);
    AddRow(fg, 0, new QLabel(QStringLiteral("模数:"), this), BindCombo("StephD", Items(DrainFillSteps())));
    // The size combo starts empty; FillSizes fills it from the catalogue once the profile has been
    // guarded.
    AddRow(fg, 1, new QLabel(QStringLiteral("管径:"), this), BindCombo("DNIndex", {}));
    left->addWidget(fill);

    auto* steps = new QGroupBox(QStringLiteral("流量递增"), this);
    auto* sg = new QGridLayout(steps);
    AddRow(sg, 0, new QLabel(QStringLiteral("模数:"), this), BindCombo("StepQ", Items(DrainFlowSteps())));
    AddRow(sg, 1, Label(this, "小:", Edit("MinQ")), Edit("MinQ"));
    AddRow(sg, 2, Label(this, "大:", Edit("MaxQ")), Edit("MaxQ"));
    left->addWidget(steps);

    // GridSide also creates checkAll_, checkNone_ and the "MaterialCheck" list, which
    // ApplyEnabling switches on and off.
    QLayout* right = GridSide(Items(vexal::materials::DrainageTool()), "当前设置保存");

    auto* top = new QHBoxLayout(this);
    left->addStretch(1);
    top->addLayout(left);
    top->addLayout(right, 1);
    resize(1000, 660);

    // A damaged profile must not leave the size list of no material.
    GuardDrainProfile(profile_);
    // Sizes go in before Rebuild, because Rebuild's ShowValues sets each combo's index from the
    // profile, and an empty combo has nothing to select.
    FillSizes();
    ApplyEnabling();
    Rebuild();
}

void CDrainPipeCalcDlg::FillSizes() {
    QComboBox* sizes = Combo("DNIndex");
    // Without the blocker, adding the first item would fire currentIndexChanged, which would store
    // index 0 under "DNIndex" and run OnChanged from inside the refill.
    const QSignalBlocker block(sizes);
    sizes->clear();
    for (const std::string& s : DrainPipeSizes(catalogue_, profile_.Int("Material")))
        sizes->addItem(QString::fromStdString(s));
}

void CDrainPipeCalcDlg::OnChanged(const std::string& key) {
    if (key == "Material") {
        // The size shown is still the previous material's.
        const int previousDn = vexal::ReadInt(Combo("DNIndex")->currentText().mid(2).toStdString());
        ApplyDrainMaterialChange(profile_, previousDn, catalogue_);
        FillSizes();
    }
    // The preset writes into the profile; the Rebuild at the end then shows its values in the
    // widgets.
    if (key == "HighLightType") ApplyDrainClassPreset(profile_);
    if (key == "HighLightType" || key == "MaterialRadio" || key == "Display") ApplyEnabling();
    Rebuild();
}

void CDrainPipeCalcDlg::ApplyEnabling() {
    const bool multi = profile_.Int("MaterialRadio") == 1;
    const int display = profile_.Int("Display");
    // Display modes 0 and 1 both count as per-size, 2 is the fill-ratio steps and 3 the flow
    // steps.
    const bool bySize = display <= 1, byFill = display == 2, byFlow = display == 3;
    // Control gives null for an unbound key, so every key listed here must have been bound in the
    // constructor.
    auto enable = [this](std::initializer_list<const char*> keys, bool on) {
        for (const char* k : keys) Control(k)->setEnabled(on);
    };
    enable({"Q", "QUnit"}, multi || bySize);
    enable({"PipeLength"}, !multi && bySize);
    // The multi-material table uses the slope, so it stays editable there.
    enable({"Grade"}, multi || bySize || byFlow);
    enable({"Material", "Roughness", "Display"}, !multi);
    enable({"StephD", "DNIndex"}, !multi && byFill);
    enable({"StepQ", "MinQ", "MaxQ"}, !multi && byFlow);
    CheckList()->setEnabled(multi);
    checkAll_->setEnabled(multi);
    checkNone_->setEnabled(multi);
    // The velocity range is editable for every class except class 0.
    enable({"MinV", "MaxV"}, profile_.Int("HighLightType") != 0);
}
