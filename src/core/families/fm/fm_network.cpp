#include "families/fm/fm_network.h"

#include <array>
#include <cmath>
#include <span>

#include "refdata/pipe_catalogue.h"
#include "text/text.h"

namespace vexal::fm {
namespace {

constexpr std::array<double, 13> kNozzleP{0.5, 0.75, 1.0,  1.25, 1.5,  1.75, 2.0,
                                          2.25, 2.5, 2.75, 3.0, 3.25, 3.5};
constexpr std::array<double, 8> kDischarge25{1.17, 1.63, 2.06, 2.5, 3.0, 3.57, 4.12, 4.66};
constexpr std::array<double, 13> kDischarge42{1.05, 1.35, 1.7,  2.06, 2.42, 2.81, 3.23,
                                              3.66, 4.1,  4.57, 5.07, 5.59, 6.21};

constexpr std::array<GasFittings, 11> kFittings{{
    {15, 0.8, 0.5, 1.3},
    {20, 1.5, 0.5, 1.7},
    {25, 1.8, 0.6, 2.0},
    {32, 2.2, 0.7, 2.5},
    {40, 2.8, 0.9, 3.2},
    {50, 3.5, 1.1, 4.0},
    {70, 4.5, 1.4, 5.0},
    {80, 5.2, 1.7, 5.8},
    {100, 6.4, 2.1, 7.3},
    {125, 8.0, 2.6, 9.0},
    {150, 10.0, 3.5, 12.0},
}};

// Pipes are sized to the first catalogue size below this unit drop, MPa/m.
constexpr double kSizingDrop = 0.01;
// Liquid head per metre, MPa/m (ρ·g with ρ the liquid density): a nozzle-side
// node that lies higher needs that much more pressure at the other end.
constexpr double kHeadPerMetre = kLiquidDensity * 9.81 * 1e-6;
// Steps of the segment computations allowed in one pass before it counts as
// not settling (a nozzle takes two steps, a plain pipe three, a pipe taking
// branches one for each stage of its balancing); nozzle pressures rise with
// every computation, so the table's end is normally met long before.
constexpr long kMaxComputations = 50'000'000;

// A pass that ran out of steps; the caller names the system.
bool NotSettled(std::string& error) {
    error.clear();
    return false;
}

}  // namespace

bool SpecificDischarge(int press, double p, double& q) {
    if (press == 0) return Interpolate(std::span(kNozzleP).first(kDischarge25.size()), kDischarge25, p, q);
    return Interpolate(kNozzleP, kDischarge42, p, q);
}

double HighestNozzlePressure(int press) { return press == 0 ? kNozzleP[kDischarge25.size() - 1] : kNozzleP.back(); }

double UnitDropDenominator(double d) {
    const double a = 2 * std::log10(8.333333333333334 * d) + 1.74;
    return a * a * std::pow(d, 5);
}

double UnitDrop(double q, double d) { return UnitDropOver(q, UnitDropDenominator(d)); }

double StoragePressure(int press) { return press == 0 ? 2.601 : 4.301; }

Network::Network(const CPipeCatalogue& catalogue, int press, const std::string& material)
    : catalogue_(catalogue),
      press_(press),
      kind_{catalogue, material},
      net_(kind_),
      sizes_(GasSizes(catalogue, UnitDropDenominator)),
      dischargeP_(press == 0 ? std::span<const double>(kNozzleP).first(kDischarge25.size())
                             : std::span<const double>(kNozzleP)),
      dischargeQ_(press == 0 ? std::span<const double>(kDischarge25) : std::span<const double>(kDischarge42)) {}

bool Network::Build(const RowList& rows, std::string& error) {
    values_.clear();
    links_.clear();
    volumeKnown_ = false;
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
        Values& v = values_[i];
        v.pipe = s.v;
        v.dn = s.v.dn;
        v.head = kHeadPerMetre * s.v.h;
        Link& l = links_[i];
        l.upstream = place(s.upstream);
        l.branch1 = place(s.branch1);
        l.branch2 = place(s.branch2);
    }
    size_t junctions = 0;
    // Backwards each segment's runs below are known before it.
    for (int i = static_cast<int>(order_.size()) - 1; i >= 0; --i) {
        Link& l = links_[static_cast<size_t>(i)];
        const bool nozzle = l.upstream == kNoSegment;
        const double area = values_[static_cast<size_t>(i)].pipe.area;
        const bool misplaced = nozzle ? area == 0 : area != 0;
        if (nozzle || l.branch1 != kNoSegment) {
            junctions += nozzle ? 0 : 1;
            l.low = i;
            l.plain = 0;
            l.misplaced = misplaced ? i : kNoSegment;
            l.misplacedAt = 1;
        } else {
            const Link& up = links_[static_cast<size_t>(l.upstream)];
            l.low = up.low;
            l.plain = up.plain + 1;
            l.misplaced = misplaced ? i : up.misplaced;
            l.misplacedAt = misplaced ? 1 : up.misplacedAt + 1;
        }
    }
    frames_.resize(junctions + 1);
    return true;
}

