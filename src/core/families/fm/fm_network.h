#pragma once
// The heptafluoropropane pipe network: nozzle pressures raised step by step,
// branches balanced at every junction, pipes sized by their unit drop.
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

struct Values {
    GasPipe pipe;
    int passes = 0;       // times the segment has been computed
    double nozzleP = 0;   // MPa, nozzles only
    double q = 0;         // specific discharge, kg/(s·cm²), nozzles only
    double flow = 0;      // Q, kg/s
    int dn = 0;           // the size used (entered or chosen)
    double d = 0;         // calc inner diameter, mm
    double den = 0;       // UnitDropDenominator(d)
    bool sizeFixed = false;  // d and den are those of the entered (or kept) size
    double fittings = 0;  // m
    double calcLength = 0;
    double unitDrop = 0;  // MPa/m
    double drop = 0;      // MPa
    double volume = 0;    // m³
    double front = 0;     // MPa at the nozzle-side node
    double back = 0;      // MPa at the cylinder-side node
};

using RowKind = GasRowKind<Values>;

class Network {
public:
    using Node = SegmentNode<Values>;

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
    RowList ResultRows() const;

private:
    bool ComputeNozzle(Node& s, double step, std::string& error);
    void ComputePipe(Node& s);

    const CPipeCatalogue& catalogue_;
    int press_;
    RowKind kind_;
    SegmentNetwork<RowKind> net_;
    std::vector<GasSize> sizes_;  // with UnitDropDenominator of each
};

}  // namespace fm
}  // namespace vexal
