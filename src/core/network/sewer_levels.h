#pragma once
// What the outdoor gravity networks (sewage and storm) share: the slope rules
// of their size searches, the warning of a pipe no size can carry, and
// carrying invert levels and burial depths down a sewer with crowns matched
// at the manhole it starts from.
#include <string>

#include "network/row_numbers.h"
#include "refdata/pipe_catalogue.h"

namespace vexal {

// Slope a size of calc inner diameter d (mm) is tried at when neither size
// nor slope is given: the flatter the larger the pipe.
double SearchSlopeForDiameter(double d);

// Slopes 0.001, 0.002, … 0.3 for a pipe of calc inner diameter d (mm): the
// first at which flow q (l/s) runs within the fill limit; false once the
// velocity needed exceeds 5 m/s or no slope serves. A limit below 0 is never met.
bool SearchSlopeForFill(double q, double d, double n, double limit, double& slope);

// Slope a sewer of size dn gets in the level calculation when it has none.
double LevelSlopeForSize(int dn);

// Fall of a sewer, L·slope in whole centimetres (the millimetre digit rounds),
// never less than one centimetre.
double RoundedFall(double length, double slope);

// The warning of a sewer no size can carry; it names what the row itself gave.
std::string SizingFailureMessage(int row, bool dnGiven, bool slopeGiven, int dn, double slope);

// Levels of one sewer, in metres. The inputs come from the row (connection,
// set level and drop count only when not 0) and the size and slope chosen.
struct SewerLevels {
    double length = 0;
    double groundFront = 0, groundBack = 0;
    double connection = 0, setLevel = 0, drop = 0;
    int dn = 0;
    double slope = 0;
    // Results.
    double fall = 0;
    double invertFront = 0, invertBack = 0;
    double depthFront = 0, depthBack = 0;

    // A sewer at the upper end of the network (`endSegment`) starts at the
    // start cover below the ground; any other starts with its crown at the
    // deepest crown `incomingCrown` of the sewers entering its front manhole.
    // Returns the crown depth at the back manhole.
    double Carry(bool endSegment, double incomingCrown, double startCover);
};

// A sewer row's own columns: its length (3) and front ground level (4); and,
// from `sizeColumn` on, its size, slope, connection level, set level and
// drop. Each family reads its own columns between the two.
void ReadSewerLengthAndGround(RowNumbers& cells, SewerLevels& lv);
void ReadSewerSizeAndLevels(RowNumbers& cells, int sizeColumn, SewerLevels& lv);

// The row checks every outdoor sewer has, in their order; "" when it passes.
// The first comes before a family's own check of its first column, the
// second after it.
std::string CheckSewerLengthAndGround(const RowNumbers& cells, const SewerLevels& lv, int row);
std::string CheckSewerSizeAndSlope(const SewerLevels& lv, int row, bool levelsOnly,
                                   const CPipeCatalogue& catalogue, const std::string& material);

}  // namespace vexal