std::string Network::MisplacedAreaMessage(int i) const {
    const Node& s = NodeAt(i);
    if (s.upstream == kNoSegment) return Format("第 %d 行: 作为系统起点，孔口面积不能为 0 (mm2) !", s.row);
    return Format("第 %d 行: 不是系统起点，孔口面积不能有值，该数值应为空或零 !", s.row);
}

// The three below are inlined where a pass calls them, millions of times a
// calculation.
[[gnu::always_inline]] inline bool Network::ComputeNozzle(int seg, double step, std::string& error) {
    Values& v = values_[static_cast<size_t>(seg)];
    v.nozzleP = v.started ? v.nozzleP + step : kNozzleStartPressure;
    v.started = true;
    if (!FindIntervalNear(dischargeP_, v.nozzleP, v.qAt)) {
        error = Format("第 %d 行: 喷头压力= %0.4f (MPa) 超出喷射率表 0.50 - %0.2f (MPa) 的范围!",
                       NodeAt(seg).row, v.nozzleP, HighestNozzlePressure(press_));
        return false;
    }
    v.q = InterpolateAt(dischargeP_, dischargeQ_, v.qAt, v.nozzleP);
    v.flow = v.q * v.pipe.area * 0.01;
    v.front = v.nozzleP;
    return true;
}

double Network::SizePipe(Values& v) const {
    if (v.pipe.dn != 0) {
        v.dn = v.pipe.dn;
        catalogue_.CalcDiameterOf(v.dn, v.d);
        v.den = UnitDropDenominator(v.d);
        v.sizing = Values::kEntered;
    } else if (!sizes_.empty()) {
        // The first size whose unit drop is below the limit, or the largest.
        // A larger flow never takes a smaller size, so the search starts at
        // the size taken before unless the flow went down.
        size_t k = v.sizing == Values::kChosen && v.flow >= v.sizedAt ? v.sizeAt : 0;
        double unitDrop = 0;
        for (;; ++k) {
            unitDrop = UnitDropOver(v.flow, sizes_[k].constant);
            if (unitDrop < kSizingDrop || k + 1 == sizes_.size()) break;
        }
        v.sizedAt = v.flow;
        if (v.sizing == Values::kChosen && k == v.sizeAt) return unitDrop;
        const GasSize& size = sizes_[k];
        v.sizing = Values::kChosen;
        v.sizeAt = k;
        v.largest = k + 1 == sizes_.size();
        v.dn = size.dn;
        v.d = size.d;
        v.den = size.constant;
        v.fittings = v.pipe.fittingsBlank ? FittingsLength(kFittings, v.dn, v.pipe) : v.pipe.fittings;
        v.calcLength = v.pipe.length + v.fittings;
        v.volume = 0.785398163 * (v.d / 1000) * (v.d / 1000) * v.pipe.length;
        volumeKnown_ = false;
        return unitDrop;
    }
    // An entered size, or none to choose from (no diameter then, and no
    // length for the fittings).
    v.fittings = v.pipe.fittingsBlank ? FittingsLength(kFittings, v.dn, v.pipe) : v.pipe.fittings;
    v.calcLength = v.pipe.length + v.fittings;
    v.volume = 0.785398163 * (v.d / 1000) * (v.d / 1000) * v.pipe.length;
    volumeKnown_ = false;
    return UnitDropOver(v.flow, v.den);
}

[[gnu::always_inline]] inline void Network::ComputePipe(Values& v) const {
    double unitDrop = 0;
    if (v.sizing == Values::kEntered) {
        unitDrop = UnitDropOver(v.flow, v.den);
    } else if (v.sizing == Values::kChosen && v.flow >= v.sizedAt &&
               ((unitDrop = UnitDropOver(v.flow, v.den)) < kSizingDrop || v.largest)) {
        // The size taken before is still the first one below the limit.
        v.sizedAt = v.flow;
    } else {
        unitDrop = SizePipe(v);
    }
    v.unitDrop = unitDrop;
    v.drop = v.unitDrop * v.calcLength;
    v.back = v.front + v.drop + v.head;
}

