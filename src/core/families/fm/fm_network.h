#pragma once
// The heptafluoropropane pipe network: nozzle pressures raised step by step,
// branches balanced at every junction, pipes sized by their unit drop.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "families/gas_network.h"
#include "network/segment_network.h"

namespace vexal {

class CPipeCatalogue;

namespace fm {

inline constexpr double kNozzleStartPressure = 0.5;  // MPa
inline constexpr double kSizingStep = 0.001;         // MPa per pass while pipes are sized
inline constexpr double kFinalStep = 0.00005;        // MPa per pass afterwards
inline constexpr double kBalance = 0.0005;           // MPa: branches meeting at a node
inline constexpr double kLiquidDensity = 1407;       // kg/m³

// Nozzle specific discharge q (kg/(s·cm²)) at pressure p (MPa) for the rated
// pressure index (0 = 2.5 MPa, 1 = 4.2 MPa); false outside the table.
bool SpecificDischarge(int press, double p, double& q);
// The table's highest pressure, MPa.
double HighestNozzlePressure(int press);
// Unit pressure drop (MPa/m) at flow Q (kg/s) in a pipe of calc inner d (mm):
// 575000·Q² over UnitDropDenominator(d) = (2·lg(d/0.12) + 1.74)²·d⁵.
double UnitDrop(double q, double d);
double UnitDropDenominator(double d);
// The same with the denominator of the size already worked out.
inline double UnitDropOver(double q, double denominator) { return 575000 * q * q / denominator; }
// Absolute storage pressure P0 (MPa) of the rated pressure index.
double StoragePressure(int press);

// One segment's state through the passes and its results.
struct Values {
    double front = 0;     // MPa at the nozzle-side node
    double back = 0;      // MPa at the cylinder-side node
    double flow = 0;      // Q, kg/s
    double den = 0;       // UnitDropDenominator(d)
    double unitDrop = 0;  // MPa/m
    double drop = 0;      // MPa
    double calcLength = 0;  // m, with the fittings
    double head = 0;      // MPa: the liquid head over the height difference
    double nozzleP = 0;   // MPa, nozzles only
    double q = 0;         // specific discharge, kg/(s·cm²), nozzles only
    size_t qAt = 0;       // the discharge table's interval of nozzleP
    bool started = false;  // the nozzle has been computed before
    // How the size is known: not yet (or to be taken again from the entered
    // DN), entered, or chosen by the unit drop.
    enum Sizing : unsigned char { kUnsized, kEntered, kChosen };
    Sizing sizing = kUnsized;
    bool largest = false;  // a chosen size: the material's largest
    int dn = 0;            // the size used (entered or chosen)
    size_t sizeAt = 0;     // a chosen size: its place among the material's sizes
    double sizedAt = 0;    // a chosen size: the flow it was last checked for
    double d = 0;         // calc inner diameter, mm
    double fittings = 0;  // m
    double volume = 0;    // m³
    GasPipe pipe;
};

class Network {
public:
    using Node = SegmentNode<GasPipe>;

    // `catalogue` has the material selected; `press` is the rated pressure index.
    Network(const CPipeCatalogue& catalogue, int press, const std::string& material);

    // Builds and checks the tree; false with `error` set.
    bool Build(const RowList& rows, std::string& error);

    // Computes the whole tree once: every nozzle starts at 0.5 MPa and rises
    // by `step` each later time it is computed. False with `error` set (an
    // orifice area in the wrong place, a nozzle pressure beyond the table,
    // or, with `error` left empty, a balance that does not settle).
    bool Pass(double step, std::string& error);

    double EndPressure() const;  // root's cylinder-side pressure, MPa
    double PipeVolume() const;   // m³ over the whole tree
    // From now on every size chosen counts as entered.
    void KeepChosenSizes();

    const std::vector<Node>& Nodes() const { return net_.Nodes(); }
    // The state of segment k (as Nodes() numbers them).
    const Values& Segment(size_t k) const { return values_[at_[k]]; }
    RowList ResultRows() const;

private:
    // How a segment's computation reaches the segments feeding it; all by
    // their places in walk order.
    struct Link {
        int upstream = kNoSegment;
        int branch1 = kNoSegment;
        int branch2 = kNoSegment;
        // The first segment at or below this one along upstream sides that
        // is a nozzle or takes a branch; the plain pipes on the way there
        // (`low` not counted) are computed in a row after it.
        int low = kNoSegment;
        int plain = 0;
        // The first segment from this one down to `low` whose orifice area
        // is in the wrong place (kNoSegment if none), and the segment
        // computations begun up to and including it.
        int misplaced = kNoSegment;
        int misplacedAt = 0;
    };
    // A segment taking branches while its balancing goes on: its stage, the
    // segment above it computed with it, the pressures met so far.
    struct Frame {
        int seg;
        int top;
        int stage;
        double d = 0, e = 0, l = 0;
    };
    enum class Called { Failed, Computed, Pushed };

    bool ComputeNozzle(int seg, double step, std::string& error);
    void ComputePipe(Values& v) const;
    // The unit drop of `v`, taking the size first where it is not known
    // for the flow.
    double SizePipe(Values& v) const;
    // Computes `low` (its front pressure and flow set) and then the plain
    // pipes above it up to `top`.
    void ComputeRun(int low, int top);
    std::string MisplacedAreaMessage(int i) const;
    const Node& NodeAt(int i) const { return net_.Nodes()[static_cast<size_t>(order_[static_cast<size_t>(i)])]; }

    const CPipeCatalogue& catalogue_;
    int press_;
    GasRowKind kind_;
    SegmentNetwork<GasRowKind> net_;
    std::vector<GasSize> sizes_;  // with UnitDropDenominator of each
    // The discharge table of the rated pressure.
    std::span<const double> dischargeP_, dischargeQ_;
    // Segments in walk order, each before those feeding it; the state and
    // links are kept in that order.
    std::vector<int> order_;
    std::vector<size_t> at_;      // each segment's place in order_
    std::vector<Values> values_;
    std::vector<Link> links_;
    std::vector<Frame> frames_;   // the stack of Pass: as deep as the segments taking branches
    mutable double volume_ = 0;   // PipeVolume() once summed
    mutable bool volumeKnown_ = false;  // no size has changed since
};

}  // namespace fm
}  // namespace vexal
