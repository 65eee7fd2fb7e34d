/*
 * The orifice-plate dialog works in two modes chosen by the "Radio" key. In pipe mode (0), a check
 * list of pipe sizes under the prefix "DNCheck" is live. In floor mode (1), the floor controls are
 * live, and the grid's cells take typed floor levels. The levels are read from and written back to
 * the profile through FloorLevels and SetFloorLevels, and every edit or fill ends in Rebuild.
 * After each rebuild, two read-only fields show the computed bore and velocity. KeysToSave saves
 * only as many stored levels as the "FloorHighSize" count says.
 */
#include "tools/orifice_calc_dlg.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "text/text.h"
#include "tools/orifice_tool.h"
#include "tools/tool_grid.h"
#include "tools/tool_layout.h"

using namespace vexal::tools;

COrificeCalcDlg::COrificeCalcDlg(QWidget* parent) : ToolDialog(OrificeTool(), parent) {
    // These are bound before the layout, which fetches them by key.
    for (const char* key : {"Q", "Press", "Elevation", "FloorHigh", "LessP"}) BindEdit(key);
    auto* left = new QVBoxLayout;

    auto* pipe = new QGridLayout;
    AddRow(pipe, 0, Label(this, "流量(&Q):", Edit("Q")), Edit("Q"));
    AddRow(pipe, 1, new QLabel(QStringLiteral("管道材质:"), this),
           BindCombo("Material", Items(OrificeMaterials())));
    // The string_view's length is passed because a view need not end in a null character.
    auto* preset = new QComboBox(this);  // a reminder only; it changes no result
    for (std::string_view p : OrificePresets()) preset->addItem(QString::fromUtf8(p.data(), static_cast<int>(p.size())));
    AddRow(pipe, 2, new QLabel(QStringLiteral("预设类型:"), this), preset);
    left->addLayout(pipe);

    auto* pipeMode = new QRadioButton(QStringLiteral("管道减压"), this);
    auto* floorMode = new QRadioButton(QStringLiteral("楼层减压"), this);
    // The vector's order gives the stored index: pipe mode is 0 and floor mode is 1, which
    // ApplyEnabling tests.
    BindRadios("Radio", {pipeMode, floorMode});

    auto* pipeGroup = new QGroupBox(this);
    auto* pg = new QVBoxLayout(pipeGroup);
    pg->addWidget(pipeMode);
    // Both buttons must exist before BindCheckList, which connects them. This dialog does not use
    // GridSide, which would otherwise create them.
    checkAll_ = new QPushButton(QStringLiteral("全选中"), this);
    checkNone_ = new QPushButton(QStringLiteral("全清除"), this);
    pg->addWidget(BindCheckList("DNCheck", Items(OrificePipeSizes()), checkAll_, checkNone_));
    CheckList()->setMinimumHeight(150);
    auto* pb = new QHBoxLayout;
    pb->addWidget(checkAll_);
    pb->addWidget(checkNone_);
    pg->addLayout(pb);
    left->addWidget(pipeGroup);

    auto* floorGroup = new QGroupBox(this);
    auto* fg = new QGridLayout(floorGroup);
    fg->addWidget(floorMode, 0, 0, 1, 2);
    AddRow(fg, 1, new QLabel(QStringLiteral("起端压力:"), this), Edit("Press"));
    AddRow(fg, 2, new QLabel(QStringLiteral("起端标高:"), this), Edit("Elevation"));
    AddRow(fg, 3, new QLabel(QStringLiteral("增减层高:"), this), Edit("FloorHigh"));
    auto* fillButton = new QPushButton(QStringLiteral("层高填充"), this);
    fg->addWidget(fillButton, 4, 1);
    AddRow(fg, 5, new QLabel(QStringLiteral("减后压力:"), this), Edit("LessP"));
    AddRow(fg, 6, new QLabel(QStringLiteral("孔后管径:"), this), BindCombo("DN", Items(OrificePipeSizes())));
    auto* compute = new QPushButton(QStringLiteral("孔板孔径计算"), this);
    fg->addWidget(compute, 7, 1);
    left->addWidget(floorGroup);
    // These are collected so that ApplyEnabling can switch the whole floor group with one loop;
    // the Edit lookups work because the keys were bound above.
    floorControls_ = {Edit("Press"), Edit("Elevation"), Edit("FloorHigh"), fillButton,
                      Edit("LessP"), Combo("DN"), compute};

    diameter_ = new QLineEdit(this);
    velocity_ = new QLineEdit(this);
    diameter_->setReadOnly(true);
    velocity_->setReadOnly(true);
    auto* shown = new QGridLayout;
    AddRow(shown, 0, new QLabel(QStringLiteral("计算内径:"), this), diameter_);
    AddRow(shown, 1, new QLabel(QStringLiteral("孔后流速:"), this), velocity_);
    left->addLayout(shown);
    left->addWidget(BindCheck("SaveCheck", QStringLiteral("设置保存")));
    auto* close = new QPushButton(QStringLiteral("退出"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    left->addWidget(close);
    left->addStretch(1);

    auto* top = new QHBoxLayout(this);
    top->addLayout(left);
    // grid_ is the ToolGrid created by the base constructor.
    top->addWidget(grid_, 1);
    resize(900, 600);

    // The compute button only rebuilds; every input already sits in the profile.
    connect(compute, &QPushButton::clicked, this, &ToolDialog::Rebuild);
    connect(fillButton, &QPushButton::clicked, this, [this] {
        // The selection can list several cells per row, in any order, so the lowest and highest
        // rows are taken. For example, cells in rows 4, 2 and 3 give 2..4, and any unselected rows
        // inside that span are filled too.
        const QModelIndexList rows = grid_->selectionModel()->selectedIndexes();
        if (rows.isEmpty()) return;
        int first = rows.front().row(), last = first;
        for (const QModelIndex& i : rows) {
            first = std::min(first, i.row());
            last = std::max(last, i.row());
        }
        FillLevels(first, last);
    });
    // The column of the edited cell is ignored; only the row picks the level.
    grid_->Model().onEdit = [this](int row, int, const QString& text) { LevelEdited(row, text); };

    {
        // Blocking stops currentRowChanged from calling OnChanged("DNCheckSelection"), which would
        // write "ListSel" back and rebuild before the enabling is applied.
        const QSignalBlocker block(CheckList());
        CheckList()->setCurrentRow(profile_.Int("ListSel"));
    }
    ApplyEnabling();
    Rebuild();
}

// The filled rows use the "FloorHigh" step from the profile, and the rebuilt grid shows the new
// levels.
void COrificeCalcDlg::FillLevels(int first, int last) {
    std::vector<std::string> levels = FloorLevels(profile_);
    FillFloorLevels(levels, first, last, profile_.Number("FloorHigh"));
    SetFloorLevels(profile_, levels);
    Rebuild();
}

void COrificeCalcDlg::LevelEdited(int row, const QString& text) {
    const std::string typed = text.trimmed().toStdString();
    // An empty message means the text is accepted. On a rejection the profile keeps its old levels
    // and nothing is rebuilt.
    if (const std::string message = CheckFloorLevel(typed); !message.empty()) {
        Warn(message);
        return;
    }
    std::vector<std::string> levels = FloorLevels(profile_);
    // A row outside the stored levels changes nothing, but the levels are still written back and
    // the grid rebuilt.
    if (row >= 0 && row < static_cast<int>(levels.size())) levels[static_cast<size_t>(row)] = typed;
    SetFloorLevels(profile_, levels);
    Rebuild();
}

void COrificeCalcDlg::OnChanged(const std::string& key) {
    // currentRow is -1 when no row is current; it is clamped so that "ListSel" is never negative.
    if (key == "DNCheckSelection") profile_.SetInt("ListSel", std::max(0, CheckList()->currentRow()));
    if (key == "Radio") ApplyEnabling();
    Rebuild();
}

void COrificeCalcDlg::ApplyEnabling() {
    // Floor mode is radio index 1.
    const bool floor = profile_.Int("Radio") == 1;
    CheckList()->setEnabled(!floor);
    checkAll_->setEnabled(!floor);
    checkNone_->setEnabled(!floor);
    for (QWidget* w : floorControls_) w->setEnabled(floor);
}

void COrificeCalcDlg::AfterRebuild() {
    // This is read after the grid has been rebuilt, from the same profile and catalogue.
    const OrificeDisplay d = OrificeDisplayOf(profile_, catalogue_);
    diameter_->setText(QString::fromStdString(d.diameter));
    velocity_->setText(QString::fromStdString(d.velocity));
}

std::vector<std::string> COrificeCalcDlg::KeysToSave() const {
    std::vector<std::string> keys;
    const int floors = profile_.Int("FloorHighSize");
    for (const std::string& k : ToolDialog::KeysToSave()) {
        // With no current row, "ListSel" is not saved, so the stored selection stays as it was.
        if (k == "ListSel" && CheckList()->currentRow() < 0) continue;
        // Only the levels there are; the count says how many to read back.
        if (k.starts_with("FloorHigh") && k != "FloorHigh" && k != "FloorHighSize" &&
            vexal::ReadInt(std::string_view(k).substr(9)) >= floors)
            continue;
        keys.push_back(k);
    }
    return keys;
}
