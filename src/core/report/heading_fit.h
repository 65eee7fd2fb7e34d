#pragma once
// Heading lines that stay inside the printable width. A family places the
// items of a heading line at offsets that assume 60 font heights of width;
// at wide margins the paper is narrower than that and the last items ran
// past the right margin.
#include <string_view>
#include <vector>

#include "project/report_lines.h"

namespace vexal {

// The width of a heading text in font heights, as a Chinese print face draws
// it: one for a Chinese (or any other non-ASCII) character, 0.6 for an ASCII
// one (a little more than the faces' half width, so an item is never
// thought shorter than it is).
double HeadingTextWidth(std::string_view utf8);

// The lines as they are printed on `width` font heights: a line whose items
// fit at the family's offsets stays as it is; otherwise the offsets are
// scaled down in the ratio of the width to 60 font heights, and an item that
// still runs past the width or into the item before it starts a new line
// (its followers keep their distances to it). An item wider than the whole
// width stays alone at the left; the painter narrows it.
std::vector<ReportLine> FitHeadingLines(const std::vector<ReportLine>& lines, double width);

}  // namespace vexal
