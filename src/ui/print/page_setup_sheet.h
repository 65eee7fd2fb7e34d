#pragma once
// The page setup sheet "页面设置" (command 32818): the pages "页边距",
// "页眉页脚" and "文字网格" over a copy of the page settings. OK checks every
// length, stores the values and writes the "PageSet" section; Cancel changes
// nothing.
#include <QDialog>
#include <QWidget>
#include <vector>

#include "report/page_setup.h"

class FontNameCombo;
class LengthFieldEdit;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// One page of the sheet.
class PageSheetPage : public QWidget {
    Q_OBJECT
public:
    PageSheetPage(vexal::PageSetupPage which, QWidget* parent = nullptr);

    vexal::PageSetupPage Which() const { return which_; }
    QString Caption() const;
    // Shows this page's values of `s`.
    virtual void Load(const vexal::PageSettings& s) = 0;
    // This page's values into `s`.
    virtual void Store(vexal::PageSettings& s) const = 0;
    // Every length of the page checked as on leaving it; returns the first
    // rejected one (nullptr when all were accepted).
    LengthFieldEdit* CheckFields();

    LengthFieldEdit* Field(const QString& labelOrKey) const;
    const std::vector<LengthFieldEdit*>& Fields() const { return fields_; }
    QPushButton* DefaultsButton() const { return defaults_; }

protected:
    // The field of `key` with its label at `row`, `column` (label, then field).
    LengthFieldEdit* AddField(QGridLayout* grid, const char* key, int row, int column);
    void AddDefaultsButton(QGridLayout* grid, int row);
    void LoadFields(const vexal::PageSettings& s);
    void StoreFields(vexal::PageSettings& s) const;

private:
    vexal::PageSetupPage which_;
    std::vector<LengthFieldEdit*> fields_;
    QPushButton* defaults_ = nullptr;
};

class CPageMargin : public PageSheetPage {
    Q_OBJECT
public:
    explicit CPageMargin(QWidget* parent = nullptr);
    void Load(const vexal::PageSettings& s) override;
    void Store(vexal::PageSettings& s) const override;
    QRadioButton* BindingRadio(int value) const { return value == 0 ? top_ : left_; }

private:
    QRadioButton* top_;
    QRadioButton* left_;
};

class CPageHeaderFooder : public PageSheetPage {
    Q_OBJECT
public:
    explicit CPageHeaderFooder(QWidget* parent = nullptr);
    void Load(const vexal::PageSettings& s) override;
    void Store(vexal::PageSettings& s) const override;

    QCheckBox* HeaderCheck() const { return headerCheck_; }
    QCheckBox* FooterCheck() const { return footerCheck_; }
    QComboBox* HeaderContent() const { return headerContent_; }
    QComboBox* FooterContent() const { return footerContent_; }
    QComboBox* TimeContent() const { return timeContent_; }
    QComboBox* NumberContent() const { return numberContent_; }

private:
    void ApplyEnabling();

    QCheckBox* headerCheck_;
    QCheckBox* footerCheck_;
    QComboBox* headerContent_;
    QComboBox* footerContent_;
    QComboBox* timeContent_;
    QComboBox* numberContent_;
};

class CPageTextGrid : public PageSheetPage {
    Q_OBJECT
public:
    explicit CPageTextGrid(QWidget* parent = nullptr);
    void Load(const vexal::PageSettings& s) override;
    void Store(vexal::PageSettings& s) const override;

    FontNameCombo* FontList() const { return font_; }
    QComboBox* RowSpacing() const { return rowSpacing_; }

private:
    void ApplyEnabling();

    FontNameCombo* font_;
    QComboBox* rowSpacing_;
    QCheckBox* drawNetworks_;
    QCheckBox* drawProfiles_;
};

class CPageSet : public QDialog {
    Q_OBJECT
public:
    explicit CPageSet(const vexal::PageSettings& current, QWidget* parent = nullptr);

    // The edited settings (meaningful after OK).
    vexal::PageSettings Values() const { return values_; }

    QTabWidget* Tabs() const { return tabs_; }
    PageSheetPage* Page(vexal::PageSetupPage which) const;
    CPageMargin* MarginPage() const { return margin_; }
    CPageHeaderFooder* HeaderFooterPage() const { return headerFooter_; }
    CPageTextGrid* TextGridPage() const { return textGrid_; }
    // The text of a length field by its label ("上边距:") or key.
    QLineEdit* Field(const QString& labelOrKey) const;
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

    void accept() override;

private:
    vexal::PageSettings values_;
    QTabWidget* tabs_;
    CPageMargin* margin_;
    CPageHeaderFooder* headerFooter_;
    CPageTextGrid* textGrid_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

// The command: shows the sheet; on OK `settings` takes its values and the
// profile is written. Returns whether OK was pressed.
bool RunPageSetup(QWidget* parent, vexal::PageSettings& settings);
