/*
 * Solves sprinkler networks entered as loops or grids. ComputeLoopRows reads and checks every row
 * through the family's fill callback, numbers the node names, and builds a LoopNetwork of pipes,
 * outlet nodes and a supply node. It passes that network to LoopSolver together with a
 * SprinklerPipeLaw, which gives each pipe's friction loss and its derivative with respect to flow
 * from the pipe catalogue. The pipes vector, law.pipes and net.pipes share one index per pipe,
 * which is how the solution's flows and pressures return to the input rows that format writes out.
 */
#include "families/zp/zp_loop.h"

#include <cmath>
#include <unordered_map>

#include "check/problem_sink.h"
#include "network/node_name.h"
#include "network/row_numbers.h"
#include "network/segment_network.h"
#include "refdata/pipe_catalogue.h"
#include "text/text.h"

namespace vexal {
namespace zp {

// Catalogue codes 1 to 3 take the velocity-dependent exponent in Loss; every other material uses
// the fixed exponent 1.774.
SprinklerPipeLaw::SprinklerPipeLaw(const CPipeCatalogue& catalogue)
    : catalogue_(catalogue),
      velocityBranches_(catalogue.CurrentCode() >= 1 && catalogue.CurrentCode() <= 3) {}

// 1273.2396 is 4000/π, which turns l/s over mm² into m/s; for example, q = 1 l/s in d = 27 mm
// gives 1273.24/729 ≈ 1.75 m/s. A zero or negative diameter gives 0.
double SprinklerPipeLaw::Velocity(double q, double d) { return d > 0 ? q / d * (1273.2396 / d) : 0; }

double SprinklerPipeLaw::UnitLoss(size_t pipe, double q) const {
    const double a = std::fabs(q);
    const double d = pipes[pipe].d;
    // The loss depends only on the flow's magnitude; the sign is restored by Loss.
    return catalogue_.HeadLossClassic(a, Velocity(a, d), d) * 0.01;
}

// Returns the signed loss over the calculation length, and sets slope to d(loss)/dq, the
// derivative the solver needs. A zero flow gives loss 0 and slope 0, with no division by zero.
double SprinklerPipeLaw::Loss(size_t pipe, double q, double& slope) const {
    const double a = std::fabs(q);
    slope = 0;
    if (!(a > 0)) return 0;
    const double loss = UnitLoss(pipe, a) * pipes[pipe].calcLength;
    // The law is a power of the flow, or of the velocity with the
    // (1 + 0.867/v)^0.3 factor below 1.2 m/s: its slope is the local
    // exponent times loss/flow.
    double exponent = 1.774;
    if (velocityBranches_) {
        const double v = Velocity(a, pipes[pipe].d);
        // Example: at v = 0.5 m/s the exponent is 2 − 0.3·0.867/1.367 ≈ 1.81; from 1.2 m/s upward
        // it is 2.
        exponent = v >= 1.2 ? 2.0 : 2.0 - 0.3 * 0.867 / (v + 0.867);
    }
    // Because loss ∝ a^n, its derivative is n·loss/a; this stays positive for either flow
    // direction.
    slope = exponent * loss / a;
    return q < 0 ? -loss : loss;
}

// q = K·√(10P)/60 = (K·√10/60)·√P. For example, K 80 gives c ≈ 4.216, and at P = 0.10 MPa the
// discharge is q ≈ 1.333 l/s.
double OutletCoefficient(double k) { return k * std::sqrt(10.0) / 60; }

bool ComputeLoopRows(const RowList& rows, const std::string& supplyNode, const NozzleSettings& settings,
                     const CPipeCatalogue& catalogue, const NozzleKind::FillRow& fill,
                     const std::function<void(const NozzleNode&, SegmentRow&)>& format, RowList& out,
                     LoopTotals& totals, std::string& error) {
    if (!HasSegmentRows(rows)) {
        error = "请输入数据,再进行计算!";
        return false;
    }
    // Every row is read and checked; while "检查全部" collects, the problems
    // of all rows are listed, otherwise the first one ends the calculation.
    ProblemSink* sink = CollectingSink();
    std::string first;
    auto refuse = [&](int row, std::string_view node, std::string message) {
        if (first.empty()) first = message;
        if (sink != nullptr) sink->Add({row, std::string(node), std::move(message)});
        return sink != nullptr;
    };
    std::vector<NozzleNode> pipes;
    pipes.reserve(rows.size());
    for (const SegmentRow& row : rows) {
        if (row.IsEmpty()) continue;
        NozzleNode n;
        n.row = row.row;
        n.front = NodeName::Upper(row.cells[1]);
        n.back = NodeName::Upper(row.cells[2]);
        std::string message = CheckCommonSegmentRow(n.front, n.back, n.row);
        if (message.empty() && !fill(row, n, message) && message.empty())
            message = Format("第 %d 行: 数据错误!", n.row);
        // A loop is not sized from the flows it is solved for.
        if (message.empty() && n.v.dn == 0) message = Format("第 %d 行: 环状管网必须输入管径(DN)!", n.row);
        if (!message.empty()) {
            if (!refuse(n.row, n.front, std::move(message))) break;
            continue;
        }
        pipes.push_back(std::move(n));
    }
    // first holds the first message whether or not a sink collected, so any refused row ends the
    // calculation here.
    if (!first.empty()) {
        error = first;
        return false;
    }

    LoopNetwork net;
    std::unordered_map<std::string_view, int> ids;
    std::vector<std::string_view> names;
    // Ids are given in the order names first appear. The string_view keys point into the names
    // held in pipes, so pipes must not grow or be reordered while ids and names are in use.
    auto idOf = [&](const NodeName& name) {
        auto [it, added] = ids.try_emplace(name.view(), static_cast<int>(names.size()));
        if (added) names.push_back(name.view());
        return it->second;
    };
    SprinklerPipeLaw law(catalogue);
    law.pipes.resize(pipes.size());
    net.pipes.resize(pipes.size());
    std::vector<int> outletOf;  // node -> outlet, -1 for none
    for (size_t j = 0; j < pipes.size(); ++j) {
        NozzleValues& v = pipes[j].v;
        // Flows are positive toward the 前编号, the end the row is written toward.
        net.pipes[j].from = idOf(pipes[j].back);
        net.pipes[j].to = idOf(pipes[j].front);
        // Blank fittings take the tee equivalent length of the pipe's DN.
        if (v.fittingsBlank) v.fittings = TeeLength(v.dn);
        v.calcLength = v.length + v.fittings;
        if (!catalogue.CalcDiameterOf(v.dn, v.d)) {
            error = NoSuchSizeMessage(catalogue.MaterialName(), pipes[j].row, v.dn);
            return false;
        }
        // Example: L 10 m, h 2 m and slope 0.003 give rise (10 − 2)·0.003 = 0.024 m, and lift
        // 0.01·2.024 MPa, at 0.01 MPa per metre of head.
        v.rise = (v.length - std::fabs(v.h)) * settings.slope;
        net.pipes[j].lift = 0.01 * (v.h + v.rise);
        law.pipes[j] = {v.d, v.calcLength};
    }
    net.nodeCount = static_cast<int>(names.size());
    outletOf.assign(names.size(), -1);
    for (size_t j = 0; j < pipes.size(); ++j) {
        const int node = net.pipes[j].to;
        // A row's 前编号 node becomes an outlet when 出流? is 0 (a discharging sprinkler). The first
        // such row fixes the node's coefficient, and later rows ending at that node are skipped,
        // so the node has one outlet.
        if (pipes[j].v.outflow != 0 || outletOf[static_cast<size_t>(node)] >= 0) continue;
        outletOf[static_cast<size_t>(node)] = static_cast<int>(net.outlets.size());
        net.outlets.push_back({node, OutletCoefficient(pipes[j].v.k)});
    }
    // The supply node is upper-cased the same way as the row names, so it matches whatever case
    // was typed.
    const NodeName supply = NodeName::Upper(supplyNode);
    if (supply.empty()) {
        error = "请输入供水节点!";
        return false;
    }
    auto found = ids.find(supply.view());
    if (found == ids.end()) {
        error = Format("供水节点 %s 不在管网中!", supply.c_str());
        return false;
    }
    net.supply = found->second;
    if (net.outlets.empty()) {
        error = "管网中没有出流的喷头(出流? 均为 1)!";
        return false;
    }

    LoopSolver solver(net, law);
    int badNode = -1, badPipe = -1;
    std::string fault = solver.Check(badNode, badPipe);
    if (!fault.empty()) {
        // When the solver names a node it cannot reach, the message cites the first row touching
        // that node. Any other fault is reported as the solver wrote it.
        for (size_t j = 0; j < pipes.size() && badNode >= 0; ++j) {
            if (net.pipes[j].from == badNode || net.pipes[j].to == badNode) {
                error = Format("第 %d 行: 节点 %s 与供水节点 %s 不连通!", pipes[j].row,
                               std::string(names[static_cast<size_t>(badNode)]).c_str(), supply.c_str());
                return false;
            }
        }
        error = fault + "!";
        return false;
    }
    LoopSolution solution;
    std::string solveError;
    if (!solver.SolveForLowestOutlet(settings.endPressure, solution, solveError)) {
        error = "环状管网计算失败: " + solveError + "!";
        return false;
    }

    RowList result;
    result.reserve(pipes.size());
    // Result rows follow input order, but r.row counts pipes from 1, so empty input rows drop out
    // of the numbering.
    for (size_t j = 0; j < pipes.size(); ++j) {
        NozzleNode& n = pipes[j];
        NozzleValues& v = n.v;
        const double q = solution.flow[j];
        double slope = 0;
        v.q = q;
        v.v = SprinklerPipeLaw::Velocity(std::fabs(q), v.d);
        v.i = law.UnitLoss(j, q);
        v.loss = law.Loss(j, q, slope);
        v.front = solution.pressure[static_cast<size_t>(net.pipes[j].to)];
        v.back = solution.pressure[static_cast<size_t>(net.pipes[j].from)];
        const int outlet = outletOf[static_cast<size_t>(net.pipes[j].to)];
        // Intensity is l/s × 60 / m², in L/min·m². For example, 1.333 l/s over 12 m² gives ≈ 6.67.
        // It is set only when the row's 前编号 node is an outlet, and every row ending at that node
        // shows the node's discharge.
        if (v.area != 0 && outlet >= 0) v.intensity = solution.discharge[static_cast<size_t>(outlet)] * 60 / v.area;
        for (double x : {v.q, v.v, v.loss, v.front, v.back, v.intensity}) {
            // A non-finite value from the solution or the loss law stops the calculation with this
            // row's number, before anything is written to out.
            if (!std::isfinite(x)) {
                error = ResultOutOfRangeMessage(n.row);
                return false;
            }
        }
        SegmentRow& r = result.emplace_back();
        r.row = static_cast<int>(j) + 1;
        r.cells.Set(1, n.front.view());
        r.cells.Set(2, n.back.view());
        format(n, r);
        // A flow that rounds to zero has no direction to show.
        for (int c = 1; c < SegmentRow::kMaxColumns; ++c) {
            const std::string_view text = r.cells[static_cast<size_t>(c)];
            // Example: "-0.00" becomes "0.00", while "-0.0012" and "-" are left as they are.
            if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("0.", 1) == std::string_view::npos)
                r.cells.Set(static_cast<size_t>(c), std::string(text.substr(1)));
        }
    }
    // totals and out are written only after every row succeeds, so on failure both keep what they
    // held.
    totals.supplyPressure = solution.supplyPressure;
    totals.totalFlow = solution.totalFlow;
    out = std::move(result);
    return true;
}

}  // namespace zp
}  // namespace vexal
