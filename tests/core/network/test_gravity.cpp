// Partly full gravity pipes: the section and Manning flow against a hand
// calculation, and the fill search on its 0.001 grid for every kind of input.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "network/gravity.h"

using namespace vexal;

namespace {

// The circular segment written out once more, independently of the program:
// half-angle θ = arccos(1 − 2f), A = r²(θ − sinθ·cosθ), P = 2rθ, R = A/P,
// V = R^(2/3)·√i / n, Q = A·V·1000 (l/s).
struct Hand {
    double a, p, r, v, q;
};

Hand HandAt(double f, double dmm, double n, double i) {
    const double r = dmm / 2000;
    const double theta = std::acos(1 - 2 * f);
    Hand h;
    h.a = r * r * (theta - std::sin(theta) * std::cos(theta));
    h.p = 2 * r * theta;
    h.r = h.a / h.p;
    h.v = std::pow(h.r, 2.0 / 3.0) * std::sqrt(i) / n;
    h.q = h.a * h.v * 1000;
    return h;
}

// Whether fill f lies on the 0.001 grid.
bool OnGrid(double f) { return std::fabs(f * 1000 - std::round(f * 1000)) < 1e-6; }

}  // namespace

TEST(Gravity, SectionAndFlowByHand) {
    // DN100 cast iron (D = 100 mm), n = 0.013, i = 0.02.
    // Half full: θ = π/2, A = 0.05²·π/2 = 0.0039270 m², P = 0.05·π = 0.15708 m,
    // R = 0.025 m, V = 0.025^(2/3)·√0.02/0.013 = 0.085499·0.141421/0.013 = 0.93010 m/s,
    // Q = 0.0039270·0.93010·1000 = 3.6525 l/s.
    FlowAtFill half = CalcFlowAtFill(0.5, 100, 0.02, 0.013);
    EXPECT_NEAR(half.velocity, 0.93010, 5e-5);
    EXPECT_NEAR(half.flow, 3.6525, 5e-4);
    PipeSection s = SectionAtFill(0.5, 100);
    EXPECT_NEAR(s.area, 0.0039270, 1e-7);
    EXPECT_NEAR(s.perimeter, 0.15708, 1e-5);
    EXPECT_NEAR(s.radius, 0.025, 1e-9);
    // Full: A = π·0.05² = 0.0078540, P = 0.31416, same R and V, Q = 7.3050.
    FlowAtFill full = CalcFlowAtFill(1.0, 100, 0.02, 0.013);
    EXPECT_NEAR(full.velocity, 0.93010, 5e-5);
    EXPECT_NEAR(full.flow, 7.3050, 5e-4);
    // Very small fill 0.05: θ = arccos 0.9 = 0.45103, A = 0.0025·(0.45103 − 0.43589·0.9)
    // = 0.00014681 m², P = 0.1·0.45103 = 0.045103 m, R = 0.0032551 m,
    // V = 0.0032551^(2/3)·0.141421/0.013 = 0.23894 m/s, Q = 0.035079 l/s.
    FlowAtFill low = CalcFlowAtFill(0.05, 100, 0.02, 0.013);
    EXPECT_NEAR(low.velocity, 0.23894, 5e-5);
    EXPECT_NEAR(low.flow, 0.035079, 5e-6);

    // Against the written-out formula at several fills and pipes, nearly full
    // and very small included (both branches of the program's geometry).
    struct Case {
        double d, n, i;
    };
    const Case pipes[] = {{100, 0.013, 0.02}, {70.4, 0.009, 0.026}, {296.6, 0.009, 0.003}};
    const double fills[] = {0.001, 0.01, 0.05, 0.2, 0.4999, 0.5, 0.5001, 0.75, 0.938, 0.99, 0.999, 1.0};
    for (const Case& c : pipes) {
        for (double f : fills) {
            SCOPED_TRACE(testing::Message() << "D " << c.d << " f " << f);
            Hand h = HandAt(f, c.d, c.n, c.i);
            PipeSection sec = SectionAtFill(f, c.d);
            EXPECT_NEAR(sec.area, h.a, 1e-12 * c.d * c.d);
            EXPECT_NEAR(sec.perimeter, h.p, 1e-12 * c.d);
            EXPECT_NEAR(sec.radius, h.r, 1e-12 * c.d);
            FlowAtFill q = CalcFlowAtFill(f, c.d, c.i, c.n);
            EXPECT_NEAR(q.velocity, h.v, 1e-7);
            EXPECT_NEAR(q.flow, h.q, 1e-7 * (1 + h.q));
        }
    }
    // No water carries nothing; beyond full counts as full.
    EXPECT_EQ(CalcFlowAtFill(0, 100, 0.02, 0.013).flow, 0);
    EXPECT_EQ(CalcFlowAtFill(-0.3, 100, 0.02, 0.013).velocity, 0);
    EXPECT_NEAR(CalcFlowAtFill(1.2, 100, 0.02, 0.013).flow, full.flow, 1e-9);
}

