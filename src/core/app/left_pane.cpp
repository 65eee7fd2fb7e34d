/*
 * Clamps the widest name between the default and a quarter of the screen, the latter raised to the
 * default when smaller.
 */
#include "app/left_pane.h"

#include <algorithm>

namespace vexal {

int OpeningLeftSpace(int widest, int screenWidth, int defaultWidth) {
    const int most = std::max(defaultWidth, screenWidth / 4);
    return std::clamp(widest, defaultWidth, most);
}

}  // namespace vexal
