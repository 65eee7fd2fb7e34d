/*
 * Hosts the upper right pane as a stack of one start-page view and per-family forms keyed by
 * family base code. FormFor creates a family's form on first request and registers it.
 * BringToFront only switches to forms that already exist. Each form reads the shown data through a
 * getter that hides data of other families.
 */
#include "workspace/right_top_frame.h"

#include "project/family_table.h"
#include "project/manage_data.h"
#include "workspace/family_form_view.h"

CVNOFormView::CVNOFormView(const QString& appFolder, QWidget* parent) : CHtmlCtrl(parent) {
    // appFolder is joined to the file name with no separator added, so it must already end in one.
    startPage_ = QStringLiteral("mk:@MSITStore:") + appFolder + QStringLiteral("VEXAL.chm") +
                 QStringLiteral("::/html/NewFuntion.htm");
    setFrameShape(QFrame::NoFrame);
    ShowStartPage();
}

void CVNOFormView::ShowStartPage() {
    if (Navigate(startPage_)) return;
    // Without the help file the start page is a short note of its own.
    setHtml(QStringLiteral(
        "<h3 style='margin:4px 0'>溪岚辅助计算(给排水) V1.21</h3>"
        "<p style='margin:2px 0'>在左侧“原始数据”上单击右键，或使用“项目”菜单和“系统”工具栏新增系统；"
        "在上方填写设计参数，在下方表格中输入管段，然后执行“系统计算”。</p>"));
}

CRightTopFrameWnd::CRightTopFrameWnd(const QString& appFolder,
                                     std::function<vexal::CManageData*()> shown, QWidget* parent)
    : QStackedWidget(parent), shown_(std::move(shown)) {
    empty_ = new CVNOFormView(appFolder, this);
    addWidget(empty_);
    setCurrentWidget(empty_);
}

CFamilyFormView* CRightTopFrameWnd::ExistingForm(int code) const {
    const vexal::FamilyInfo* f = vexal::FamilyOfCode(code);
    // A code that belongs to no family has no form.
    if (!f) return nullptr;
    auto it = forms_.find(f->base);
    return it == forms_.end() ? nullptr : it->second;
}

CFamilyFormView& CRightTopFrameWnd::FormFor(int code) {
    const vexal::FamilyInfo* f = vexal::FamilyOfCode(code);
    // A code with no family falls back to base 0, so all such codes share one form.
    const int base = f ? f->base : 0;
    auto it = forms_.find(base);
    if (it != forms_.end()) return *it->second;
    // A form only ever sees a data object of its own family.
    auto data = [shown = shown_, base]() -> vexal::CManageData* {
        vexal::CManageData* d = shown();
        return d && d->Family().base == base ? d : nullptr;
    };
    auto* form = new CFamilyFormView(base, data, this);
    addWidget(form);
    forms_[base] = form;
    emit FormCreated(form);
    return *form;
}

void CRightTopFrameWnd::BringToFront(int code) {
    if (code == kEmptyForm) {
        setCurrentWidget(empty_);
        front_ = kEmptyForm;
        return;
    }
    CFamilyFormView* form = ExistingForm(code);
    // If the family has no form yet, the front view and front_ stay unchanged.
    if (!form) return;
    setCurrentWidget(form);
    // Records the form's own code rather than `code`, so any code of a family maps to one front
    // value.
    front_ = form->FamilyCode();
}
