#pragma once
// Hand formulas of the nozzle networks, written out independently of the
// program, for the tests of the water spray and drencher calculators.
#include <cmath>

namespace vexal::test {

// m/s for a flow in l/s through an inner diameter in mm.
inline double Velocity(double q, double d) { return q / d * (1273.2396 / d); }

// Unit head loss of galvanised steel, MPa per metre, for v in m/s and d in mm.
inline double SteelLoss(double v, double d) {
    double dj = d / 1000;
    double mPerM = v >= 1.2 ? 0.00107 * v * v / std::pow(dj, 1.3)
                            : 0.000912 * v * v / std::pow(dj, 1.3) * std::pow(1 + 0.867 / v, 0.3);
    return mPerM * 0.01;
}

}  // namespace vexal::test
