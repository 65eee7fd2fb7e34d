#pragma once
// The page settings in QSettings, section "PageSet": lengths as the texts the
// sheet shows ("2.5 厘米"), the rest as integers and the font name. Shared by
// the desktop program and vexal-cli, so both print with the same settings.
#include "report/page_settings.h"

namespace vexal::print {

// Missing keys take their defaults; damaged ones are mended as core decides.
PageSettings LoadPageSettings();
void SavePageSettings(const PageSettings& s);

}  // namespace vexal::print