TEST(Gravity, SearchFindsTheLowestGridFillThatCarriesTheFlow) {
    const double d = 100, n = 0.013, i = 0.02;
    // Half full carries 3.6525 l/s and 0.499 carries 3.6401: 3.65 needs 0.500.
    PartialFill at = CalcPartialFill(3.65, d, n, i);
    EXPECT_NEAR(at.fill, 0.500, 1e-9);
    EXPECT_NEAR(at.velocity, 0.93010, 5e-5);
    // Flows from tiny to near the peak capacity 7.858 (at 0.938), and between
    // the full capacity 7.305 and the peak: each result k satisfies
    // C(k − 0.001) ≤ Q < C(k) on the hand formula.
    const double flows[] = {1e-6, 0.001, 0.035, 0.5, 1.43, 3.0, 5.0, 6.66, 7.2, 7.31, 7.5, 7.85};
    for (double q : flows) {
        SCOPED_TRACE(q);
        PartialFill r = CalcPartialFill(q, d, n, i);
        ASSERT_GT(r.fill, 0);
        ASSERT_LE(r.fill, 1.0);
        EXPECT_TRUE(OnGrid(r.fill)) << r.fill;
        EXPECT_GT(HandAt(r.fill, d, n, i).q, q);
        if (r.fill > 0.0015) {
            EXPECT_LE(HandAt(r.fill - 0.001, d, n, i).q, q);
        }
        EXPECT_NEAR(r.velocity, HandAt(r.fill, d, n, i).v, 1e-7);
        // The tools' variant finds the same fill and its section.
        PartialFillEx ex = CalcPartialFillEx(q, d, n, i);
        EXPECT_EQ(ex.fill, r.fill);
        EXPECT_EQ(ex.velocity, r.velocity);
        Hand h = HandAt(ex.fill, d, n, i);
        EXPECT_NEAR(ex.area, h.a, 1e-10);
        EXPECT_NEAR(ex.perimeter, h.p, 1e-8);
        EXPECT_NEAR(ex.radius, h.r, 1e-10);
    }
    // Above the full capacity the flow is found below a full pipe, on the
    // rising side of the capacity curve (its peak is at 0.938).
    PartialFill high = CalcPartialFill(7.5, d, n, i);
    EXPECT_GT(high.fill, 0.8);
    EXPECT_LE(high.fill, 0.938);
    PartialFill nearPeak = CalcPartialFill(7.85, d, n, i);
    EXPECT_GT(nearPeak.fill, 0.9);
    EXPECT_LE(nearPeak.fill, 0.938);
    // Nothing carries more than the peak.
    PartialFill over = CalcPartialFill(7.9, d, n, i);
    EXPECT_EQ(over.fill, -1.0);
    EXPECT_EQ(over.velocity, -1.0);
    PartialFillEx overEx = CalcPartialFillEx(7.9, d, n, i);
    EXPECT_EQ(overEx.fill, -1.0);
    EXPECT_EQ(overEx.velocity, -1.0);
    EXPECT_EQ(overEx.area, 0);
    // No flow: the fill 0 step never counts, so the answer is the first step.
    EXPECT_NEAR(CalcPartialFill(0, d, n, i).fill, 0.001, 1e-12);
    // A capacity equal to the flow does not carry it.
    const double exact = CalcFlowAtFill(0.5, d, i, n).flow;
    EXPECT_NEAR(CalcPartialFill(exact, d, n, i).fill, 0.501, 1e-9);
    // The same inputs give the same answer.
    EXPECT_EQ(CalcPartialFill(5.0, d, n, i).fill, CalcPartialFill(5.0, d, n, i).fill);
}

