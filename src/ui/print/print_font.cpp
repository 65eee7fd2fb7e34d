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

// Faces for the Latin text of a report, best first: without CJK characters
// (so the Chinese text keeps the chosen face) and with an l unlike a 1.
const char* const kLatinFaces[] = {"DejaVu Sans", "Nimbus Sans", "Liberation Sans"};

// The face names of the other platform and the installed faces of the same
// style, best first. 仿宋 is a Song face with Kai strokes: a Song face is
// nearer than a Kai one.
struct FaceStyle {
    std::initializer_list<const char*> names;   // the first is the one the list shows
    std::initializer_list<const char*> standIns;
};
const FaceStyle kFaceStyles[] = {
    {{"宋体", "SimSun", "新宋体", "NSimSun"},
     {"AR PL UMing CN", "AR PL SungtiL GB", "Noto Serif CJK SC", "Source Han Serif SC"}},
    {{"黑体", "SimHei"}, {"Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Zen Hei"}},
    {{"仿宋", "FangSong", "仿宋_GB2312"},
     {"AR PL UMing CN", "Noto Serif CJK SC", "Source Han Serif SC"}},
    {{"楷体", "KaiTi", "楷体_GB2312"},
     {"AR PL UKai CN", "AR PL KaitiM GB", "AR PL UMing CN", "Noto Serif CJK SC"}},
};

// The installed stand-ins of a style, best first.
QStringList InstalledStandIns(const FaceStyle& style, const QStringList& installed) {
    QStringList out;
    for (const char* f : style.standIns)
        if (installed.contains(QString::fromUtf8(f))) out << QString::fromUtf8(f);
    return out;
}

const FaceStyle* StyleOf(const QString& name) {
    for (const FaceStyle& style : kFaceStyles)
        for (const char* n : style.names)
            if (name == QString::fromUtf8(n)) return &style;
    return nullptr;
}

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

void InstallFontSubstitutions() {
    const QStringList installed = QFontDatabase::families();
    for (const FaceStyle& style : kFaceStyles) {
        const QStringList standIns = InstalledStandIns(style, installed);
        if (standIns.isEmpty()) continue;
        for (const char* n : style.names) {
            const QString name = QString::fromUtf8(n);
            if (installed.contains(name)) continue;  // the real face is here
            QFont::removeSubstitutions(name);
            QFont::insertSubstitutions(name, standIns);
        }
    }
}

QString StandInFor(const QString& name) {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(name)) return {};
    const FaceStyle* style = StyleOf(name);
    if (!style) return {};
    return InstalledStandIns(*style, installed).value(0);
}

QStringList SubstitutedFaceNames() {
    QStringList out;
    for (const FaceStyle& style : kFaceStyles) {
        const QString name = QString::fromUtf8(*style.names.begin());
        if (!StandInFor(name).isEmpty()) out << name;
    }
    return out;
}

QString ResolveFontFamily(const QString& name) {
    const QStringList all = QFontDatabase::families();
    if (!name.isEmpty() && all.contains(name)) return name;
    const QString standIn = StandInFor(name);
    if (!standIn.isEmpty()) return standIn;
    for (const char* standIn : kSerifStandIns)
        if (all.contains(QString::fromUtf8(standIn))) return QString::fromUtf8(standIn);
    const QStringList chinese = ChineseFontFamilies();
    if (!chinese.isEmpty()) return chinese.front();
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QString LatinPrintFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const char* f : kLatinFaces)
        if (installed.contains(QString::fromUtf8(f))) return QString::fromUtf8(f);
    return {};
}

QFont PrintFont(const QString& name, int pixelHeight) {
    QFont font(ResolveFontFamily(name));
    // Latin letters, digits and units come from a face whose l is not a 1:
    // the Chinese faces draw "l/s" as "1/s". Qt takes each character from
    // the first family that has it, so the Chinese text keeps its face.
    const QString latin = LatinPrintFamily();
    if (!latin.isEmpty()) font.setFamilies({latin, font.family()});
    font.setPixelSize(std::max(1, pixelHeight));
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

}  // namespace vexal::print
