#pragma once
// The width the project pane opens with when no "IS_LeftSpace" is stored.

namespace vexal {

// Wide enough for the widest name (`widest`, pixels), never narrower than the
// default, never wider than a quarter of the screen: past that a name is
// elided in its middle.
int OpeningLeftSpace(int widest, int screenWidth, int defaultWidth);

}  // namespace vexal