[[gnu::always_inline]] inline void Network::ComputeRun(int low, int top) {
    // The run lies from `top` to `low` in walk order.
    Values* v = values_.data() + low;
    ComputePipe(*v);
    for (Values* const end = values_.data() + top; v != end;) {
        const Values& below = *v--;
        v->front = below.back;
        v->flow = below.flow;
        ComputePipe(*v);
    }
}

bool Network::Pass(double step, std::string& error) {
    if (values_.empty()) return true;
    // The balancing recomputes whole sub-trees again and again. A segment
    // taking branches walks the stages of its balancing in a frame of an
    // explicit stack, so a long network cannot overflow the call stack; a
    // run of plain pipes down to a nozzle needs no balancing and is computed
    // in one go. The steps are counted as if every segment had a frame.
    enum Stage {
        Start,
        GotUpstream,
        GotBranch1,
        RaiseBranch1,
        RaiseUpstreamFor1,
        HaveBranch1,
        GotBranch2,
        RaiseBranch2,
        RaiseUpstreamFor2,
        RaiseBranch1For2,
        Finish,
    };
    Frame* const stack = frames_.data();
    size_t depth = 0;
    const Link* const links = links_.data();
    Values* const values = values_.data();
    double ret = 0;  // the back pressure of the segment computed last
    long budget = kMaxComputations;
    // Computes `top` with everything feeding it, or pushes the frame of the
    // segment below it that takes branches.
    auto call = [&](int top) __attribute__((always_inline)) {
        const Link& t = links[top];
        if (t.misplaced != kNoSegment) {
            budget -= t.misplacedAt;
            if (budget < 0)
                error.clear();  // the caller names the system
            else
                error = MisplacedAreaMessage(t.misplaced);
            return Called::Failed;
        }
        const int low = t.low;
        if (links[low].branch1 != kNoSegment) {
            budget -= t.plain;
            stack[depth++] = {low, top, Start};
            return Called::Pushed;
        }
        budget -= t.plain + 1;
        if (budget < 0) {
            error.clear();
            return Called::Failed;
        }
        if (!ComputeNozzle(low, step, error)) return Called::Failed;
        budget -= 1 + 2L * t.plain;
        ComputeRun(low, top);
        ret = values[top].back;
        return Called::Computed;
    };
    if (call(0) == Called::Failed) return false;  // the root
    // A frame goes on at its stage when the frame pushed above it has
    // finished; a call computed at once leads straight to the next stage.
    // Each stage is one step.
    while (depth != 0) {
        Frame& f = stack[depth - 1];
        const Link& l = links[f.seg];
        Called called = Called::Computed;
        switch (f.stage) {
            case Start:
                if (--budget < 0) return NotSettled(error);
                f.stage = GotUpstream;
                if ((called = call(l.upstream)) != Called::Computed) break;
                [[fallthrough]];
            case GotUpstream:
                if (--budget < 0) return NotSettled(error);
                f.d = ret;
                f.stage = GotBranch1;
                if ((called = call(l.branch1)) != Called::Computed) break;
                [[fallthrough]];
            case GotBranch1:
                if (--budget < 0) return NotSettled(error);
                f.e = ret;
                // The lower side is raised until it meets the higher one.
                if (f.d > f.e) {
                    f.stage = RaiseBranch1;
                    if ((called = call(l.branch1)) != Called::Computed) break;
                    goto raiseBranch1;
                }
                f.stage = RaiseUpstreamFor1;
                if ((called = call(l.upstream)) != Called::Computed) break;
                goto raiseUpstreamFor1;
            case RaiseBranch1:
            raiseBranch1:
                if (--budget < 0) return NotSettled(error);
                if (f.d - ret >= kBalance) {
                    if ((called = call(l.branch1)) != Called::Computed) break;
                    goto raiseBranch1;
                }
                f.stage = HaveBranch1;
                goto haveBranch1;
            case RaiseUpstreamFor1:
            raiseUpstreamFor1:
                if (--budget < 0) return NotSettled(error);
                if (f.e - ret >= kBalance) {
                    if ((called = call(l.upstream)) != Called::Computed) break;
                    goto raiseUpstreamFor1;
                }
                f.d = f.e;
                f.stage = HaveBranch1;
                [[fallthrough]];
            case HaveBranch1:
            haveBranch1:
                if (--budget < 0) return NotSettled(error);
                if (l.branch2 == kNoSegment) {
                    f.stage = Finish;
                    goto finish;
                }
                f.stage = GotBranch2;
                if ((called = call(l.branch2)) != Called::Computed) break;
                [[fallthrough]];
            case GotBranch2:
                if (--budget < 0) return NotSettled(error);
                f.l = ret;
                if (f.d > f.l) {
                    f.stage = RaiseBranch2;
                    if ((called = call(l.branch2)) != Called::Computed) break;
                    goto raiseBranch2;
                }
                f.stage = RaiseUpstreamFor2;
                if ((called = call(l.upstream)) != Called::Computed) break;
                goto raiseUpstreamFor2;
            case RaiseBranch2:
            raiseBranch2:
                if (--budget < 0) return NotSettled(error);
                if (f.d - ret >= kBalance) {
                    if ((called = call(l.branch2)) != Called::Computed) break;
                    goto raiseBranch2;
                }
                f.stage = Finish;
                goto finish;
            case RaiseUpstreamFor2:
            raiseUpstreamFor2:
                if (--budget < 0) return NotSettled(error);
                if (f.l - ret >= kBalance) {
                    if ((called = call(l.upstream)) != Called::Computed) break;
                    goto raiseUpstreamFor2;
                }
                f.stage = RaiseBranch1For2;
                if ((called = call(l.branch1)) != Called::Computed) break;
                [[fallthrough]];
            case RaiseBranch1For2:
            raiseBranch1For2:
                if (--budget < 0) return NotSettled(error);
                if (f.l - ret >= kBalance) {
                    if ((called = call(l.branch1)) != Called::Computed) break;
                    goto raiseBranch1For2;
                }
                f.d = f.l;
                f.stage = Finish;
                [[fallthrough]];
            case Finish:
            finish: {
                if (--budget < 0) return NotSettled(error);
                Values& v = values[f.seg];
                v.front = f.d;
                v.flow = values[l.upstream].flow;
                v.flow += values[l.branch1].flow;
                if (l.branch2 != kNoSegment) v.flow += values[l.branch2].flow;
                ComputeRun(f.seg, f.top);
                budget -= 2L * links[f.top].plain;
                ret = values[f.top].back;
                --depth;
                break;
            }
        }
        if (called == Called::Failed) return false;
    }
    if (budget < 0) return NotSettled(error);
    return true;
}

