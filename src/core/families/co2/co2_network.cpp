#include "families/co2/co2_network.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "refdata/pipe_catalogue.h"
#include "text/text.h"

namespace vexal::co2 {
namespace {

// Y and Z by pressure, in ascending pressure.
constexpr std::array<double, 18> kP{1.4,  1.75, 2.0, 2.25, 2.5, 2.75, 3.0,  3.25, 3.5,
                                    3.75, 4.0,  4.25, 4.5, 4.75, 5.0, 5.05, 5.1,  5.17};
constexpr std::array<double, 18> kY{1340.8, 1318.7, 1285.5, 1250.2, 1219.3, 1150.7, 1082.3, 1005, 927.7,
                                    828.3,  725.6,  612.9,  461.6,  303.7,  132.5,  97.2,   55.4, 0};
constexpr std::array<double, 18> kZ{2.59, 2.14, 1.84, 1.62, 1.43, 1.24, 1.086, 0.95,   0.83,
                                    0.7,  0.57, 0.427, 0.33, 0.21, 0.0825, 0.06, 0.0035, 0};
// The same table by ascending Y for the inverse.
constexpr std::array<double, 18> kYUp{0,     55.4,  97.2,  132.5, 303.7,  461.6,  612.9,  725.6,  828.3,
                                      927.7, 1005,  1082.3, 1150.7, 1219.3, 1250.2, 1285.5, 1318.7, 1340.8};
constexpr std::array<double, 18> kPDown{5.17, 5.1, 5.05, 5.0, 4.75, 4.5, 4.25, 4.0, 3.75,
                                        3.5,  3.25, 3.0, 2.75, 2.5, 2.25, 2.0, 1.75, 1.4};
constexpr std::array<double, 18> kZDown{0,    0.0035, 0.06, 0.0825, 0.21, 0.33, 0.427, 0.57, 0.7,
                                        0.83, 0.95,   1.086, 1.24,  1.43, 1.62, 1.84,  2.14, 2.59};

constexpr std::array<double, 21> kNozzleP{1.4,  1.72, 2.07, 2.24, 2.41, 2.59, 2.76, 2.93, 3.1,  3.28, 3.45,
                                          3.62, 3.79, 3.96, 4.14, 4.31, 4.48, 4.65, 4.83, 5.0,  5.17};
constexpr std::array<double, 21> kNozzleQ{0.4833, 0.5484, 0.689, 0.7593, 0.8296, 0.907, 0.9843,
                                          1.062,  1.139,  1.223, 1.308,  1.396,  1.487, 1.589,
                                          1.705,  1.839,  1.993, 2.172,  2.401,  2.703, 3.255};

constexpr std::array<double, 12> kGradientP{1.4, 1.72, 2.09, 2.41, 2.76, 3.1, 3.45, 3.79, 4.14, 4.48, 4.83, 5.17};
constexpr std::array<double, 12> kGradient{0.001,  0.0012, 0.0016, 0.0019, 0.0024, 0.0028,
                                           0.0036, 0.004,  0.0049, 0.0058, 0.0068, 0.008};

constexpr std::array<GasFittings, 11> kFittings{{
    {15, 0.52, 0.3, 1.04},
    {20, 0.67, 0.43, 1.37},
    {25, 0.85, 0.55, 1.74},
    {32, 1.13, 0.7, 2.29},
    {40, 1.31, 0.82, 2.65},
    {50, 1.68, 1.07, 3.42},
    {70, 2.01, 1.25, 4.09},
    {80, 2.5, 1.56, 5.06},
    {100, 1.65, 1.34, 4.09},
    {125, 2.04, 1.68, 5.12},
    {150, 2.47, 2.01, 6.16},
}};

// The tables as the passes look them up.
constexpr GasTable<18> kZAtP(kP, kZ);
constexpr GasTable<18> kYAtP(kP, kY);
constexpr GasTable<18> kPAtY(kYUp, kPDown);
constexpr GasTable<21> kDischargeAtP(kNozzleP, kNozzleQ);
constexpr GasTable<12> kGradientAtP(kGradientP, kGradient);

// A pipe is sized to the first size that loses less than this, MPa/m.
constexpr double kSizingDrop = 0.002;
// Repetitions of the Y estimate of one segment before it counts as not settling.
constexpr int kMaxYRepetitions = 1000;

// Q²·L / (0.00008725·D^5.25): the friction term of Y, with the denominator
// worked out once per size.
double FrictionDenominator(double d) { return 0.00008725 * std::pow(d, 5.25); }
double FrictionY(double flow, double length, double den) { return flow * flow * length / den; }

std::string BelowLowestMessage(const SegmentNode<GasPipe>& s) {
    return Format("第 %d 行:前编号 %s - 后编号 %s 压力已经小于 1.40MPa !", s.row, s.front.c_str(), s.back.c_str());
}

// A pressure the tables do not cover: below 1.4 MPa is the limit the method
// names; above 5.17 MPa (a nozzle far below the cylinders) the tables end.
std::string OutOfTableMessage(const SegmentNode<GasPipe>& s, double p) {
    if (p < kLowestPressure) return BelowLowestMessage(s);
    return Format("第 %d 行:前编号 %s - 后编号 %s 压力= %0.3f (MPa) 超出 1.40 - 5.17 (MPa) 的物性表范围!", s.row,
                  s.front.c_str(), s.back.c_str(), p);
}

}  // namespace

bool YAndZ(double p, double& y, double& z) { return Interpolate(kP, kY, kZ, p, y, z); }

bool PressureForY(double y, double& p, double& z) {
    return Interpolate(kYUp, kPDown, kZDown, y, p, z);
}

bool SpecificDischarge(double p, double& q) { return Interpolate(kNozzleP, kNozzleQ, p, q); }

bool HeightGradient(double p, double& g) { return Interpolate(kGradientP, kGradient, p, g); }

Network::Network(const CPipeCatalogue& catalogue, const std::string& material)
    : catalogue_(catalogue), kind_{catalogue, material}, net_(kind_), sizes_(GasSizes(catalogue, FrictionDenominator)) {
    YAndZ(kStartPressure, startY_, startZ_);
}

bool Network::Build(const RowList& rows, std::string& error) {
    order_.clear();
    at_.clear();
    values_.clear();
    links_.clear();
    if (!net_.Build(rows)) {
        error = net_.Error();
        return false;
    }
    const std::vector<Node>& nodes = net_.Nodes();
    for (const Node& s : nodes) {
        error = CheckNozzleEnd(s);
        if (!error.empty()) return false;
    }
    GasWalkOrder(nodes, net_.Root(), order_, at_);
    values_.resize(order_.size());
    links_.resize(order_.size());
    auto place = [this](int k) { return k == kNoSegment ? kNoSegment : static_cast<int>(at_[static_cast<size_t>(k)]); };
    for (size_t i = 0; i < order_.size(); ++i) {
        const Node& s = nodes[static_cast<size_t>(order_[i])];
        values_[i].pipe = s.v;
        values_[i].dn = s.v.dn;
        Link& l = links_[i];
        l.upstream = place(s.upstream);
        l.branch1 = place(s.branch1);
        l.branch2 = place(s.branch2);
        for (int in : {l.upstream, l.branch1, l.branch2})
            if (in != kNoSegment) links_[static_cast<size_t>(in)].parent = static_cast<int>(i);
    }
    nozzles_.clear();
    misplaced_ = static_cast<int>(values_.size());
    for (size_t i = values_.size(); i-- > 0;) {
        const bool nozzle = links_[i].upstream == kNoSegment;
        if (nozzle ? values_[i].pipe.area == 0 : values_[i].pipe.area != 0) misplaced_ = static_cast<int>(i);
    }
    // The segments after the root by their depth below it, in walk order
    // within a depth.
    std::vector<int> depth(values_.size(), 0);
    size_t deepest = 0;
    for (size_t i = 1; i < values_.size(); ++i) {
        depth[i] = depth[static_cast<size_t>(links_[i].parent)] + 1;
        deepest = std::max(deepest, static_cast<size_t>(depth[i]));
    }
    std::vector<int> starts(deepest + 2, 0);
    for (size_t i = 1; i < values_.size(); ++i) ++starts[static_cast<size_t>(depth[i]) + 1];
    for (size_t d = 1; d < starts.size(); ++d) starts[d] += starts[d - 1];
    levels_.assign(values_.size() - 1, 0);
    for (size_t i = 1; i < values_.size(); ++i)
        levels_[static_cast<size_t>(starts[static_cast<size_t>(depth[i])]++)] = static_cast<int>(i);
    sums_.clear();
    for (size_t i = 0; i < values_.size(); ++i) {
        const Link& l = links_[i];
        values_[i].nozzle = l.upstream == kNoSegment;
        if (values_[i].nozzle) nozzles_.push_back(static_cast<int>(i));
    }
    for (size_t i = values_.size(); i-- > 0;) {
        const Link& l = links_[i];
        if (l.upstream != kNoSegment) sums_.push_back({static_cast<int>(i), l.upstream, l.branch1, l.branch2});
    }
    return true;
}

bool Network::FlowPass(std::string& error) {
    // In walk order: a nozzle's pressure beyond the table or an orifice area
    // in the wrong place, whichever comes first.
    auto misplaced = [&] {
        const size_t i = static_cast<size_t>(misplaced_);
        if (links_[i].upstream == kNoSegment)
            error = Format("第 %d 行: 作为系统起点，孔口面积不能为 0 (mm2) !", NodeAt(i).row);
        else
            error = Format("第 %d 行: 不是系统起点，孔口面积不能有值，该数值应为空或零 !", NodeAt(i).row);
        return false;
    };
    for (int i : nozzles_) {
        if (misplaced_ <= i) return misplaced();
        Values& v = values_[static_cast<size_t>(i)];
        if (v.front == 0) v.front = kLowestPressure;
        // The stored q stays the one at the pressure the last pressure pass
        // reached; the flow is taken at the nudged assumed pressure.
        if (!kDischargeAtP.Find(v.front, v.qAt)) {
            error = OutOfTableMessage(NodeAt(static_cast<size_t>(i)), v.front);
            return false;
        }
        v.flow = kDischargeAtP.At(v.qAt, v.front) * v.pipe.area;
    }
    if (misplaced_ < static_cast<int>(values_.size())) return misplaced();
    // Every segment comes before those feeding it, so backwards each sum is
    // complete before it is used.
    Values* const values = values_.data();
    for (const Link& l : sums_) {
        double flow = 0;
        flow += values[l.upstream].flow;
        if (l.branch1 != kNoSegment) flow += values[l.branch1].flow;
        if (l.branch2 != kNoSegment) flow += values[l.branch2].flow;
        values[l.parent].flow = flow;
    }
    return true;
}

// Inlined where the pressure pass calls it, once a segment and pass.
[[gnu::always_inline]] inline bool Network::PressureOf(size_t i, Values& v, double ps, double ys, double zs,
                                                      double step, std::string& error) {
    const double q2 = v.flow * v.flow;
    if (!v.sized) {
        // Sized once, on the entered length; later passes keep the size.
        if (v.dn == 0) {
            for (const GasSize& size : sizes_) {
                v.dn = size.dn;
                v.d = size.d;
                const double y = FrictionY(v.flow, v.pipe.length, size.constant) + ys;
                double p = 0, z = 0;
                if (y <= kHighestY && PressureForY(y, p, z) && (ps - p) / v.pipe.length < kSizingDrop) break;
            }
        } else {
            catalogue_.CalcDiameterOf(v.dn, v.d);
        }
        v.yDen = FrictionDenominator(v.d);
        v.d4 = std::pow(v.d, 4);
        const double fittings = v.pipe.fittingsBlank ? FittingsLength(kFittings, v.dn, v.pipe) : v.pipe.fittings;
        v.calcLength = v.pipe.length + fittings;
        v.sized = true;
    }
    v.back = ps;
    v.backY = ys;
    v.backZ = zs;
    const double friction = FrictionY(v.flow, v.calcLength, v.yDen) + ys;
    double ye = friction;
    if (!(ye <= kHighestY)) {
        error = BelowLowestMessage(NodeAt(i));
        return false;
    }
    const double begun = v.front;
    double pe = 0;
    for (int k = 0;; ++k) {
        if (k == kMaxYRepetitions) {
            error.clear();
            return false;
        }
        // Pressure for Y, then the height correction at the mean pressure
        // (its table's range is checked on level pipes too), then Z there.
        if (!kPAtY.Find(ye, v.yAt)) {
            error = BelowLowestMessage(NodeAt(i));
            return false;
        }
        pe = kPAtY.At(v.yAt, ye);
        const double mean = (ps + pe) / 2;
        if (v.pipe.h != 0) {
            if (!kGradientAtP.Find(mean, v.gAt)) {
                error = OutOfTableMessage(NodeAt(i), mean);
                return false;
            }
            pe -= kGradientAtP.At(v.gAt, mean) * v.pipe.h;
        } else if (!(mean >= kGradientP.front() && mean <= kGradientP.back())) {
            error = OutOfTableMessage(NodeAt(i), mean);
            return false;
        }
        if (!kZAtP.Find(pe, v.pAt)) {
            error = OutOfTableMessage(NodeAt(i), pe);
            return false;
        }
        const double ze = kZAtP.At(v.pAt, pe);
        const double ynew = (ze - zs) * q2 * 495.01433 / v.d4 + friction;
        v.frontY = ynew;
        v.frontZ = ze;
        if (!(ynew <= kHighestY)) {
            error = BelowLowestMessage(NodeAt(i));
            return false;
        }
        const bool settled = std::fabs(ynew - ye) < 0.000001 * ye || ynew == ye;
        ye = ynew;
        if (settled) break;
    }
    v.front = pe;
    if (!v.nozzle) {
        v.yAtFront = kYAtP.At(v.pAt, pe);
        return true;
    }
    if (!kDischargeAtP.Find(pe, v.reachedAt)) {
        error = OutOfTableMessage(NodeAt(i), pe);
        return false;
    }
    v.q = kDischargeAtP.At(v.reachedAt, pe);
    // The nozzle's assumed pressure moves towards the one at which its
    // discharge matches the flow assumed for it.
    const double discharge = v.q * v.pipe.area;
    if (std::fabs(discharge - v.flow) >= 0.000001) v.front = discharge > v.flow ? begun + step : begun - step;
    return true;
}

bool Network::PressurePass(double step, std::string& error) {
    if (values_.empty()) return true;
    Values* const values = values_.data();
    const Link* const links = links_.data();
    if (!PressureOf(0, values[0], kStartPressure, startY_, startZ_, step, error)) return false;  // the root
    // Level by level, every segment after the one it hands its pressure to,
    // whose Y and Z there are those it starts from. Segments of one level
    // do not wait for each other's results, so the processor overlaps them.
    // A failure is the one the walk order meets first: once one is met,
    // only segments before it in walk order go on (none of them feeds it).
    int failed = static_cast<int>(values_.size());
    for (int i : levels_) {
        if (i >= failed) continue;
        const Values& p = values[links[i].parent];
        if (!PressureOf(static_cast<size_t>(i), values[i], p.front, p.yAtFront, p.frontZ, step, error)) failed = i;
    }
    return failed == static_cast<int>(values_.size());
}

double Network::RootFlow() const { return values_.empty() ? 0 : values_[0].flow; }

RowList Network::ResultRows() const {
    const Node* first = net_.Nodes().data();
    return net_.ResultRows(net_.ListChains(), [&](const Node& node, SegmentRow& r) {
        const Values& v = Segment(static_cast<size_t>(&node - first));
        r.cells.Set(3, Format("%0.2f", v.flow));
        if (v.q != 0) r.cells.Set(4, Format("%0.2f", v.q));
        if (v.pipe.area != 0) r.cells.Set(5, Format("%0.2f", v.pipe.area));
        r.cells.Set(6, Format("%0.2f", v.pipe.length));
        r.cells.Set(7, Format("%0.2f", v.calcLength));
        r.cells.Set(8, Format("%d", v.dn));
        if (v.pipe.h != 0) r.cells.Set(9, Format("%0.2f", v.pipe.h));
        r.cells.Set(10, Format("%0.3f", v.front));
        r.cells.Set(11, Format("%0.3f", v.back));
        r.cells.Set(12, Format("%0.3f", v.frontY));
        r.cells.Set(13, Format("%0.3f", v.backY));
        r.cells.Set(14, Format("%0.3f", v.frontZ));
        r.cells.Set(15, Format("%0.3f", v.backZ));
    });
}

}  // namespace vexal::co2
