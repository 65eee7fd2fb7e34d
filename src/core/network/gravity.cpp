#include "network/gravity.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vexal {

PipeSection SectionAtFill(double fill, double d) {
    PipeSection s;
    if (!(fill > 0)) return s;  // no water, no perimeter (NaN lands here too)
    const double f = std::min(fill, 1.0);
    const double r = d * 0.0005;
    double theta;  // half the angle the water surface subtends at the centre
    if (f >= 0.5) {
        const double phi = std::acos(2 * (f - 0.5));
        theta = kGravityPi - phi;
        s.area = r * r * (std::sin(phi) * std::cos(phi) + theta);
    } else {
        theta = std::acos(2 * (0.5 - f));
        s.area = r * r * (theta - std::sin(theta) * std::cos(theta));
    }
    s.perimeter = 2 * r * theta;
    s.radius = s.perimeter > 0 ? s.area / s.perimeter : 0;
    return s;
}

namespace {

// The search grid is kept in thousandths of the diameter, so the grid values
// are exact multiples instead of sums of 0.1, 0.01 and 0.001 that drift in
// their last bits; every loop is bounded by an integer count.
struct FillSearch {
    double q, invN, rootI, d;

    struct Point {
        bool carries = false;
        double velocity = 0;
        PipeSection section;
    };

    // Whether the pipe carries more than q at fill m/1000. Fill 0 never
    // counts, and neither does a capacity that is NaN (a negative slope).
    Point At(int m) const {
        Point p;
        if (m <= 0) return p;
        p.section = SectionAtFill(m / 1000.0, d);
        if (!(p.section.perimeter > 0)) return p;
        p.velocity = invN * std::pow(p.section.radius, 2.0 / 3.0) * rootI;
        const double capacity = p.section.area * p.velocity * 1000;
        p.carries = capacity > q;
        return p;
    }

    // The three passes; `upper` is the last fill the medium and fine passes try.
    bool Run(double upper, int& found, Point& point) const {
        return Passes([this](int m) { return At(m); }, upper, found, point);
    }

    // The passes over any source of grid points.
    template <class AtFn>
    static bool Passes(const AtFn& At, double upper, int& found, Point& point) {
        auto within = [upper](int m) { return m / 1000.0 <= upper; };
        // Coarse: 0.1 … 0.9 by tenths, then 0.91 … 1.0 by hundredths.
        int fc = -1;
        for (int f = 100; f <= 1000; f += f < 850 ? 100 : 10) {
            if (At(f).carries) {
                fc = f;
                break;
            }
        }
        if (fc < 0) return false;
        // Medium: hundredths from one tenth below; with none, the fine pass
        // covers the last medium interval.
        int gm = fc - 100;
        while (within(gm) && !At(gm).carries) gm += 10;
        // Fine: thousandths from one hundredth below.
        for (int k = gm - 10; within(k); ++k) {
            Point p = At(k);
            if (p.carries) {
                found = k;
                point = p;
                return true;
            }
        }
        return false;
    }
};

FillSearch MakeSearch(double q, double d, double n, double i) {
    return {q, 1 / n, std::sqrt(i), d};
}

}  // namespace

PartialFill CalcPartialFill(double q, double d, double n, double i) {
    int found = 0;
    FillSearch::Point p;
    if (!MakeSearch(q, d, n, i).Run(1.0, found, p)) return {};
    return {p.velocity, found / 1000.0};
}

PartialFillEx CalcPartialFillEx(double q, double d, double n, double i) {
    int found = 0;
    FillSearch::Point p;
    // The tools' search has always allowed the fill to reach 1.0001, so a
    // full pipe is never lost to rounding.
    if (!MakeSearch(q, d, n, i).Run(1.0001, found, p)) return {};
    return {p.velocity, found / 1000.0, p.section.area, p.section.perimeter, p.section.radius};
}

PartialFillSearch::PartialFillSearch(double d, double n, double i) {
    const FillSearch search = MakeSearch(0, d, n, i);
    points_.resize(kPoints);
    for (int m = 1; m < kPoints; ++m) {
        const FillSearch::Point p = search.At(m);
        Point& c = points_[static_cast<size_t>(m)];
        c.section = p.section;
        c.velocity = p.velocity;
        // The capacity At compares with q; NaN (no perimeter, or a negative
        // slope) carries no flow, as there.
        c.capacity = p.section.perimeter > 0 ? p.section.area * p.velocity * 1000
                                             : std::numeric_limits<double>::quiet_NaN();
    }
}

PartialFillEx PartialFillSearch::Find(double q) const {
    auto at = [this, q](int m) {
        FillSearch::Point p;
        if (m <= 0 || m >= kPoints) return p;
        const Point& c = points_[static_cast<size_t>(m)];
        p.section = c.section;
        p.velocity = c.velocity;
        p.carries = c.capacity > q;
        return p;
    };
    int found = 0;
    FillSearch::Point p;
    if (!FillSearch::Passes(at, 1.0001, found, p)) return {};
    return {p.velocity, found / 1000.0, p.section.area, p.section.perimeter, p.section.radius};
}

FlowAtFill CalcFlowAtFill(double fill, double d, double i, double n) {
    const PipeSection s = SectionAtFill(fill, d);
    if (!(s.perimeter > 0)) return {};
    FlowAtFill out;
    out.velocity = (1 / n) * std::pow(s.radius, 2.0 / 3.0) * std::sqrt(i);
    out.flow = s.area * out.velocity * 1000;
    return out;
}

}  // namespace vexal
