/*
 * Builds the page setup dialog: three PageSheetPage subclasses shown as tabs, each laying out its
 * own controls in a grid and registering its lengths through AddField so the base class can load,
 * store and check them together. Every page loads from the settings given to CPageSet. accept
 * checks the pages in tab order, stops at the first rejected length and shows it, and otherwise
 * stores each page into a copy of the kept values, which replace them only when all pages pass.
 * RunPageSetup runs the sheet modally and, on OK, copies the values out and saves them.
 */
#include "print/page_setup_sheet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <span>

#include "print/font_name_combo.h"
#include "print/length_field_edit.h"
#include "print/page_settings_store.h"

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// Items are added in the order core lists them, so a combo index is the item's position there and
// is stored as is.
QComboBox* MakeList(std::span<const char* const> items, const char* key, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(Q(key));
    for (const char* item : items) combo->addItem(Q(item));
    return combo;
}

// An index from the settings that the list cannot show falls back to the first item.
void Select(QComboBox* combo, int index) {
    // For example a stored index of 7 or -1 in a three-item list selects item 0.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

QLabel* Label(const char* text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(Q(text), parent);
    // The label's mnemonic moves the focus to its buddy.
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// ---- PageSheetPage ----

PageSheetPage::PageSheetPage(vexal::PageSetupPage which, QWidget* parent)
    : QWidget(parent), which_(which) {
    // The page's object name is its caption.
    setObjectName(Caption());
}

QString PageSheetPage::Caption() const { return Q(vexal::PageSetupCaption(which_)); }

LengthFieldEdit* PageSheetPage::AddField(QGridLayout* grid, const char* key, int row, int column) {
    // The pointer is used unchecked, so key must name a field core knows.
    const vexal::LengthField* field = vexal::FindLengthField(key);
    auto* edit = new LengthFieldEdit(*field, this);
    // The buddy is the inner line edit, so the label's mnemonic lands straight in the text.
    grid->addWidget(Label(field->label, edit->Edit(), this), row, column,
                    Qt::AlignRight | Qt::AlignVCenter);
    // Centred in its row like the label, also where a taller neighbour (the
    // binding-position box beside "装订线:") makes the row higher.
    grid->addWidget(edit, row, column + 1, Qt::AlignVCenter);
    // The order of AddField calls is the order CheckFields checks in and the order of Fields().
    fields_.push_back(edit);
    return edit;
}

void PageSheetPage::AddDefaultsButton(QGridLayout* grid, int row) {
    defaults_ = new QPushButton(Q(vexal::kPageDefaultsButton), this);
    defaults_->setObjectName(QStringLiteral("defaults"));
    grid->addWidget(defaults_, row, 0, 1, -1, Qt::AlignRight);
    connect(defaults_, &QPushButton::clicked, this, [this] {
        // Only this page's values change.
        vexal::PageSettings s;
        // This page's current values are stored first, so any value of it that ApplyPageDefaults
        // leaves alone comes back as it was rather than as a blank default.
        Store(s);
        vexal::ApplyPageDefaults(which_, s);
        Load(s);
    });
}

LengthFieldEdit* PageSheetPage::Field(const QString& labelOrKey) const {
    for (LengthFieldEdit* f : fields_)
        if (Q(f->Field().label) == labelOrKey || Q(f->Field().key) == labelOrKey) return f;
    return nullptr;
}

LengthFieldEdit* PageSheetPage::CheckFields() {
    for (LengthFieldEdit* f : fields_)
        if (!f->Check()) return f;
    return nullptr;
}

void PageSheetPage::LoadFields(const vexal::PageSettings& s) {
    for (LengthFieldEdit* f : fields_) f->Load(s);
}

void PageSheetPage::StoreFields(vexal::PageSettings& s) const {
    for (const LengthFieldEdit* f : fields_) f->Store(s);
}

// ---- CPageMargin ----

CPageMargin::CPageMargin(QWidget* parent) : PageSheetPage(vexal::PageSetupPage::Margins, parent) {
    // Two fields per row, label and field in columns 0-1 and 2-3; the binding box shares row 2
    // with the binding margin.
    auto* grid = new QGridLayout(this);
    AddField(grid, "PM_UpMargin", 0, 0);
    AddField(grid, "PM_BottomMargin", 0, 2);
    AddField(grid, "PM_LeftMargin", 1, 0);
    AddField(grid, "PM_RightMargin", 1, 2);
    AddField(grid, "PM_BingMargin", 2, 0);

    auto* box = new QGroupBox(Q(vexal::kBindingPositionLabel), this);
    auto* radios = new QHBoxLayout(box);
    const auto items = vexal::BindingPositionItems();
    top_ = new QRadioButton(Q(items[0]), box);
    left_ = new QRadioButton(Q(items[1]), box);
    top_->setObjectName(QStringLiteral("PM_BingTopRadio0"));
    left_->setObjectName(QStringLiteral("PM_BingTopRadio1"));
    // The group keeps the two radios exclusive, and their ids 0 and 1 are the values bingTopRadio
    // takes.
    auto* group = new QButtonGroup(this);
    group->addButton(top_, 0);
    group->addButton(left_, 1);
    radios->addWidget(top_);
    radios->addWidget(left_);
    grid->addWidget(box, 2, 2, 1, 2);
    // The stretch row keeps the defaults button at the bottom.
    grid->setRowStretch(3, 1);
    AddDefaultsButton(grid, 4);
}

// Any bingTopRadio other than 1 checks the top radio.
void CPageMargin::Load(const vexal::PageSettings& s) {
    LoadFields(s);
    (s.bingTopRadio == 1 ? left_ : top_)->setChecked(true);
}

void CPageMargin::Store(vexal::PageSettings& s) const {
    StoreFields(s);
    // Only 0 or 1 is ever stored.
    s.bingTopRadio = left_->isChecked() ? 1 : 0;
}

// ---- CPageHeaderFooder ----

CPageHeaderFooder::CPageHeaderFooder(QWidget* parent)
    : PageSheetPage(vexal::PageSetupPage::HeaderFooter, parent) {
    // The header and footer checks span two columns; each content list sits right of the length
    // beneath its check.
    auto* grid = new QGridLayout(this);
    headerCheck_ = new QCheckBox(Q(vexal::kHeaderCheckLabel), this);
    headerCheck_->setObjectName(QStringLiteral("HF_HeaderCheck"));
    grid->addWidget(headerCheck_, 0, 0, 1, 2);
    AddField(grid, "HF_HeaderToTop", 1, 0);
    headerContent_ = MakeList(vexal::HeaderContentItems(), "HF_HeaderIndex", this);
    grid->addWidget(Label(vexal::kHeaderContentLabel, headerContent_, this), 1, 2, Qt::AlignRight);
    grid->addWidget(headerContent_, 1, 3);

    footerCheck_ = new QCheckBox(Q(vexal::kFooterCheckLabel), this);
    footerCheck_->setObjectName(QStringLiteral("HF_FooderCheck"));
    grid->addWidget(footerCheck_, 2, 0, 1, 2);
    AddField(grid, "HF_FooderToBottom", 3, 0);
    footerContent_ = MakeList(vexal::FooterContentItems(), "HF_FooderIndex", this);
    grid->addWidget(Label(vexal::kFooterContentLabel, footerContent_, this), 3, 2, Qt::AlignRight);
    grid->addWidget(footerContent_, 3, 3);
    timeContent_ = MakeList(vexal::TimeContentItems(), "HF_TimeIndex", this);
    grid->addWidget(Label(vexal::kTimeContentLabel, timeContent_, this), 4, 2, Qt::AlignRight);
    grid->addWidget(timeContent_, 4, 3);
    numberContent_ = MakeList(vexal::NumberContentItems(), "HF_NumberIndex", this);
    grid->addWidget(Label(vexal::kNumberContentLabel, numberContent_, this), 5, 2, Qt::AlignRight);
    grid->addWidget(numberContent_, 5, 3);
    grid->setRowStretch(6, 1);
    AddDefaultsButton(grid, 7);

    // Only the two checks and the footer content feed the enabling rule, so a header content
    // change does not reapply it.
    connect(headerCheck_, &QCheckBox::toggled, this, &CPageHeaderFooder::ApplyEnabling);
    connect(footerCheck_, &QCheckBox::toggled, this, &CPageHeaderFooder::ApplyEnabling);
    connect(footerContent_, &QComboBox::currentIndexChanged, this,
            &CPageHeaderFooder::ApplyEnabling);
}

void CPageHeaderFooder::ApplyEnabling() {
    // Core decides which controls are active; the keys passed to Field must match those given to
    // AddField.
    const vexal::HeaderFooterEnabling e = vexal::HeaderFooterEnabled(
        headerCheck_->isChecked(), footerCheck_->isChecked(), footerContent_->currentIndex());
    Field(QStringLiteral("HF_HeaderToTop"))->setEnabled(e.headerToTop);
    headerContent_->setEnabled(e.headerContent);
    Field(QStringLiteral("HF_FooderToBottom"))->setEnabled(e.footerToBottom);
    footerContent_->setEnabled(e.footerContent);
    timeContent_->setEnabled(e.timeContent);
    numberContent_->setEnabled(e.numberContent);
}

void CPageHeaderFooder::Load(const vexal::PageSettings& s) {
    LoadFields(s);
    headerCheck_->setChecked(s.headerCheck != 0);
    footerCheck_->setChecked(s.fooderCheck != 0);
    Select(headerContent_, s.headerIndex);
    Select(footerContent_, s.fooderIndex);
    Select(timeContent_, s.timeIndex);
    Select(numberContent_, s.numberIndex);
    // Called directly because setChecked and setCurrentIndex emit nothing when the value is
    // unchanged, which would leave the enabling stale.
    ApplyEnabling();
}

void CPageHeaderFooder::Store(vexal::PageSettings& s) const {
    StoreFields(s);
    s.headerCheck = headerCheck_->isChecked() ? 1 : 0;
    s.fooderCheck = footerCheck_->isChecked() ? 1 : 0;
    // Indexes go back as shown, so an out-of-range stored index is saved as 0 after Select.
    s.headerIndex = headerContent_->currentIndex();
    s.fooderIndex = footerContent_->currentIndex();
    s.timeIndex = timeContent_->currentIndex();
    s.numberIndex = numberContent_->currentIndex();
}

// ---- CPageTextGrid ----

CPageTextGrid::CPageTextGrid(QWidget* parent)
    : PageSheetPage(vexal::PageSetupPage::TextGrid, parent) {
    auto* grid = new QGridLayout(this);
    // The font box shows a preview while its list is open.
    font_ = new FontNameCombo(this);
    font_->setObjectName(QStringLiteral("TG_PrintFontName"));
    font_->setMinimumWidth(160);
    grid->addWidget(Label(vexal::kFontLabel, font_, this), 0, 0, Qt::AlignRight);
    grid->addWidget(font_, 0, 1);
    AddField(grid, "TG_FontSize", 0, 2);
    rowSpacing_ = MakeList(vexal::RowSpacingItems(), "TG_RowSpacingIndex", this);
    grid->addWidget(Label(vexal::kRowSpacingLabel, rowSpacing_, this), 1, 0, Qt::AlignRight);
    grid->addWidget(rowSpacing_, 1, 1);
    AddField(grid, "TG_RowSpacing", 1, 2);
    AddField(grid, "TG_GridWidth", 2, 0);
    AddField(grid, "TG_GridHeight", 2, 2);
    AddField(grid, "TG_SystemSpacing", 3, 0);
    drawNetworks_ = new QCheckBox(Q(vexal::kDrawNetworksLabel), this);
    drawNetworks_->setObjectName(QStringLiteral("TG_DrawNetwork"));
    grid->addWidget(drawNetworks_, 4, 0, 1, -1);
    drawProfiles_ = new QCheckBox(Q(vexal::kDrawProfilesLabel), this);
    drawProfiles_->setObjectName(QStringLiteral("TG_DrawProfile"));
    grid->addWidget(drawProfiles_, 5, 0, 1, -1);
    grid->setRowStretch(6, 1);
    AddDefaultsButton(grid, 7);
    // The row spacing choice is the only input of this page's enabling rule.
    connect(rowSpacing_, &QComboBox::currentIndexChanged, this, &CPageTextGrid::ApplyEnabling);
}

void CPageTextGrid::ApplyEnabling() {
    Field(QStringLiteral("TG_RowSpacing"))
        ->setEnabled(vexal::RowSpacingValueEnabled(rowSpacing_->currentIndex()));
}

void CPageTextGrid::Load(const vexal::PageSettings& s) {
    LoadFields(s);
    // A stored name missing from this system is still listed and selected.
    font_->SetName(QString::fromStdString(s.printFontName));
    Select(rowSpacing_, s.rowSpacingIndex);
    drawNetworks_->setChecked(s.drawNetworks != 0);
    drawProfiles_->setChecked(s.drawProfiles != 0);
    // Applied directly for the same reason as on the header and footer page.
    ApplyEnabling();
}

void CPageTextGrid::Store(vexal::PageSettings& s) const {
    StoreFields(s);
    // A typed name not yet taken (OK pressed without leaving the box) is accepted or reverted
    // before Name is read; the combo is a pointer, so a const Store can change it.
    font_->AcceptTyped();
    s.printFontName = font_->Name().toStdString();
    s.rowSpacingIndex = rowSpacing_->currentIndex();
    s.drawNetworks = drawNetworks_->isChecked() ? 1 : 0;
    s.drawProfiles = drawProfiles_->isChecked() ? 1 : 0;
}

// ---- CPageSet ----

CPageSet::CPageSet(const vexal::PageSettings& current, QWidget* parent)
    : QDialog(parent), values_(current) {
    // values_ starts as a copy of current, so settings no page stores pass through unchanged.
    setWindowTitle(Q(vexal::kPageSetupTitle));
    auto* top = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    margin_ = new CPageMargin(tabs_);
    headerFooter_ = new CPageHeaderFooder(tabs_);
    textGrid_ = new CPageTextGrid(tabs_);
    // This order is the tab order, and Field and accept walk the pages in the same order.
    for (PageSheetPage* page : {static_cast<PageSheetPage*>(margin_),
                                static_cast<PageSheetPage*>(headerFooter_),
                                static_cast<PageSheetPage*>(textGrid_)}) {
        page->Load(current);
        tabs_->addTab(page, page->Caption());
    }
    top->addWidget(tabs_);
    // A property sheet without an Apply button.
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(QStringLiteral("确定"), this);
    cancel_ = new QPushButton(QStringLiteral("取消"), this);
    ok_->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    top->addLayout(buttons);
    // OK goes through the overridden accept, so it can refuse to close.
    connect(ok_, &QPushButton::clicked, this, &CPageSet::accept);
    connect(cancel_, &QPushButton::clicked, this, &CPageSet::reject);
}

// A value outside the three pages gives nullptr.
PageSheetPage* CPageSet::Page(vexal::PageSetupPage which) const {
    switch (which) {
        case vexal::PageSetupPage::Margins: return margin_;
        case vexal::PageSetupPage::HeaderFooter: return headerFooter_;
        case vexal::PageSetupPage::TextGrid: return textGrid_;
    }
    return nullptr;
}

QLineEdit* CPageSet::Field(const QString& labelOrKey) const {
    // Pages are searched in tab order; the first field matching by label or key is returned.
    for (PageSheetPage* page : {static_cast<PageSheetPage*>(margin_),
                                static_cast<PageSheetPage*>(headerFooter_),
                                static_cast<PageSheetPage*>(textGrid_)})
        if (LengthFieldEdit* f = page->Field(labelOrKey)) return f->Edit();
    return nullptr;
}

void CPageSet::accept() {
    // OK by the Enter key leaves no field: every length is checked here, so
    // a value outside its range is never stored.
    vexal::PageSettings values = values_;
    for (PageSheetPage* page : {static_cast<PageSheetPage*>(margin_),
                                static_cast<PageSheetPage*>(headerFooter_),
                                static_cast<PageSheetPage*>(textGrid_)}) {
        // The dialog stays open: the page holding the rejected field comes to the front and its
        // text is selected for retyping, after Check has shown its warning.
        if (LengthFieldEdit* rejected = page->CheckFields()) {
            tabs_->setCurrentWidget(page);
            rejected->Edit()->setFocus();
            rejected->Edit()->selectAll();
            return;
        }
        page->Store(values);
    }
    // Only reached when every page passed its check.
    values_ = values;
    QDialog::accept();
}

bool RunPageSetup(QWidget* parent, vexal::PageSettings& settings) {
    // Cancel or closing the sheet returns false and leaves settings untouched.
    CPageSet sheet(settings, parent);
    if (sheet.exec() != QDialog::Accepted) return false;
    settings = sheet.Values();
    // The settings are saved only after OK.
    vexal::print::SavePageSettings(settings);
    return true;
}
