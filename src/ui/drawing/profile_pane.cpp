/*
 * Shows the profile sheet of a copied system, either painted in a scroll area or as a message
 * label, with only one of the two visible. Show copies the system and refills the far-ends list,
 * whose first entry is the critical path. It keeps the chosen far end only for the same system
 * name, then calls Rebuild. Rebuild makes the sheet from the copy, the chosen far end and the
 * project file. ProfileSheetView holds a pointer to the pane's sheet_, so the pane detaches it
 * whenever the sheet is cleared.
 */
#include "drawing/profile_pane.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "drawing/network_graph.h"
#include "print/sheet_painter.h"
#include "profile/profile_sheet.h"
#include "project/family_table.h"
#include "project/manage_data.h"

// Paints the sheet at a zoom relative to the scroll area's width.
class ProfileSheetView : public QWidget {
public:
    explicit ProfileSheetView(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    void SetSheet(const vexal::DrawingSheet* sheet) {
        sheet_ = sheet;
        Resize();
    }
    void SetZoom(double zoom, int width) {
        // Zoom is kept between 0.25 and 40; at zoom 1 the sheet is as wide as `width`, the
        // viewport width.
        zoom_ = std::clamp(zoom, 0.25, 40.0);
        width_ = width;
        Resize();
    }
    double Zoom() const { return zoom_; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!sheet_) return;
        QPainter painter(this);
        // The 8-pixel margin on each side matches the 16 pixels Resize subtracts.
        vexal::print::PaintDrawingSheet(painter, *sheet_, QRectF(rect()).adjusted(8, 8, -8, -8));
    }

private:
    void Resize() {
        if (!sheet_) {
            resize(1, 1);
            return;
        }
        const vexal::SheetBounds b = vexal::BoundsOf(*sheet_);
        // Extents below 1 count as 1, so the aspect ratio never divides by zero.
        const double w = std::max(1.0, b.maxX - b.minX), h = std::max(1.0, b.maxY - b.minY);
        const int pixels = std::max(50, static_cast<int>(width_ * zoom_));
        // The height keeps the sheet's aspect inside the margins. For example, width 416 and a
        // 200×100 sheet give (416−16)·100/200+16 = 216 pixels; each side is at least 50.
        resize(pixels, std::max(50, static_cast<int>((pixels - 16) * h / w) + 16));
        update();
    }

    const vexal::DrawingSheet* sheet_ = nullptr;
    double zoom_ = 1;
    int width_ = 400;
};

ProfilePane::ProfilePane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("profilePane"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->addWidget(new QLabel(QStringLiteral("起点: "), bar));
    farEnds_ = new QComboBox(bar);
    farEnds_->setObjectName(QStringLiteral("profileFarEnds"));
    farEnds_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    bar->addWidget(farEnds_);
    bar->addSeparator();
    bar->addAction(QStringLiteral("放大"), this, &ProfilePane::ZoomIn);
    bar->addAction(QStringLiteral("缩小"), this, &ProfilePane::ZoomOut);
    bar->addAction(QStringLiteral("全图"), this, &ProfilePane::FitAll);
    layout->addWidget(bar);
    message_ = new QLabel(this);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    layout->addWidget(message_, 1);
    scroll_ = new QScrollArea(this);
    view_ = new ProfileSheetView(scroll_);
    scroll_->setWidget(view_);
    scroll_->setWidgetResizable(false);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(scroll_, 1);
    scroll_->hide();
    // Any index change rebuilds, whether the user picks an entry or SetFrom picks it.
    connect(farEnds_, &QComboBox::currentIndexChanged, this, [this] { Rebuild(); });
}

QString ProfilePane::Message() const { return hasSheet_ ? QString() : message_->text(); }

// Index 0 is the critical-path entry, reported as an empty name.
QString ProfilePane::From() const { return farEnds_->currentIndex() > 0 ? farEnds_->currentText() : QString(); }

void ProfilePane::SetFrom(const QString& name) {
    // An empty name selects the critical path. An unknown name leaves the current choice
    // untouched.
    const int i = name.isEmpty() ? 0 : farEnds_->findText(name);
    if (i >= 0) farEnds_->setCurrentIndex(i);  // rebuilds through the signal when it changes
}

void ProfilePane::Show(const vexal::CManageData* system, const QString& projectFile) {
    projectFile_ = projectFile;
    // The name and the chosen far end are read before the list is cleared, which would lose them.
    const QString name = system ? QString::fromStdString(system->m_strSystemName) : QString();
    const QString from = From();
    system_.reset();
    if (system) {
        // The copy is made with CreateData for the same manage type. The original's data, type and
        // rows are then copied in, and Rebuild works only on this copy.
        system_ = vexal::CreateData(system->m_nManageType);
        system_->CopyFrom(*system);
        system_->m_nManageType = system->m_nManageType;
        system_->Rows() = system->Rows();
    }
    {
        // The far ends of this network; the chosen one stays while it still exists.
        QSignalBlocker quiet(farEnds_);
        farEnds_->clear();
        farEnds_->addItem(QString::fromUtf8(kCriticalPathItem));
        // Far ends are listed only for types whose profile kind is not None; the others offer just
        // the critical path.
        if (system && vexal::ProfileKindOf(system->m_nManageType) != vexal::ProfileKind::None)
            for (const std::string& end : vexal::ProfileFarEnds(vexal::SystemGraph(*system)))
                farEnds_->addItem(QString::fromStdString(end));
        // The earlier far end is kept only for the same system name and only if it is still
        // listed. For example, if "J12" was chosen and the same system no longer has it, findText
        // gives −1 and the critical path is chosen.
        const int keep = name == systemName_ && !from.isEmpty() ? farEnds_->findText(from) : -1;
        farEnds_->setCurrentIndex(std::max(0, keep));
    }
    systemName_ = name;
    Rebuild();
}

void ProfilePane::Rebuild() {
    std::string error;
    hasSheet_ = false;
    // Without a system, a fixed message is shown. Otherwise BuildProfileSheet reports failure
    // through its result and `error`.
    if (!system_) {
        error = "当前系统没有纵断面图或压力线。";
    } else {
        vexal::ProfileOptions options{From().toStdString(), projectFile_.toStdString()};
        hasSheet_ = vexal::BuildProfileSheet(*system_, options, sheet_, error);
    }
    if (!hasSheet_) {
        // The sheet is cleared and the view detached, so Sheet() is empty whenever HasSheet() is
        // false.
        sheet_ = {};
        view_->SetSheet(nullptr);
        message_->setText(QString::fromStdString(error));
        scroll_->hide();
        message_->show();
        return;
    }
    message_->hide();
    scroll_->show();
    view_->SetSheet(&sheet_);
    // Reapplying the current zoom resizes the view to the new sheet's aspect ratio.
    view_->SetZoom(view_->Zoom(), scroll_->viewport()->width());
}

// Zoom steps multiply or divide by 1.25 within the view's clamp; FitAll returns to zoom 1, a sheet
// as wide as the viewport.
void ProfilePane::ZoomIn() { view_->SetZoom(view_->Zoom() * 1.25, scroll_->viewport()->width()); }
void ProfilePane::ZoomOut() { view_->SetZoom(view_->Zoom() / 1.25, scroll_->viewport()->width()); }
void ProfilePane::FitAll() { view_->SetZoom(1, scroll_->viewport()->width()); }
