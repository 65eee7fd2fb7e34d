#pragma once
// The upper right pane: the empty form (start page, code pages) and one
// parameter form per family, created the first time a system of the family
// is shown and kept until the window closes.
#include <QStackedWidget>
#include <functional>
#include <map>

#include "codes/help_view.h"

class CFamilyFormView;
namespace vexal {
class CManageData;
}

// The empty form: a page view shown when there is nothing to edit, and the
// view of the code pages.
class CVNOFormView : public CHtmlCtrl {
    Q_OBJECT
public:
    explicit CVNOFormView(const QString& appFolder, QWidget* parent = nullptr);
    // The address of the start page in the help file, remembered for the
    // code browser as its start page and last page.
    const QString& StartPage() const { return startPage_; }
    void ShowStartPage();

private:
    QString startPage_;
};

class CRightTopFrameWnd : public QStackedWidget {
    Q_OBJECT
public:
    static constexpr int kEmptyForm = 1;

    CRightTopFrameWnd(const QString& appFolder, std::function<vexal::CManageData*()> shown,
                      QWidget* parent = nullptr);

    CVNOFormView& EmptyForm() { return *empty_; }
    // The form of the family of `code`, created when missing.
    CFamilyFormView& FormFor(int code);
    CFamilyFormView* ExistingForm(int code) const;
    // Brings the view of `code` to the front: 1 for the empty form,
    // otherwise any code of a family.
    void BringToFront(int code);
    int FrontCode() const { return front_; }
    int FormCount() const { return static_cast<int>(forms_.size()); }

signals:
    void FormCreated(CFamilyFormView* form);

private:
    CVNOFormView* empty_;
    std::map<int, CFamilyFormView*> forms_;  // by family base code
    std::function<vexal::CManageData*()> shown_;
    int front_ = kEmptyForm;
};
