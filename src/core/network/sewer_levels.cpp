/*
 * Slope rules, the centimetre fall and the level carry of one gravity sewer, with the row reading
 * and checks that fill SewerLevels first. The two Read functions take a row's cells into
 * SewerLevels, the two Check functions test that row in turn, and only then does Carry turn the
 * inputs into falls, inverts and depths.
 */
#include "network/sewer_levels.h"

#include <cmath>

#include "network/gravity.h"
#include "text/text.h"

namespace vexal {

// Bands by calc diameter: below 300 gets 0.004, 300 through 600 gets 0.003, and so on down to
// 0.0008 above 1800.
double SearchSlopeForDiameter(double d) {
    if (d < 300) return 0.004;
    if (d <= 600) return 0.003;
    if (d <= 900) return 0.002;
    if (d <= 1200) return 0.0015;
    if (d <= 1800) return 0.001;
    return 0.0008;
}

bool SearchSlopeForFill(double q, double d, double n, double limit, double& slope) {
    constexpr int kSteps = 300;            // up to 0.3
    constexpr double kMaxVelocity = 5.0;   // m/s
    // Slope k/1000 for k = 1…300. The velocity test comes before the fill test, so a slope whose
    // velocity passes 5 m/s ends the search even if its fill would meet the limit.
    for (int k = 1; k <= kSteps; ++k) {
        const double i = k / 1000.0;
        PartialFill f = CalcPartialFill(q, d, n, i);
        if (f.velocity > kMaxVelocity) return false;
        // A fill of -1 is never accepted, whatever the limit.
        if (f.fill != -1.0 && f.fill <= limit) {
            slope = i;
            return true;
        }
    }
    return false;
}

double LevelSlopeForSize(int dn) {
    switch (dn) {
        case 200: return 0.008;
        case 250: return 0.007;
        case 300: return 0.006;
        case 350: return 0.005;
        case 400: return 0.004;
        default: return 0.003;
    }
}

double RoundedFall(double length, double slope) {
    // Truncated to millimetres first; the small allowance keeps a product such
    // as 0.145 that the binary arithmetic leaves at 0.14499… on its millimetre.
    const double mm = std::floor(length * slope * 1000 + 1e-6);
    // Example: length 29, slope 0.005 gives 145 mm, so 14 cm with 5 mm left over, rounded up to 15
    // cm, a fall of 0.15. Length 10 at 0.0004 gives 4 mm, so 0 cm, and the fall is clamped to
    // 0.01.
    double cm = std::floor(mm / 10);
    if (mm - cm * 10 >= 5) cm += 1;
    const double fall = cm / 100;
    return fall < 0.01 ? 0.01 : fall;
}

std::string SizingFailureMessage(int row, bool dnGiven, bool slopeGiven, int dn, double slope) {
    if (dnGiven && slopeGiven)
        return Format("第%d行: 在管径 =%d;坡度 =%0.4f 下流量已大于管道最大流量!\n\n      请重设管径、坡度!",
                      row, dn, slope);
    if (dnGiven) return Format("第%d行: 在管径 =%d 下设计流量已大于管道最大流量!请重设管径!", row, dn);
    if (slopeGiven) return Format("第%d行: 在坡度 =%0.4f 下设计流量已大于管道最大流量!请重设坡度!", row, slope);
    return Format("第%d行: 设计流量已大于该管材下管道最大流量!请重选管材!", row);
}

// The order sets the precedence. A drop lowers the carried invert, a connection level applies only
// when it is lower still, and a set level overrides both. Depths are then taken again from the
// final invert.
double SewerLevels::Carry(bool endSegment, double incomingCrown, double startCover) {
    if (slope == 0) slope = LevelSlopeForSize(dn);
    fall = RoundedFall(length, slope);
    const double pipe = dn / 1000.0;
    // Crowns matched: the invert depth is the incoming crown depth plus the pipe, e.g. dn 400
    // under a 1.2 m crown gives 1.6 m.
    depthFront = endSegment ? startCover + pipe : pipe + incomingCrown;
    invertFront = groundFront - depthFront;
    if (drop != 0) invertFront -= drop;
    if (connection != 0 && connection < invertFront) invertFront = connection;
    if (setLevel != 0) invertFront = setLevel;
    depthFront = groundFront - invertFront;
    invertBack = invertFront - fall;
    depthBack = groundBack - invertBack;
    // The back crown depth, which the next sewer down receives as its incomingCrown.
    return depthBack - pipe;
}

void ReadSewerLengthAndGround(RowNumbers& cells, SewerLevels& lv) {
    lv.length = cells.Real(3, "管长");
    lv.groundFront = cells.Real(4, "前地面标高");
}

void ReadSewerSizeAndLevels(RowNumbers& cells, int sizeColumn, SewerLevels& lv) {
    lv.dn = cells.Int(sizeColumn, "管径");
    lv.slope = cells.Real(sizeColumn + 1, "坡度");
    lv.connection = cells.Real(sizeColumn + 2, "接入标高");
    lv.setLevel = cells.Real(sizeColumn + 3, "设定标高");
    lv.drop = cells.Real(sizeColumn + 4, "管道跌落");
}

std::string CheckSewerLengthAndGround(const RowNumbers& cells, const SewerLevels& lv, int row) {
    // Blankness is checked on the cell itself, so a blank length is reported before its value is
    // tested against zero.
    if (cells.Blank(3)) return Format("第 %d 行: 管长不能为空!", row);
    if (lv.length <= 0) return Format("第 %d 行: 管长= %0.2f 不能小等于零!", row, lv.length);
    if (cells.Blank(4)) return Format("第 %d 行: 前地面标高不能为空!", row);
    return {};
}

std::string CheckSewerSizeAndSlope(const SewerLevels& lv, int row, bool levelsOnly,
                                   const CPipeCatalogue& catalogue, const std::string& material) {
    if (lv.dn != 0 && !catalogue.HasSize(lv.dn))
        return NoSuchSizeMessage(material, row, lv.dn);
    // Levels-only calculation has no size search, so both size and slope must come from the row.
    if (levelsOnly && lv.dn == 0) return Format("管径:第 %d 行中管径在仅进行坡度计算时必须设置!", row);
    if (levelsOnly && lv.slope == 0) return Format("坡度:第 %d 行中坡度在仅进行坡度计算时必须设置!", row);
    // A rising sewer has no gravity flow, and Manning's √i no value.
    if (lv.slope < 0) return Format("坡度:第 %d 行中坡度 = %0.4f 不能小于零!", row, lv.slope);
    return {};
}

}  // namespace vexal
