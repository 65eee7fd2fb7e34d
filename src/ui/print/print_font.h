#pragma once
// The fonts a report can be printed in: the installed families that can show
// Chinese, and the family a stored name stands for on this system.
#include <QFont>
#include <QString>
#include <QStringList>

namespace vexal::print {

// The settings' default face; it stands for an installed Chinese serif
// family where no font of that name exists.
inline constexpr const char* kDefaultFaceName = "宋体";

// Scalable families with Simplified Chinese, without names beginning with
// "@", in collation order.
QStringList ChineseFontFamilies();

// The Chinese face names of the other platform that settings and documents
// carry ("宋体", "黑体", "仿宋", "楷体" and their Latin names) stand for
// installed faces of the same style. Made known to Qt's font matching, so
// the screen, the preview, PDF output and the font list all draw them with a
// real face of that style. Call once at start-up.
void InstallFontSubstitutions();

// The installed family drawn in place of `name`, or "" when `name` is
// installed itself or is none of the names above.
QString StandInFor(const QString& name);

// The face names above that stand for an installed face, in the order of
// the list ("宋体", "黑体", "仿宋", "楷体").
QStringList SubstitutedFaceNames();

// The installed family that draws `name`: the name itself when installed,
// then its stand-in of the same style,
// otherwise (an unknown or an empty name) a Chinese serif family,
// then any family that can show Chinese.
QString ResolveFontFamily(const QString& name);

// The installed face the print font draws Latin text with, "" for none.
QString LatinPrintFamily();

// The print font: its em is `pixelHeight` device pixels; Latin text in
// LatinPrintFamily, the rest in the face `name` stands for.
QFont PrintFont(const QString& name, int pixelHeight);

}  // namespace vexal::print
