#pragma once
// The "纵断面/压力线" tab of the drawing dock: the shown result's sewer
// profile or pressure line along the critical path, or from the far end the
// user picks (in the list, or by clicking its segment in the network drawing).
#include <QWidget>
#include <memory>

#include "drawing/drawing_sheet.h"

namespace vexal {
class CManageData;
}
class QComboBox;
class QLabel;
class QScrollArea;
class ProfileSheetView;

class ProfilePane : public QWidget {
    Q_OBJECT
public:
    explicit ProfilePane(QWidget* parent = nullptr);

    // Builds the profile of `system` (nullptr: none) along the chosen path;
    // a system of another network starts again from its critical path.
    void Show(const vexal::CManageData* system, const QString& projectFile);
    // Starts the path at the far end `name` ("" for the critical path).
    void SetFrom(const QString& name);
    QString From() const;
    // The profile on screen; false (and no sheet) when a message is shown.
    bool HasSheet() const { return hasSheet_; }
    const vexal::DrawingSheet& Sheet() const { return sheet_; }
    QString Message() const;
    QComboBox& FarEnds() const { return *farEnds_; }

    void ZoomIn();
    void ZoomOut();
    void FitAll();

private:
    void Rebuild();

    QComboBox* farEnds_;
    QScrollArea* scroll_;
    ProfileSheetView* view_;
    QLabel* message_;
    std::unique_ptr<vexal::CManageData> system_;  // a copy: the shown one may go meanwhile
    QString systemName_, projectFile_;
    vexal::DrawingSheet sheet_;
    bool hasSheet_ = false;
};

// The tab's caption.
inline constexpr const char* kProfileTabCaption = "纵断面/压力线";
inline constexpr const char* kCriticalPathItem = "主干线(最不利)";
