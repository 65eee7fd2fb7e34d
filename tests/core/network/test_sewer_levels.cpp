// The outdoor networks' shared rules: falls in whole centimetres, the slope
// classes of the size searches, and levels carried through a manhole.
#include <gtest/gtest.h>

#include "network/sewer_levels.h"

using namespace vexal;

TEST(SewerLevels, FallsRoundToWholeCentimetres) {
    struct Case {
        double length, slope, fall;
    };
    const Case cases[] = {
        {1, 0.1234, 0.12},  // millimetre digit 3: down
        {1, 0.1256, 0.13},  // millimetre digit 5 (0.1256 → 125 mm): up
        {1, 0.004, 0.01},   // never below one centimetre
        {50, 0.0029, 0.15}, // 0.145 exactly, whatever the binary product says
        {40, 0.004, 0.16},
        {123.4, 0.003, 0.37},  // 0.3702 → 370 mm
        {10, 0.0001, 0.01},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundedFall(c.length, c.slope), c.fall) << c.length << " " << c.slope;
}

TEST(SewerLevels, SlopeClasses) {
    const std::pair<double, double> search[] = {{135, 0.004}, {299.9, 0.004}, {300, 0.003}, {600, 0.003},
                                                {600.1, 0.002}, {900, 0.002}, {1200, 0.0015}, {1800, 0.001},
                                                {1800.1, 0.0008}};
    for (auto [d, i] : search) EXPECT_EQ(SearchSlopeForDiameter(d), i) << d;
    const std::pair<int, double> level[] = {{200, 0.008}, {250, 0.007}, {300, 0.006}, {350, 0.005},
                                            {400, 0.004}, {160, 0.003}, {500, 0.003}};
    for (auto [dn, i] : level) EXPECT_EQ(LevelSlopeForSize(dn), i) << dn;
}

namespace {
SewerLevels Sewer(double length, double groundFront, double groundBack, int dn, double slope) {
    SewerLevels s;
    s.length = length;
    s.groundFront = groundFront;
    s.groundBack = groundBack;
    s.dn = dn;
    s.slope = slope;
    return s;
}
}  // namespace

TEST(SewerLevels, EndSewerStartsAtTheCover) {
    SewerLevels s = Sewer(40, 10.0, 9.8, 300, 0);  // slope taken from the size: 0.006
    const double crown = s.Carry(true, 0, 1.2);
    EXPECT_DOUBLE_EQ(s.slope, 0.006);
    EXPECT_NEAR(s.fall, 0.24, 1e-12);
    EXPECT_NEAR(s.depthFront, 1.5, 1e-12);        // 1.2 cover + 0.3 pipe
    EXPECT_NEAR(s.invertFront, 8.5, 1e-12);
    EXPECT_NEAR(s.invertBack, 8.26, 1e-12);
    EXPECT_NEAR(s.depthBack, 9.8 - 8.26, 1e-12);
    EXPECT_NEAR(crown, 9.8 - 8.26 - 0.3, 1e-12);
}

TEST(SewerLevels, CrownsMatchTheDeeperIncomingCrown) {
    // Two sewers reach a manhole with crowns 0.96 and 0.72 m below its ground;
    // the outgoing DN400 lies with its crown at 0.96.
    SewerLevels s = Sewer(50, 9.8, 9.6, 400, 0.003);
    s.Carry(false, 0.96, 1.0);
    EXPECT_NEAR(s.depthFront, 1.36, 1e-12);
    EXPECT_NEAR(s.invertFront, 8.44, 1e-12);
    EXPECT_NEAR(s.invertBack, 8.29, 1e-12);  // fall 0.15
}

TEST(SewerLevels, DropConnectionAndSetLevel) {
    struct Case {
        double drop, connection, setLevel, invert;
    };
    // Computed invert without any: 10.0 − (1.0 + 0.3) = 8.7.
    const Case cases[] = {
        {0, 0, 0, 8.7},
        {0.5, 0, 0, 8.2},     // a drop lowers it
        {0, 8.5, 0, 8.5},     // a lower connection level replaces it
        {0, 9.0, 0, 8.7},     // a higher one is ignored
        {0, 8.5, 8.9, 8.9},   // a set level replaces it in any case
        {0.5, 8.0, 9.1, 9.1},
    };
    for (const Case& c : cases) {
        SewerLevels s = Sewer(10, 10.0, 10.0, 300, 0.006);
        s.drop = c.drop;
        s.connection = c.connection;
        s.setLevel = c.setLevel;
        s.Carry(true, 0, 1.0);
        EXPECT_NEAR(s.invertFront, c.invert, 1e-12) << c.drop << " " << c.connection << " " << c.setLevel;
        EXPECT_NEAR(s.depthFront, 10.0 - c.invert, 1e-12);
        EXPECT_NEAR(s.invertBack, c.invert - 0.06, 1e-12);
    }
}

TEST(SewerLevels, SizingWarningNamesWhatTheRowGave) {
    EXPECT_EQ(SizingFailureMessage(3, false, false, 1200, 0), "第3行: 设计流量已大于该管材下管道最大流量!请重选管材!");
    EXPECT_EQ(SizingFailureMessage(3, false, true, 1200, 0.002),
              "第3行: 在坡度 =0.0020 下设计流量已大于管道最大流量!请重设坡度!");
    EXPECT_EQ(SizingFailureMessage(3, true, false, 300, 0), "第3行: 在管径 =300 下设计流量已大于管道最大流量!请重设管径!");
    EXPECT_EQ(SizingFailureMessage(3, true, true, 300, 0.002),
              "第3行: 在管径 =300;坡度 =0.0020 下流量已大于管道最大流量!\n\n      请重设管径、坡度!");
}
