#pragma once
// The carbon dioxide pipe network: a flow pass from the nozzles' assumed
// pressures and a pressure pass by the Y–Z method from the cylinders, run in
// turn by the calculation until the total flow settles.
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

struct Values {
    GasPipe pipe;
    double q = 0;       // specific discharge, nozzles only
    double flow = 0;    // Q, kg/min
    int dn = 0;         // entered, or chosen by the first pressure pass
    double d = 0;       // calc inner diameter, mm
    double yDen = 0;    // FrictionDenominator(d)
    double d4 = 0;      // d⁴
    double calcLength = 0;
    double front = 0, back = 0;    // MPa
    double frontY = 0, backY = 0;
    double frontZ = 0, backZ = 0;
};

using RowKind = GasRowKind<Values>;

class Network {
public:
    using Node = SegmentNode<Values>;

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
    RowList ResultRows() const;

private:
    bool PressureOf(Node& s, double ps, double step, std::string& error);

    const CPipeCatalogue& catalogue_;
    RowKind kind_;
    SegmentNetwork<RowKind> net_;
    std::vector<GasSize> sizes_;  // with FrictionDenominator of each
    std::vector<int> order_;   // segments in walk order, each before its incoming ones
    std::vector<int> parent_;  // the segment each one feeds, kNoSegment for the root
};

}  // namespace co2
}  // namespace vexal
