/*
 * Cuts the project and tool bar image strips into 16-pixel pixmaps on first use and hands them out
 * by index or by command id. An out-of-range index or an unknown command yields a null pixmap or
 * icon rather than failing. A system's tree icon gets a separate image for its selected state.
 */
#include "app/icons.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <map>
#include <vector>

#include "project/family_table.h"
#include "project/system_code.h"

namespace {

std::vector<QPixmap> Strip(const QString& resource) {
    QImage image(resource);
    std::vector<QPixmap> out;
    if (image.isNull()) return out;
    // Only whole 16-pixel squares are taken: a strip 40 pixels wide gives two images and its last
    // 8 columns are dropped.
    for (int x = 0; x + 16 <= image.width(); x += 16) {
        QPixmap p = QPixmap::fromImage(image.copy(x, 0, 16, 16));
        p.setMask(p.createMaskFromColor(Qt::white));
        out.push_back(p);
    }
    return out;
}

const std::vector<QPixmap>& ProjectStrip() {
    // Each strip is loaded once, at the first call, and kept for the life of the process.
    static const std::vector<QPixmap> strip = Strip(QStringLiteral(":/project_icons.png"));
    return strip;
}

const std::vector<QPixmap>& ToolStrip() {
    static const std::vector<QPixmap> strip = Strip(QStringLiteral(":/toolbar_icons.png"));
    return strip;
}

// Tool bar commands in the order of their images in toolbar_icons.png.
const std::map<int, int>& ToolIndex() {
    static const std::map<int, int> index{
        {57600, 0},  {57601, 1},  {57603, 2},  {57635, 3},  {57634, 4},  {57637, 5},
        {32832, 6},  {57643, 7},  {57644, 8},  {32860, 9},  {32861, 10}, {57609, 11},
        {57607, 12}, {32826, 13}, {57667, 14}, {32772, 15}, {32825, 16}, {32919, 17},
        {32789, 18}, {32788, 19}, {32908, 20}, {32913, 21},
    };
    return index;
}

}  // namespace

int ProjectIconCount() { return static_cast<int>(ProjectStrip().size()); }

QPixmap ProjectImage(int index) {
    const auto& s = ProjectStrip();
    return index >= 0 && index < static_cast<int>(s.size()) ? s[static_cast<size_t>(index)] : QPixmap();
}

QIcon ProjectIcon(int index) { return QIcon(ProjectImage(index)); }

QIcon SystemItemIcon(int code) {
    QIcon icon(ProjectImage(vexal::SystemIcon(code)));
    const vexal::FamilyInfo* f = vexal::FamilyOfCode(code);
    // Raw-data systems switch to kSelectedRawIcon while selected; every other system shows its own
    // image in both states.
    if (f && vexal::RoleOf(code, f->base) == vexal::Role::Raw)
        icon.addPixmap(ProjectImage(vexal::kSelectedRawIcon), QIcon::Selected);
    else
        icon.addPixmap(ProjectImage(vexal::SystemIcon(code)), QIcon::Selected);
    return icon;
}

QIcon ToolIcon(int command) {
    // The ten add commands show their family's image.
    for (const auto& f : vexal::Families())
        if (f.addCommand == command) return ProjectIcon(f.icon);
    auto it = ToolIndex().find(command);
    if (it == ToolIndex().end()) return {};
    const auto& s = ToolStrip();
    // An index past the loaded strip, as happens when the image file could not be read, gives a
    // null icon.
    return it->second < static_cast<int>(s.size()) ? QIcon(s[static_cast<size_t>(it->second)]) : QIcon();
}

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/vexal.png")); }
