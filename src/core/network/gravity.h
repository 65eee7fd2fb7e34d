#pragma once
// Partly full circular gravity pipes (Manning): the lowest fill that carries
// a flow, and the flow at a given fill. Shared by every drainage calculator.
//
// Units: flow l/s, diameter mm (the calc inner of the catalogue), slope m/m,
// velocity m/s, area m², perimeter and hydraulic radius m. Nothing is checked
// here: callers check their inputs and treat a fill of -1 as "this pipe cannot
// carry the flow". Every search ends after a bounded number of sections,
// whatever the inputs (zero or negative slope, NaN, flows beyond any size).
#include <vector>

namespace vexal {

// The value the drainage tables have always used for pi; the fills found on
// the 0.001 grid depend on it at the grid's edges.
inline constexpr double kGravityPi = 3.14159265358;

// Result of a fill search; velocity and fill are -1 when no fill up to a full
// pipe carries the flow.
struct PartialFill {
    double velocity = -1.0;
    double fill = -1.0;  // h/D
};

struct PartialFillEx {
    double velocity = -1.0;
    double fill = -1.0;
    double area = 0;       // of the fill found; 0 when none was found
    double perimeter = 0;  // wetted perimeter
    double radius = 0;     // hydraulic radius A/P
};

struct FlowAtFill {
    double flow = 0;
    double velocity = 0;
};

// Smallest fill on the 0.001 grid at which the pipe carries more than q.
PartialFill CalcPartialFill(double q, double d, double n, double i);

// The same search, also returning the section at the fill found.
PartialFillEx CalcPartialFillEx(double q, double d, double n, double i);

// Flow and velocity at fill h/D (note the order: slope before roughness).
// A fill of 0 or below carries nothing; above 1 counts as full.
FlowAtFill CalcFlowAtFill(double fill, double d, double i, double n);

// Section of a pipe of diameter d (mm) at fill f: area, wetted perimeter and
// hydraulic radius (0 at f <= 0).
struct PipeSection {
    double area = 0;
    double perimeter = 0;
    double radius = 0;
};
PipeSection SectionAtFill(double fill, double d);

// CalcPartialFillEx of one pipe (d, n, i) for many flows, as a table by
// flow needs: the grid's sections and velocities are computed once, so each
// flow costs look-ups only. Find(q) gives exactly CalcPartialFillEx(q, d, n, i).
class PartialFillSearch {
public:
    PartialFillSearch(double d, double n, double i);
    PartialFillEx Find(double q) const;

private:
    static constexpr int kPoints = 1001;  // fills 0.000 … 1.000
    struct Point {
        PipeSection section;
        double velocity = 0;
        double capacity = 0;  // l/s; NaN where nothing is carried
    };
    std::vector<Point> points_;
};

}  // namespace vexal