double Network::EndPressure() const {
    return values_.empty() ? 0 : values_[0].back;
}

double Network::PipeVolume() const {
    // Summed again only after a size has changed, in segment order.
    if (!volumeKnown_) {
        volume_ = 0;
        for (size_t i : at_) volume_ += values_[i].volume;
        volumeKnown_ = true;
    }
    return volume_;
}

void Network::KeepChosenSizes() {
    for (Values& v : values_) {
        if (v.pipe.dn != 0) continue;
        // Its diameter is taken again as an entered size's is.
        v.pipe.dn = v.dn;
        v.sizing = Values::kUnsized;
    }
}

RowList Network::ResultRows() const {
    const Node* first = net_.Nodes().data();
    return net_.ResultRows(net_.ListChains(), [&](const Node& node, SegmentRow& r) {
        const Values& v = Segment(static_cast<size_t>(&node - first));
        r.cells.Set(3, Format("%0.2f", v.flow));
        if (v.pipe.area != 0) {
            r.cells.Set(4, Format("%0.2f", v.q));
            r.cells.Set(5, Format("%0.2f", v.pipe.area));
        }
        r.cells.Set(6, Format("%0.2f", v.pipe.length));
        r.cells.Set(7, Format("%0.2f", v.calcLength));
        r.cells.Set(8, Format("%d", v.dn));
        r.cells.Set(9, Format("%0.4f", v.volume));
        r.cells.Set(10, Format("%0.5f", v.unitDrop));
        r.cells.Set(11, Format("%0.4f", v.drop));
        if (v.pipe.h != 0) r.cells.Set(12, Format("%0.2f", v.pipe.h));
        r.cells.Set(13, Format("%0.3f", v.front));
        r.cells.Set(14, Format("%0.3f", v.back));
    });
}

}  // namespace vexal::fm
