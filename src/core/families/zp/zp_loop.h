#pragma once
// Sprinkler networks entered as loops or grids ("环状/格栅"): every row a pipe
// between two nodes, solved exactly for the supply pressure at which the
// lowest sprinkler receives the end pressure.
#include <functional>
#include <string>
#include <vector>

#include "network/loop_solver.h"
#include "network/nozzle_network.h"

namespace vexal {

class CPipeCatalogue;

namespace zp {

// A sprinkler pipe's friction loss: the catalogue's classic unit loss of
// its current material, ×0.01 to MPa/m, over the calculation length.
class SprinklerPipeLaw : public LoopLossLaw {
public:
    struct Pipe {
        double d = 0;           // calculation inner diameter, mm
        double calcLength = 0;  // L + fittings, m
    };
    // `catalogue` must have the material selected and outlive the law.
    explicit SprinklerPipeLaw(const CPipeCatalogue& catalogue);
    std::vector<Pipe> pipes;

    double Loss(size_t pipe, double q, double& slope) const override;
    // m/s at flow q (l/s) in a pipe of d mm, as the tree method computes it.
    static double Velocity(double q, double d);
    // MPa/m at the flow's magnitude.
    double UnitLoss(size_t pipe, double q) const;

private:
    const CPipeCatalogue& catalogue_;
    bool velocityBranches_;  // the galvanized steels' law, with its two velocity ranges
};

// The outlet coefficient c of q = c·√P of a sprinkler with flow coefficient k.
double OutletCoefficient(double k);

struct LoopTotals {
    double supplyPressure = 0;  // MPa
    double totalFlow = 0;       // l/s
};

// Reads the rows with `fill` (the family's cell reading and checks), adds
// the checks of a looped network, solves it and lists one result row per
// input row in input order, each formatted by `format`. On failure `error`
// holds the message and `out` is untouched; while "检查全部" collects, every
// row's problems are listed.
bool ComputeLoopRows(const RowList& rows, const std::string& supplyNode, const NozzleSettings& settings,
                     const CPipeCatalogue& catalogue, const NozzleKind::FillRow& fill,
                     const std::function<void(const NozzleNode&, SegmentRow&)>& format, RowList& out,
                     LoopTotals& totals, std::string& error);

}  // namespace zp
}  // namespace vexal
