#pragma once
// What the two gas extinguishing families share: the segment rows (the same
// ten columns for both agents), their checks, the fittings arithmetic and the
// table interpolation their property tables use.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "network/segment_network.h"
#include "project/segment_row.h"

namespace vexal {

class CPipeCatalogue;

struct GasPipe {
    double length = 0;          // L, m
    double area = 0;            // equivalent orifice area of a nozzle, mm²; 0 on pipes
    int elbows = 0;
    int teeThrough = 0;
    int teeSide = 0;
    double fittings = 0;        // equivalent length, m
    bool fittingsBlank = true;  // the cell was empty: computed from the counts
    int dn = 0;                 // entered DN, 0 = chosen by the calculation
    double h = 0;               // height of the nozzle-side node above the other, m
};

// Reads columns 3..10 of a row and makes the row checks in their order: the
// length, the orifice area, the entered DN against the current material of
// `catalogue`, the height. False with `error` set on the first failure.
bool ReadGasPipe(const SegmentRow& row, const std::string& material, const CPipeCatalogue& catalogue,
                 GasPipe& pipe, std::string& error);

// The segment network's row hook of a gas family: each segment holds the
// pipe as entered; the calculators keep their own state per segment.
struct GasRowKind {
    using Values = GasPipe;
    const CPipeCatalogue& catalogue;
    std::string material;
    bool Fill(const SegmentRow& row, SegmentNode<Values>& node, std::string& error) {
        return ReadGasPipe(row, material, catalogue, node.v, error);
    }
};

// A size of the selected material with what the gas methods compute from its
// calc inner diameter alone (a power of d), worked out once per network
// rather than at every pass.
struct GasSize {
    int dn;
    double d;         // calc inner diameter, mm
    double constant;  // the family's function of d
};
// The selected material's sizes in catalogue order.
std::vector<GasSize> GasSizes(const CPipeCatalogue& catalogue, double (*constantOf)(double d));

// Equivalent lengths (m) of one fitting of each kind for a size.
struct GasFittings {
    int dn;
    double elbow;
    double teeThrough;
    double teeSide;
};
// The fittings length of `pipe` at size `dn` from `table` (DN 65 and 70 share
// a row; a size the table lacks counts no length).
double FittingsLength(std::span<const GasFittings> table, int dn, const GasPipe& pipe);

// Where x lies among the ascending points xs: false outside [xs.front(),
// xs.back()] (these tables are measured data, never extrapolated); `k` is the
// interval [xs[k], xs[k+1]) holding x, or xs.size() − 1 for x at the closed
// last point. The gas calculators look up millions of times a compute, so
// the search is inlined.
inline bool FindInterval(std::span<const double> xs, double x, size_t& k) {
    const size_t n = xs.size();
    if (n < 2 || !(x >= xs.front() && x <= xs.back())) return false;
    if (x == xs.back()) {
        k = n - 1;
        return true;
    }
    // The number of inner points at or below x; counted without branches,
    // which on tables of a dozen or two points beats a bisection whose
    // branches cannot be predicted.
    size_t below = 0;
    for (size_t i = 1; i + 1 < n; ++i) below += xs[i] <= x ? 1 : 0;
    k = below;
    return true;
}

// FindInterval for an x near one looked up before, `k` holding the interval
// found then: a value that stays in its interval is not searched for again.
// The points must be strictly ascending, as every gas table is.
inline bool FindIntervalNear(std::span<const double> xs, double x, size_t& k) {
    if (k + 1 < xs.size() && xs[k] <= x && x < xs[k + 1]) return true;
    return FindInterval(xs, x, k);
}

// y at interval `k` of FindInterval; the closed end gives its own value, not
// one rounded towards it.
inline double InterpolateAt(std::span<const double> xs, std::span<const double> ys, size_t k, double x) {
    if (k + 1 == xs.size()) return ys[k];
    return ys[k] + (ys[k + 1] - ys[k]) * (x - xs[k]) / (xs[k + 1] - xs[k]);
}

// Linear interpolation of y over the ascending points xs; intervals are closed
// below and the last one is closed at both ends. False outside [xs.front(),
// xs.back()].
inline bool Interpolate(std::span<const double> xs, std::span<const double> ys, double x, double& y) {
    size_t k = 0;
    if (!FindInterval(xs, x, k)) return false;
    y = InterpolateAt(xs, ys, k, x);
    return true;
}

// Two columns over the same points, found once.
inline bool Interpolate(std::span<const double> xs, std::span<const double> ys, std::span<const double> zs,
                        double x, double& y, double& z) {
    size_t k = 0;
    if (!FindInterval(xs, x, k)) return false;
    y = InterpolateAt(xs, ys, k, x);
    z = InterpolateAt(xs, zs, k, x);
    return true;
}

// A table of N strictly ascending points prepared for lookups near the last
// one: each interval keeps its ends, its first y and the differences
// InterpolateAt takes (worked out once, the same subtractions), so a value is
// found and interpolated with fewer steps and exactly the same result.
template <size_t N>
class GasTable {
public:
    constexpr GasTable(const std::array<double, N>& xs, const std::array<double, N>& ys) : xs_(xs) {
        for (size_t k = 0; k + 1 < N; ++k)
            intervals_[k] = {xs[k], xs[k + 1], ys[k], ys[k + 1] - ys[k], xs[k + 1] - xs[k]};
        // The closed last point: no x lies inside it, and it gives its own y
        // (ys[N−1] + 0·0/1).
        intervals_[N - 1] = {xs[N - 1], xs[N - 1], ys[N - 1], 0, 1};
    }
    // As FindIntervalNear: false outside the table, `k` the interval of x.
    bool Find(double x, size_t& k) const {
        if (intervals_[k].x0 <= x && x < intervals_[k].x1) return true;
        return FindInterval(xs_, x, k);
    }
    // y at interval `k` of x, as InterpolateAt gives it.
    double At(size_t k, double x) const {
        const Interval& i = intervals_[k];
        return i.y0 + i.dy * (x - i.x0) / i.dx;
    }

private:
    struct Interval {
        double x0 = 0, x1 = 0, y0 = 0, dy = 0, dx = 1;
    };
    std::array<double, N> xs_;
    std::array<Interval, N> intervals_{};
};

// The segments in walk order: a segment, then its upstream side, then
// branch1 and branch2 with everything that feeds them; `at` gives each
// segment's place. A segment's upstream side comes right after it, so a run
// of plain pipes lies side by side, and every segment after the one it feeds.
template <class Values>
void GasWalkOrder(const std::vector<SegmentNode<Values>>& nodes, int root, std::vector<int>& order,
                  std::vector<size_t>& at) {
    order.clear();
    order.reserve(nodes.size());
    at.assign(nodes.size(), 0);
    for (std::vector<int> stack{root}; !stack.empty();) {
        const int k = stack.back();
        stack.pop_back();
        at[static_cast<size_t>(k)] = order.size();
        order.push_back(k);
        const SegmentNode<Values>& s = nodes[static_cast<size_t>(k)];
        for (int in : {s.branch2, s.branch1, s.upstream})
            if (in != kNoSegment) stack.push_back(in);
    }
}

// A nozzle ends a run; a run that joins the first segment of another run
// would bring flow into a nozzle, which the gas methods do not model.
template <class Values>
std::string CheckNozzleEnd(const SegmentNode<Values>& s) {
    if (s.upstream == kNoSegment && (s.branch1 != kNoSegment || s.branch2 != kNoSegment))
        return Format("第 %d 行: 系统起点 %s 不能再有管段接入!", s.row, s.front.c_str());
    return {};
}

// A calculation that did not settle within its bound of repetitions.
std::string NotSettledMessage(const std::string& systemName);

}  // namespace vexal
