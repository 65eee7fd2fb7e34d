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

// The installed family that draws `name`: the name itself when installed,
// otherwise (for "宋体", an unknown or an empty name) a Chinese serif family,
// then any family that can show Chinese.
QString ResolveFontFamily(const QString& name);

// The print font: its em is `pixelHeight` device pixels.
QFont PrintFont(const QString& name, int pixelHeight);

}  // namespace vexal::print
