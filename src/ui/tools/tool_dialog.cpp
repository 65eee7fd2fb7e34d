/*
 * The shared base of the calculator dialogs. The constructor loads the tool's profile from its
 * QSettings section. Each Bind call creates a widget, stores it in a map under its profile key,
 * and connects its signal so that a change writes into the profile and calls OnChanged. Rebuild
 * runs the tool's build into the grid, then ShowValues writes the profile back into the widgets
 * while showing_ is set, so the widget signals do not feed back. Edits are checked when focus
 * leaves them. done always saves "SaveCheck", and saves KeysToSave only when that flag is on.
 */
#include "tools/tool_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include "app/app_settings.h"
#include "app/prompts.h"
#include "refdata/pipe_catalogue.h"
#include "tools/tool_grid.h"
#include "tools/tool_layout.h"

using vexal::tools::KeyKind;
using vexal::tools::ToolDefinition;
using vexal::tools::ToolKey;
using vexal::tools::ToolProfile;

namespace {

// Each call opens a fresh QSettings on the same organisation and application names.
QSettings Store() {
    return QSettings(QString::fromUtf8(vexal::kSettingsOrganisation),
                     QString::fromUtf8(vexal::kSettingsApplication));
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ToolProfile LoadToolProfile(const ToolDefinition& tool) {
    QSettings s = Store();
    s.beginGroup(QString::fromUtf8(tool.section));
    ToolProfile p;
    for (const ToolKey& k : tool.keys()) {
        // A key missing from the store falls back to its default text.
        const QVariant v = s.value(Q(k.key), Q(k.def));
        // An index that does not parse as an integer is replaced by the default; for example, a
        // stored "abc" gives k.def.
        if (k.kind == KeyKind::Index) {
            bool ok = false;
            const int n = v.toInt(&ok);
            p.Set(k.key, ok ? std::to_string(n) : k.def);
        } else {
            p.Set(k.key, v.toString().toStdString());
        }
    }
    return p;
}

void SaveToolProfile(const ToolDefinition& tool, const ToolProfile& p,
                     const std::vector<std::string>& keys) {
    QSettings s = Store();
    s.beginGroup(QString::fromUtf8(tool.section));
    const std::vector<ToolKey> all = tool.keys();
    for (const std::string& key : keys) {
        bool index = false;
        // The kind is found by a linear scan; a key not in the tool's list is saved as text.
        for (const ToolKey& k : all)
            if (k.key == key) index = k.kind == KeyKind::Index;
        if (index)
            s.setValue(Q(key), p.Int(key));
        else
            s.setValue(Q(key), Q(p.Text(key)));
    }
}

// The members initialise in declaration order. tool_ is a reference, so the ToolDefinition must
// outlive the dialog.
ToolDialog::ToolDialog(const ToolDefinition& tool, QWidget* parent)
    : QDialog(parent),
      tool_(tool),
      profile_(LoadToolProfile(tool)),
      grid_(new ToolGrid(this)),
      keys_(tool.keys()) {
    setWindowTitle(QString::fromUtf8(tool.caption));
    setObjectName(QString::fromUtf8(tool.name));
}

// The maps are searched in this order: edits, combos, checks, radios. A radio key gives its first
// button. Unbound keys, an empty radio group and the check list's items all give null.
QWidget* ToolDialog::Control(const std::string& key) const {
    if (auto it = edits_.find(key); it != edits_.end()) return it->second;
    if (auto it = combos_.find(key); it != combos_.end()) return it->second;
    if (auto it = checks_.find(key); it != checks_.end()) return it->second;
    if (auto it = radios_.find(key); it != radios_.end() && !it->second.empty()) return it->second[0];
    return nullptr;
}

QLineEdit* ToolDialog::Edit(const std::string& key) const {
    auto it = edits_.find(key);
    return it == edits_.end() ? nullptr : it->second;
}

QComboBox* ToolDialog::Combo(const std::string& key) const {
    auto it = combos_.find(key);
    return it == combos_.end() ? nullptr : it->second;
}

QLineEdit* ToolDialog::BindEdit(const std::string& key) {
    auto* e = new QLineEdit(this);
    e->setObjectName(Q(key));
    // The filter gives this edit its focus-out field check and its Enter handling.
    e->installEventFilter(this);
    edits_[key] = e;
    // Typing only updates the text; the check runs when the field is left.
    connect(e, &QLineEdit::textEdited, this,
            [this, key](const QString& t) { profile_.Set(key, t.toStdString()); });
    return e;
}

QComboBox* ToolDialog::BindCombo(const std::string& key, const std::vector<std::string>& items) {
    auto* c = new QComboBox(this);
    c->setObjectName(Q(key));
    for (const std::string& i : items) c->addItem(Q(i));
    combos_[key] = c;
    connect(c, &QComboBox::currentIndexChanged, this, [this, key](int i) {
        // Indexes set by ShowValues are ignored, and so is -1 from a cleared or empty combo.
        if (showing_ || i < 0) return;
        profile_.SetInt(key, i);
        OnChanged(key);
    });
    return c;
}

void ToolDialog::BindRadios(const std::string& key, const std::vector<QRadioButton*>& radios) {
    radios_[key] = radios;
    // One group, wherever the layout puts the buttons.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* r : radios) group->addButton(r);
    for (size_t i = 0; i < radios.size(); ++i) {
        // The button's position in the vector is the stored value.
        connect(radios[i], &QRadioButton::clicked, this, [this, key, i] {
            if (showing_) return;
            profile_.SetInt(key, static_cast<int>(i));
            OnChanged(key);
        });
    }
}

QCheckBox* ToolDialog::BindCheck(const std::string& key, const QString& text) {
    auto* c = new QCheckBox(text, this);
    c->setObjectName(Q(key));
    checks_[key] = c;
    connect(c, &QCheckBox::toggled, this, [this, key](bool on) {
        // The check does not call OnChanged, because toggling it changes no table.
        if (!showing_) profile_.SetInt(key, on ? 1 : 0);
    });
    return c;
}

QListWidget* ToolDialog::BindCheckList(const std::string& prefix, const std::vector<std::string>& items,
                                       QPushButton* all, QPushButton* none) {
    // There is one check list per dialog: a second call would replace checkList_ and checkPrefix_.
    checkList_ = new QListWidget(this);
    checkPrefix_ = prefix;
    checkList_->installEventFilter(this);
    for (const std::string& i : items) {
        auto* item = new QListWidgetItem(Q(i), checkList_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    connect(checkList_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (showing_) return;
        const int row = checkList_->row(item);
        // The item's key is the prefix plus its row, for example "MaterialCheck2"; OnChanged gets
        // only the bare prefix.
        profile_.SetInt(checkPrefix_ + std::to_string(row), item->checkState() == Qt::Checked);
        OnChanged(checkPrefix_);
    });
    connect(checkList_, &QListWidget::currentRowChanged, this, [this](int) {
        // The suffixed key, for example "DNCheckSelection", lets a dialog tell a selection move
        // apart from a check change.
        if (!showing_) OnChanged(checkPrefix_ + "Selection");
    });
    // All flags are written first, then ShowValues sets the check states under showing_, so
    // itemChanged is ignored and OnChanged runs once.
    auto setAll = [this](bool on) {
        for (int i = 0; i < checkList_->count(); ++i) profile_.SetInt(checkPrefix_ + std::to_string(i), on);
        ShowValues();
        OnChanged(checkPrefix_);
    };
    connect(all, &QPushButton::clicked, this, [setAll] { setAll(true); });
    connect(none, &QPushButton::clicked, this, [setAll] { setAll(false); });
    return checkList_;
}

QWidget* ToolDialog::VelocityRangeGroup(const std::vector<std::string>& classes) {
    auto* group = new QGroupBox(QStringLiteral("流速亮显范围(m/s)"), this);
    auto* g = new QGridLayout(group);
    AddRow(g, 0, new QLabel(QStringLiteral("分类:"), this), BindCombo("HighLightType", classes));
    // "MinV" and "MaxV" must already be bound, or Edit gives null here.
    AddRow(g, 1, Label(this, "小:", Edit("MinV")), Edit("MinV"));
    AddRow(g, 2, Label(this, "大:", Edit("MaxV")), Edit("MaxV"));
    return group;
}

QLayout* ToolDialog::MaterialModeRadios() {
    auto* single = new QRadioButton(QStringLiteral("单管材类型"), this);
    auto* multi = new QRadioButton(QStringLiteral("多管材类型"), this);
    BindRadios("MaterialRadio", {single, multi});
    auto* radios = new QHBoxLayout;
    radios->addWidget(single);
    radios->addWidget(multi);
    return radios;
}

QLayout* ToolDialog::GridSide(const std::vector<std::string>& materials, const char* saveText) {
    auto* many = new QGroupBox(QStringLiteral("多种管材"), this);
    auto* mg = new QHBoxLayout(many);
    checkAll_ = new QPushButton(QStringLiteral("全选中"), this);
    checkNone_ = new QPushButton(QStringLiteral("全清除"), this);
    mg->addWidget(BindCheckList("MaterialCheck", materials, checkAll_, checkNone_));
    auto* mb = new QVBoxLayout;
    mb->addWidget(checkAll_);
    mb->addWidget(checkNone_);
    mb->addStretch(1);
    mg->addLayout(mb);
    // checkList_ is the list that BindCheckList has just created.
    checkList_->setMaximumHeight(150);

    auto* side = new QVBoxLayout;
    side->addWidget(grid_, 1);
    side->addWidget(many);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(BindCheck("SaveCheck", QString::fromUtf8(saveText)));
    bottom->addStretch(1);
    auto* close = new QPushButton(QStringLiteral("退  出"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(close);
    side->addLayout(bottom);
    return side;
}

void ToolDialog::OnChanged(const std::string&) { Rebuild(); }

std::vector<std::string> ToolDialog::KeysToSave() const {
    // The kept range of the class "其它" is written only while it is chosen.
    const bool other = profile_.Int("HighLightType") == 4;
    std::vector<std::string> keys;
    for (const ToolKey& k : keys_)
        if (other || (k.key != "OtherMinV" && k.key != "OtherMaxV")) keys.push_back(k.key);
    return keys;
}

void ToolDialog::ShowValues() {
    // While this is set, every bound signal handler returns without touching the profile.
    showing_ = true;
    for (auto& [key, e] : edits_)
        if (e->text() != Q(profile_.Text(key))) e->setText(Q(profile_.Text(key)));
    for (auto& [key, c] : combos_) c->setCurrentIndex(profile_.Int(key));
    for (auto& [key, c] : checks_) c->setChecked(profile_.Flag(key));
    for (auto& [key, rs] : radios_) {
        const int i = profile_.Int(key);
        // An out-of-range stored index leaves the radios as they are.
        if (i >= 0 && i < static_cast<int>(rs.size())) rs[static_cast<size_t>(i)]->setChecked(true);
    }
    if (checkList_)
        for (int i = 0; i < checkList_->count(); ++i)
            checkList_->item(i)->setCheckState(profile_.Flag(checkPrefix_ + std::to_string(i))
                                                   ? Qt::Checked
                                                   : Qt::Unchecked);
    showing_ = false;
}

void ToolDialog::Rebuild() {
    // The hook runs first so that values still held in widgets reach the profile before the build
    // reads it.
    BeforeRebuild();
    grid_->Show(tool_.build(profile_, catalogue_));
    // The build may have changed profile values, so they are shown only after it.
    ShowValues();
    AfterRebuild();
}

void ToolDialog::Warn(const std::string& message) {
    // The message box takes focus, which sends a focus-out to the edit; the flag stops that from
    // starting a second check.
    checking_ = true;
    Prompts().Warning(this, QString::fromUtf8(tool_.caption), Q(message));
    checking_ = false;
}

void ToolDialog::CheckField(const std::string& key) {
    const vexal::tools::FieldCheck c = tool_.checkField(profile_, key);
    // A key the tool has no check for does nothing, not even a rebuild.
    if (!c.known) return;
    // The check may have corrected the profile, so the widgets are refreshed before any warning
    // appears.
    ShowValues();
    if (!c.accepted) Warn(c.message);
    if (c.accepted || c.rebuild) Rebuild();
}

bool ToolDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !checking_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Losing focus to another window or to a popup does not count as leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            for (auto& [key, e] : edits_)
                if (e == watched && e->isEnabled()) {
                    CheckField(key);
                    break;
                }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Enter in an edit rebuilds from the texts as they stand; in the
            // check list it toggles the current item.
            if (watched == checkList_ && checkList_->currentItem()) {
                QListWidgetItem* item = checkList_->currentItem();
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
                // Returning true consumes the key, so the dialog never sees it.
                return true;
            }
            for (auto& [key, e] : edits_)
                if (e == watched) {
                    // The rebuild uses the texts already stored by textEdited, without running the
                    // field check.
                    Rebuild();
                    return true;
                }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ToolDialog::keyPressEvent(QKeyEvent* event) {
    // Enter on a button presses it; anywhere else it must not close the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The event is never passed to QDialog, whose default handling of Enter would close the
        // dialog.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ToolDialog::done(int result) {
    // The hook collects any pending widget values into the profile before it is saved.
    BeforeRebuild();
    // The flag itself is always stored, so turning saving off also persists.
    SaveToolProfile(tool_, profile_, {"SaveCheck"});
    if (profile_.Flag("SaveCheck")) SaveToolProfile(tool_, profile_, KeysToSave());
    QDialog::done(result);
}
