#include "print/print_font.h"

#include <QCollator>
#include <QFontDatabase>
#include <algorithm>

namespace vexal::print {
namespace {

// Serif (Ming) faces that take the place of "宋体", best first. AR PL UMing
// comes before the Noto and Source Han faces because those draw a Kangxi
// radical and its ideograph with one glyph, and Qt's PDF writer then maps
// that glyph back to the radical: 水 would copy out of a PDF as U+2F54.
const char* const kSerifStandIns[] = {
    "SimSun", "NSimSun", "AR PL UMing CN", "AR PL SungtiL GB", "Noto Serif CJK SC",
    "Source Han Serif SC", "Noto Serif CJK TC",
};

}  // namespace

QStringList ChineseFontFamilies() {
    QStringList out;
    for (const QString& f : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        if (f.startsWith(QLatin1Char('@')) || QFontDatabase::isPrivateFamily(f)) continue;
        // Raster fonts cannot be scaled to a character height in centimetres.
        if (!QFontDatabase::isSmoothlyScalable(f) && !QFontDatabase::isScalable(f)) continue;
        out << f;
    }
    QCollator collator;
    std::sort(out.begin(), out.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    out.removeDuplicates();
    return out;
}

QString ResolveFontFamily(const QString& name) {
    const QStringList all = QFontDatabase::families();
    if (!name.isEmpty() && all.contains(name)) return name;
    for (const char* standIn : kSerifStandIns)
        if (all.contains(QString::fromUtf8(standIn))) return QString::fromUtf8(standIn);
    const QStringList chinese = ChineseFontFamilies();
    if (!chinese.isEmpty()) return chinese.front();
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont PrintFont(const QString& name, int pixelHeight) {
    QFont font(ResolveFontFamily(name));
    font.setPixelSize(std::max(1, pixelHeight));
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

}  // namespace vexal::print
