/*
 * Computes the hydraulic results for a nozzle pipe network, one segment at a time. Fixed tables
 * give the equivalent lengths of elbows, tees and reducers by DN. Pipe cells are read and checked
 * per row. NozzleKind::Compute finds a segment's front pressure and flow from the nozzle, the
 * upstream segment or the meeting branches, then picks its size and works out its losses and back
 * pressure. Run builds a SegmentNetwork over this kind and points nodes_ at its nodes only while
 * Accumulate runs. Every failure goes through Fail, so error_ keeps the first message of the run.
 */
#include "network/nozzle_network.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "refdata/pipe_catalogue.h"
#include "text/text.h"

namespace vexal {
namespace {
using namespace std::string_view_literals;
constexpr std::array kVelocities{"1.5(m/s)"sv, "2.0(m/s)"sv, "2.5(m/s)"sv, "3.0(m/s)"sv,
                                 "3.5(m/s)"sv, "4.0(m/s)"sv, "4.5(m/s)"sv, "5.0(m/s)"sv};

// Reducer lengths of one segment DN by the upstream DN; pairs not listed give 0.4.
struct ReducerPair {
    int upstream;
    double length;
};

// Scans the pairs in order and returns the first whose upstream DN matches. For example,
// ReducerLength(50, 65) lists no 65, so it gives 0.4.
double Lookup(std::initializer_list<ReducerPair> pairs, int upstreamDn) {
    for (const ReducerPair& p : pairs)
        if (p.upstream == upstreamDn) return p.length;
    return 0.4;
}
}  // namespace

std::span<const std::string_view> NozzleVelocities() { return kVelocities; }

// Worked example: k = 80 and p = 0.1 give √1 = 1, so q = 80/60 ≈ 1.333.
double NozzleFlowByK(double k, double p) { return k * std::sqrt(10 * p) / 60; }

// Any DN not listed, whether above 250 or between sizes, falls to the default of 8.2.
double ElbowLength(int dn) {
    switch (dn) {
        case 15: case 20: case 25: return 0.6;
        case 32: return 0.9;
        case 40: return 1.2;
        case 50: return 1.5;
        case 65: case 70: return 1.8;
        case 80: return 2.1;
        case 100: return 3.1;
        case 125: return 3.7;
        case 150: return 4.3;
        case 200: return 5.5;
        case 250: return 6.7;
        default: return 8.2;
    }
}

// As with elbows, an unlisted DN takes the largest value, 18.3.
double TeeLength(int dn) {
    switch (dn) {
        case 15: case 20: case 25: return 1.5;
        case 32: return 1.8;
        case 40: return 2.4;
        case 50: return 3.1;
        case 65: case 70: return 3.7;
        case 80: return 4.6;
        case 100: return 6.1;
        case 125: return 7.6;
        case 150: return 9.2;
        case 200: return 10.7;
        case 250: return 15.3;
        default: return 18.3;
    }
}

// A reducer between equal sizes costs nothing, and DN 15 to 25 always gives 0. For example, dn =
// 100 with upstream 65 gives 0.9.
double ReducerLength(int dn, int u) {
    switch (dn) {
        case 15: case 20: case 25: return 0;
        case 32: return u == 32 ? 0 : 0.2;
        case 40: return u == 40 ? 0 : 0.3;
        case 50: return Lookup({{32, 0.45}, {40, 0.3}, {50, 0}}, u);
        case 65: return Lookup({{32, 0.6}, {40, 0.45}, {50, 0.5}, {65, 0}}, u);
        case 70: return Lookup({{32, 0.6}, {40, 0.45}, {50, 0.5}, {70, 0}}, u);
        case 80: return Lookup({{32, 0.6}, {40, 0.6}, {65, 0.6}, {70, 0.6}, {50, 0.75}, {80, 0}}, u);
        case 100:
            return Lookup({{32, 0.6}, {40, 0.6}, {50, 1.0}, {65, 0.9}, {70, 0.9}, {80, 0.8}, {100, 0}}, u);
        case 125:
            return Lookup({{32, 0.6}, {40, 0.6}, {50, 1.0}, {65, 1.2}, {70, 1.2}, {80, 1.2}, {100, 1.1},
                           {125, 0}},
                          u);
        case 150:
            return Lookup({{32, 0.6}, {40, 0.6}, {50, 1.0}, {65, 1.2}, {70, 1.2}, {80, 1.6}, {100, 1.65},
                           {125, 1.3}, {150, 0}},
                          u);
        case 200:
            return Lookup({{32, 0.6}, {40, 0.6}, {50, 1.0}, {65, 1.2}, {70, 1.2}, {80, 1.6}, {150, 1.6},
                           {100, 2.2}, {125, 1.95}, {200, 0}},
                          u);
        case 250:
            return Lookup({{32, 0.6}, {40, 0.6}, {50, 1.0}, {65, 1.2}, {70, 1.2}, {80, 1.6}, {100, 2.2},
                           {125, 2.6}, {150, 2.4}, {200, 1.9}, {250, 0}},
                          u);
        default:
            return Lookup({{32, 0.6}, {40, 0.6}, {50, 1.0}, {65, 1.2}, {70, 1.2}, {80, 1.6}, {100, 2.2},
                           {250, 2.2}, {125, 2.6}, {150, 3.2}, {200, 2.85}, {300, 0}},
                          u);
    }
}

// The blank flag of column 5 is kept apart from its value, so that Compute can later fill in blank
// fittings from the tables.
void ReadNozzlePipeCells(RowNumbers& cells, NozzleValues& v) {
    v.length = cells.Real(3, "管长");
    v.dn = cells.Int(4, "管径(DN)");
    v.fittingsBlank = cells.Blank(5);
    v.fittings = cells.Real(5, "管件当量");
    v.h = cells.Real(6, "高度差");
}

// The checks run in order and return the first message, or an empty string when the row is valid.
// A length equal to |h| passes, which allows a fully vertical pipe. DN 0 passes here because
// Compute chooses the size.
std::string CheckNozzlePipe(const NozzleValues& v, int row, const std::string& material,
                            const CPipeCatalogue& catalogue) {
    if (v.length <= 0) return Format("第 %d 行: 管长= %0.2f 不能小等于零!", row, v.length);
    if (v.length < std::fabs(v.h))
        return Format("第 %d 行: 管长= %0.2f 不能小等于 高度差= %0.2f !", row, v.length, v.h);
    if (v.dn != 0) {
        if (!catalogue.HasSize(v.dn))
            return NoSuchSizeMessage(material, row, v.dn);
        if (v.dn < 25) return Format("%s:第 %d 行中管径(DN) = %d 小于 DN25 !", material.c_str(), row, v.dn);
    }
    // A negative equivalent length would shorten the pipe and lower the losses.
    if (v.fittings < 0) return Format("第 %d 行: 管件当量= %0.2f 不能小于零!", row, v.fittings);
    return {};
}

NozzleKind::NozzleKind(const CPipeCatalogue& catalogue, NozzleSettings settings, FillRow fill,
                       Discharge discharge)
    : catalogue_(catalogue), settings_(settings), fill_(std::move(fill)), discharge_(std::move(discharge)) {}

// Later failures cannot overwrite the first message.
void NozzleKind::Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
}

