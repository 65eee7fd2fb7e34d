#include "families/fm/fm_network.h"

#include <array>
#include <cmath>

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
// Segment computations allowed in one pass before it counts as not settling;
// nozzle pressures rise with every computation, so the table's end is
// normally met long before.
constexpr long kMaxComputations = 50'000'000;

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
      sizes_(GasSizes(catalogue, UnitDropDenominator)) {}

bool Network::Build(const RowList& rows, std::string& error) {
    if (!net_.Build(rows)) {
        error = net_.Error();
        return false;
    }
    for (const Node& s : net_.Nodes()) {
        error = CheckNozzleEnd(s);
        if (!error.empty()) return false;
    }
    return true;
}

bool Network::ComputeNozzle(Node& s, double step, std::string& error) {
    Values& v = s.v;
    if (v.pipe.area == 0) {
        error = Format("第 %d 行: 作为系统起点，孔口面积不能为 0 (mm2) !", s.row);
        return false;
    }
    v.nozzleP = v.passes == 0 ? kNozzleStartPressure : v.nozzleP + step;
    if (!SpecificDischarge(press_, v.nozzleP, v.q)) {
        error = Format("第 %d 行: 喷头压力= %0.4f (MPa) 超出喷射率表 0.50 - %0.2f (MPa) 的范围!", s.row,
                       v.nozzleP, HighestNozzlePressure(press_));
        return false;
    }
    v.flow = v.q * v.pipe.area * 0.01;
    v.front = v.nozzleP;
    return true;
}

void Network::ComputePipe(Node& s) {
    Values& v = s.v;
    ++v.passes;
    if (v.pipe.dn != 0) {
        if (!v.sizeFixed) {
            v.dn = v.pipe.dn;
            catalogue_.CalcDiameterOf(v.dn, v.d);
            v.den = UnitDropDenominator(v.d);
            v.sizeFixed = true;
        }
    } else {
        for (const GasSize& size : sizes_) {
            v.dn = size.dn;
            v.d = size.d;
            v.den = size.constant;
            if (UnitDropOver(v.flow, size.constant) < kSizingDrop) break;
        }
    }
    if (v.pipe.fittingsBlank)
        v.fittings = FittingsLength(kFittings, v.dn, v.pipe);
    else
        v.fittings = v.pipe.fittings;
    v.calcLength = v.pipe.length + v.fittings;
    v.unitDrop = UnitDropOver(v.flow, v.den);
    v.drop = v.unitDrop * v.calcLength;
    v.back = v.front + v.drop + kHeadPerMetre * v.pipe.h;
    v.volume = 0.785398163 * (v.d / 1000) * (v.d / 1000) * v.pipe.length;
}

bool Network::Pass(double step, std::string& error) {
    std::vector<Node>& nodes = net_.Nodes();
    if (net_.Root() == kNoSegment) return true;
    // The balancing recomputes whole sub-trees again and again; done with an
    // explicit stack so a long network cannot overflow the call stack. Each
    // frame walks the stages of one segment's computation.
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
    struct Frame {
        int seg;
        Stage stage = Start;
        double d = 0, e = 0, l = 0;
    };
    std::vector<Frame> stack{{net_.Root()}};
    double ret = 0;  // the back pressure of the segment computed last
    long budget = kMaxComputations;
    auto call = [&](int seg) {
        stack.push_back({seg});
    };
    while (!stack.empty()) {
        if (--budget < 0) {
            error.clear();  // the caller names the system
            return false;
        }
        Frame& f = stack.back();
        Node& s = nodes[static_cast<size_t>(f.seg)];
        switch (f.stage) {
            case Start:
                if (s.upstream == kNoSegment) {
                    if (!ComputeNozzle(s, step, error)) return false;
                    f.stage = Finish;
                } else {
                    if (s.v.pipe.area != 0) {
                        error = Format("第 %d 行: 不是系统起点，孔口面积不能有值，该数值应为空或零 !", s.row);
                        return false;
                    }
                    f.stage = GotUpstream;
                    call(s.upstream);
                }
                continue;
            case GotUpstream:
                f.d = ret;
                if (s.branch1 == kNoSegment) {
                    f.stage = Finish;
                } else {
                    f.stage = GotBranch1;
                    call(s.branch1);
                }
                continue;
            case GotBranch1:
                f.e = ret;
                // The lower side is raised until it meets the higher one.
                if (f.d > f.e) {
                    f.stage = RaiseBranch1;
                    call(s.branch1);
                } else {
                    f.stage = RaiseUpstreamFor1;
                    call(s.upstream);
                }
                continue;
            case RaiseBranch1:
                if (f.d - ret >= kBalance) {
                    call(s.branch1);
                } else {
                    f.stage = HaveBranch1;
                }
                continue;
            case RaiseUpstreamFor1:
                if (f.e - ret >= kBalance) {
                    call(s.upstream);
                } else {
                    f.d = f.e;
                    f.stage = HaveBranch1;
                }
                continue;
            case HaveBranch1:
                if (s.branch2 == kNoSegment) {
                    f.stage = Finish;
                } else {
                    f.stage = GotBranch2;
                    call(s.branch2);
                }
                continue;
            case GotBranch2:
                f.l = ret;
                if (f.d > f.l) {
                    f.stage = RaiseBranch2;
                    call(s.branch2);
                } else {
                    f.stage = RaiseUpstreamFor2;
                    call(s.upstream);
                }
                continue;
            case RaiseBranch2:
                if (f.d - ret >= kBalance) {
                    call(s.branch2);
                } else {
                    f.stage = Finish;
                }
                continue;
            case RaiseUpstreamFor2:
                if (f.l - ret >= kBalance) {
                    call(s.upstream);
                } else {
                    f.stage = RaiseBranch1For2;
                    call(s.branch1);
                }
                continue;
            case RaiseBranch1For2:
                if (f.l - ret >= kBalance) {
                    call(s.branch1);
                } else {
                    f.d = f.l;
                    f.stage = Finish;
                }
                continue;
            case Finish:
                if (s.upstream != kNoSegment) {
                    s.v.front = f.d;
                    s.v.flow = nodes[static_cast<size_t>(s.upstream)].v.flow;
                    for (int b : {s.branch1, s.branch2})
                        if (b != kNoSegment) s.v.flow += nodes[static_cast<size_t>(b)].v.flow;
                }
                ComputePipe(s);
                ret = s.v.back;
                stack.pop_back();
                continue;
        }
    }
    return true;
}

double Network::EndPressure() const {
    return net_.Root() == kNoSegment ? 0 : net_.Nodes()[static_cast<size_t>(net_.Root())].v.back;
}

double Network::PipeVolume() const {
    double total = 0;
    for (const Node& s : net_.Nodes()) total += s.v.volume;
    return total;
}

void Network::KeepChosenSizes() {
    for (Node& s : net_.Nodes())
        if (s.v.pipe.dn == 0) s.v.pipe.dn = s.v.dn;
}

RowList Network::ResultRows() const {
    return net_.ResultRows(net_.ListChains(), [](const Node& node, SegmentRow& r) {
        const Values& v = node.v;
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