TEST(Gravity, SearchEndsOnEveryInput) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double q, d, n, i;
        bool found;  // whether a fill is expected
    };
    const Case cases[] = {
        {"zero slope", 1, 100, 0.013, 0, false},
        {"negative slope", 1, 100, 0.013, -0.02, false},
        {"NaN slope", 1, 100, 0.013, nan, false},
        {"NaN flow", nan, 100, 0.013, 0.02, false},
        {"infinite flow", inf, 100, 0.013, 0.02, false},
        {"far beyond the largest size", 1e6, 296.6, 0.009, 0.026, false},
        {"zero diameter", 1, 0, 0.013, 0.02, false},
        {"negative diameter", 1, -100, 0.013, 0.02, false},
        {"negative roughness", 1, 100, -0.013, 0.02, false},
        {"negative flow", -1, 100, 0.013, 0.02, true},
        {"zero roughness", 1, 100, 0, 0.02, true},
        {"tiny flow", 1e-12, 100, 0.013, 0.02, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PartialFill r = CalcPartialFill(c.q, c.d, c.n, c.i);
        PartialFillEx ex = CalcPartialFillEx(c.q, c.d, c.n, c.i);
        if (c.found) {
            EXPECT_NEAR(r.fill, 0.001, 1e-12);
            EXPECT_EQ(ex.fill, r.fill);
        } else {
            EXPECT_EQ(r.fill, -1.0);
            EXPECT_EQ(r.velocity, -1.0);
            EXPECT_EQ(ex.fill, -1.0);
            EXPECT_EQ(ex.velocity, -1.0);
        }
    }
}

// The table-by-flow search gives what the single search gives, bit for bit,
// for flows around every grid edge and for inputs no pipe carries.
TEST(Gravity, SearchTableMatchesTheSingleSearch) {
    struct Pipe {
        double d, n, i;
    };
    const Pipe pipes[] = {{200, 0.013, 0.004}, {100, 0.009, 0.026}, {1000, 0.014, 0.0006},
                          {150, 0.010, 0.0},   {300, 0.010, -0.01}, {50, 0.013, 0.5}};
    for (const Pipe& p : pipes) {
        const vexal::PartialFillSearch search(p.d, p.n, p.i);
        for (double q : {0.0, -1.0, 0.001, 0.5, 1.0, 2.5, 10.0, 10.37, 33.3, 150.0, 2000.0, 1e6}) {
            const vexal::PartialFillEx a = vexal::CalcPartialFillEx(q, p.d, p.n, p.i);
            const vexal::PartialFillEx b = search.Find(q);
            EXPECT_EQ(a.velocity, b.velocity) << p.d << " " << q;
            EXPECT_EQ(a.fill, b.fill) << p.d << " " << q;
            EXPECT_EQ(a.area, b.area);
            EXPECT_EQ(a.perimeter, b.perimeter);
            EXPECT_EQ(a.radius, b.radius);
        }
        // Flows just below and above the capacity at every hundredth.
        for (int m = 10; m <= 1000; m += 10) {
            const vexal::FlowAtFill at = vexal::CalcFlowAtFill(m / 1000.0, p.d, p.i, p.n);
            for (double q : {std::nextafter(at.flow, 0.0), at.flow, at.flow * 1.0000001}) {
                EXPECT_EQ(vexal::CalcPartialFillEx(q, p.d, p.n, p.i).fill, search.Find(q).fill)
                    << p.d << " " << m;
            }
        }
    }
}