// Also sets the segment's intensity as q·60/area when an area is given. On failure it returns 0
// and leaves the intensity unchanged.
double NozzleKind::NozzleAt(Node& s, double pressure) {
    // The discharge grows with √P; a pressure that is not positive means the
    // network cannot deliver water there (usually a height difference of the
    // wrong sign), and the square roots would be undefined.
    if (!(pressure > 0)) {
        Fail(Format("第 %d 行: 前压= %0.4f 不能小等于零!", s.row, pressure));
        return 0;
    }
    double q = discharge_(s.v, pressure);
    if (s.v.area != 0) s.v.intensity = q * 60 / s.v.area;
    return q;
}

// The second argument is not used. The upstream and branch segments must already hold their back
// pressures and flows when this runs.
double NozzleKind::Compute(Node& s, double) {
    std::vector<Node>& nodes = *nodes_;
    Values& v = s.v;
    const bool hasBranch = s.branch1 != kNoSegment || s.branch2 != kNoSegment;

    if (!hasBranch && s.upstream == kNoSegment) {
        // A remote nozzle at the end pressure.
        v.front = settings_.endPressure;
        v.q = NozzleAt(s, v.front);
    } else if (!hasBranch) {
        const Node& u = nodes[static_cast<size_t>(s.upstream)];
        v.front = u.v.back;
        v.q = u.v.q;
        if (v.outflow == 0) v.q += NozzleAt(s, v.front);
    } else {
        // A junction: every incoming flow is corrected to the highest incoming
        // pressure, since they all meet at one node. On equal pressures the
        // later one counts as the highest. A run that starts at the junction
        // node brings its own nozzle in at the end pressure.
        struct Incoming {
            double p;
            double q;
            Node* node;  // nullptr: the segment's own nozzle
        };
        std::array<Incoming, 3> in{};
        size_t count = 0;
        if (s.upstream != kNoSegment) {
            Node& u = nodes[static_cast<size_t>(s.upstream)];
            in[count++] = {u.v.back, u.v.q, &u};
        } else {
            in[count++] = {settings_.endPressure, 0, nullptr};
        }
        for (int b : {s.branch1, s.branch2}) {
            if (b == kNoSegment) continue;
            Node& n = nodes[static_cast<size_t>(b)];
            in[count++] = {n.v.back, n.v.q, &n};
        }
        size_t high = 0;
        for (size_t k = 1; k < count; ++k)
            if (in[k].p >= in[high].p) high = k;
        const double pu = in[high].p;
        v.front = pu;
        // Every incoming pressure is checked before any correction, because √(pu/p) needs p > 0.
        for (size_t k = 0; k < count; ++k) {
            if (!(in[k].p > 0)) {
                Fail(Format("第 %d 行: 前压= %0.4f 不能小等于零!", s.row, in[k].p));
                return 0;
            }
        }
        v.q = 0;
        for (size_t k = 0; k < count; ++k) {
            if (in[k].node == nullptr) {
                v.q += NozzleAt(s, pu);
            } else if (k == high) {
                v.q += in[k].q;
            } else {
                // Example: q = 1.0 arriving at p = 0.09 when pu = 0.16 becomes 1.0·√(0.16/0.09) ≈
                // 1.333. The corrected value is also stored on the incoming segment.
                double corrected = in[k].q * std::sqrt(pu / in[k].p);
                in[k].node->v.adjusted = corrected;
                in[k].node->v.isAdjusted = true;
                v.q += corrected;
            }
        }
    }
    // NozzleAt may have failed above without returning early.
    if (!error_.empty()) return 0;

    if (v.dn == 0) {
        // 1.273239545 is 4/π, so this is the diameter for flow q at the set velocity. For example,
        // q = 2 and velocity 2 give √(0.002·1.2732/2)·1000 ≈ 35.7. The result is then raised to at
        // least DN25, the same floor CheckNozzlePipe applies.
        double need = 1000 * std::sqrt(v.q * 0.001 * 1.273239545 / settings_.velocity);
        double calc = 0;
        catalogue_.SizeForDiameter(need, v.dn, calc);
        if (v.dn < 25) v.dn = 25;
    }
    if (!catalogue_.CalcDiameterOf(v.dn, v.d)) {
        Fail(NoSuchSizeMessage(catalogue_.MaterialName(), s.row, v.dn));
        return 0;
    }

    // Blank fittings: a segment with no upstream gets one elbow. Any other segment gets a tee plus
    // the reducer from its upstream DN, and one more elbow when it rises or falls without being
    // fully vertical. For example, DN50 after DN40 gives 3.1 + 0.3, then + 1.5 when sloped, so
    // 4.9.
    if (v.fittingsBlank) {
        if (s.upstream == kNoSegment) {
            v.fittings = ElbowLength(v.dn);
        } else {
            v.fittings = TeeLength(v.dn) + ReducerLength(v.dn, nodes[static_cast<size_t>(s.upstream)].v.dn);
            if (v.h != 0 && std::fabs(v.h) != v.length) v.fittings += ElbowLength(v.dn);
        }
    }
    v.calcLength = v.length + v.fittings;
    // 1273.2396 is 4000/π. For example, q = 2 and d = 36 give 2/36·35.37 ≈ 1.965.
    v.v = v.d > 0 ? v.q / v.d * (1273.2396 / v.d) : 0;
    v.i = catalogue_.HeadLossClassic(v.q, v.v, v.d) * 0.01;
    v.loss = v.i * v.calcLength;
    // Only the part of the length not taken up by the height difference gets the slope rise. The
    // height and the rise enter the back pressure scaled by 0.01.
    v.rise = (v.length - std::fabs(v.h)) * settings_.slope;
    v.back = v.front + v.loss + 0.01 * (v.h + v.rise);
    // Each nozzle discharges more at the higher pressure that the losses
    // before it build up, so a long chain of extreme (yet each sensible)
    // inputs can grow beyond any number; that is refused, never listed.
    for (double x : {v.q, v.intensity, v.v, v.loss, v.back}) {
        if (!std::isfinite(x)) {
            Fail(ResultOutOfRangeMessage(s.row));
            return 0;
        }
    }
    return v.back;
}

// The network is local to this call, so nodes_ is cleared straight after Accumulate and never
// points at freed nodes. The kind's own first error takes precedence over the network's.
bool NozzleKind::Run(const RowList& stored, const std::function<void(const Node&, SegmentRow&)>& format,
                     RowList& out, std::string& error) {
    error_.clear();
    SegmentNetwork<NozzleKind> net(*this);
    if (!net.Build(stored)) {
        error = net.Error();
        return false;
    }
    nodes_ = &net.Nodes();
    net.Accumulate();
    nodes_ = nullptr;
    if (!error_.empty() || !net.Error().empty()) {
        error = !error_.empty() ? error_ : net.Error();
        return false;
    }
    out = net.ResultRows(net.ListChains(), format, std::move(out));
    return true;
}

}  // namespace vexal
