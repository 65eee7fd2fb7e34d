#pragma once
// The carbon dioxide pipe network: a flow pass from the nozzles' assumed
// pressures and a pressure pass by the Y–Z method from the cylinders, run in
// turn by the calculation until the total flow settles.
#include <cstddef>
#include <string>
#include <vector>

#include "families/gas_network.h"
#include "network/segment_network.h"

namespace vexal {

class CPipeCatalogue;

namespace co2 {

inline constexpr double kStartPressure = 5.17;   // MPa at the cylinder end
inline constexpr double kLowestPressure = 1.4;   // MPa, the tables' lower end
inline constexpr double kHighestY = 1340.8;      // Y at 1.4 MPa

// Property tables, false outside 1.4 .. 5.17 MPa (or 0 .. 1340.8 for Y).
bool YAndZ(double p, double& y, double& z);
bool PressureForY(double y, double& p, double& z);
// Nozzle specific discharge, kg/(min·mm²).
bool SpecificDischarge(double p, double& q);
// Height correction gradient, MPa per m, by mean pressure.
bool HeightGradient(double p, double& g);

// One segment's state through the passes and its results.
struct Values {
    double flow = 0;    // Q, kg/min
    double front = 0, back = 0;    // MPa
    double frontY = 0, backY = 0;
    double frontZ = 0, backZ = 0;
    double yAtFront = 0;  // the table's Y at `front`: the next segment's backY
    double calcLength = 0;
    double yDen = 0;    // FrictionDenominator(d)
    double d4 = 0;      // d⁴
    double q = 0;       // specific discharge, nozzles only
    // Where the last values looked up lie in the tables: Y for pressure,
    // pressure for Y, the height gradient, and the nozzle discharge at the
    // assumed and at the reached pressure.
    size_t pAt = 0, yAt = 0, gAt = 0, qAt = 0, reachedAt = 0;
    bool sized = false;  // dn, d and calcLength are worked out
    bool nozzle = false;  // the segment starts at a nozzle
    int dn = 0;         // entered, or chosen by the first pressure pass
    double d = 0;       // calc inner diameter, mm
    GasPipe pipe;
};

class Network {
public:
    using Node = SegmentNode<GasPipe>;

    // `catalogue` has the material selected.
    Network(const CPipeCatalogue& catalogue, const std::string& material);

    bool Build(const RowList& rows, std::string& error);

    // Every nozzle discharges at its assumed pressure (1.4 MPa at first);
    // flows are summed towards the cylinders. False with `error` set.
    bool FlowPass(std::string& error);
    // From `kStartPressure` at the root through every branch; each nozzle's
    // assumed pressure moves by `step` towards the pressure at which its
    // discharge matches its flow. False with `error` set; with `error` empty
    // when a Y iteration did not settle.
    bool PressurePass(double step, std::string& error);

    double RootFlow() const;
    const std::vector<Node>& Nodes() const { return net_.Nodes(); }
    // The state of segment k (as Nodes() numbers them).
    const Values& Segment(size_t k) const { return values_[at_[k]]; }
    RowList ResultRows() const;

private:
    // A segment's neighbours by their places in walk order.
    struct Link {
        int parent = kNoSegment;  // the segment this one feeds
        int upstream = kNoSegment;
        int branch1 = kNoSegment;
        int branch2 = kNoSegment;
    };

    // Segment at walk place `i` from `ps` (MPa), where the table gives `ys`, `zs`.
    bool PressureOf(size_t i, Values& v, double ps, double ys, double zs, double step, std::string& error);
    const Node& NodeAt(size_t i) const { return net_.Nodes()[static_cast<size_t>(order_[i])]; }

    const CPipeCatalogue& catalogue_;
    GasRowKind kind_;
    SegmentNetwork<GasRowKind> net_;
    std::vector<GasSize> sizes_;  // with FrictionDenominator of each
    double startY_ = 0, startZ_ = 0;  // the tables at kStartPressure
    // Segments in walk order, each before those feeding it; the state and
    // links are kept in that order, so a pass reads them front to back.
    std::vector<int> order_;
    std::vector<size_t> at_;  // each segment's place in order_
    std::vector<Values> values_;
    std::vector<Link> links_;
    std::vector<int> nozzles_;  // the places of the nozzles, in walk order
    std::vector<int> levels_;   // the places after the root, level by level
    // Backwards in walk order, each segment that sums the flows feeding it:
    // its place (as `parent`) and theirs.
    std::vector<Link> sums_;
    // The first place whose orifice area is in the wrong place, or one past the end.
    int misplaced_ = 0;
};

}  // namespace co2
}  // namespace vexal
