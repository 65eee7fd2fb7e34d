#pragma once
// What the three hot-water editions share beyond the supply network: the
// insulation and air temperature columns of heat-loss mode, the heat-loss
// pass (temperature drops, losses, circulation flow and check temperatures)
// and the heat-loss result rows.
#include <cmath>
#include <string>
#include <vector>

#include "families/supply_network.h"
#include "network/row_numbers.h"
#include "network/segment_network.h"
#include "text/text.h"

namespace vexal {

// The constant of the segment loss W = D/1000 · (1 − η) · L · Δt · k (W, with
// D the outer diameter in mm), as the program has always used it.
inline constexpr double kHeatLossFactor = 134.837154392;
// Specific heat of water in the circulation flow formula.
inline constexpr double kWaterSpecificHeat = 4.19;

struct HeatLossValues {
    double eta = 0;  // insulation factor η
    double tk = 0;   // ambient temperature, ℃
    // M, temperatures at the front (far) and back (heater side) nodes, losses
    // in W, circulation flow in l/h and the check temperatures.
    double m = 0, tFront = 0, tBack = 0, tm = 0, dt = 0, perMetre = 0, w = 0, sumW = 0;
    double qx = 0, checkBack = 0, checkFront = 0;
};

// The form's values of a hot-water calculation.
struct HotWaterForm {
    bool heatLoss;
    double tMax, tMin, eta, tk;
};

// The two heat-loss columns "保温系数" and "环境温度\n℃" from `first` on.
// In hydraulic mode the grid lacks them: a column the grid lacks counts as
// empty, and empty cells take the form's values. A typed air temperature
// counts in whole degrees.
struct HeatLossColumns {
    const HotWaterForm& form;
    int first;

    void Read(RowNumbers& cells, HeatLossValues& v) const {
        v.eta = !form.heatLoss || cells.Blank(first) ? form.eta : cells.Real(first, "保温系数");
        v.tk = !form.heatLoss || cells.Blank(first + 1) ? form.tk : cells.Int(first + 1, "环境温度");
    }

    bool Check(int row, const HeatLossValues& v, std::string& error) const {
        if (!form.heatLoss) return true;
        // The temperature drop is shared out by (1 − η): η above 1 would
        // reverse it. A row of η 1 loses nothing; the system is refused only
        // when no row loses anything (see HeatLossPass).
        if (v.eta < 0 || v.eta > 1) {
            error = Format("第 %d 行: 保温系数 = %0.2f 应大于等于零且不大于 1!", row, v.eta);
            return false;
        }
        // Air warmer than the coolest water would make losses negative;
        // air as warm as it still loses heat from everything warmer.
        if (v.tk > form.tMin) {
            error = Format("第 %d 行: 环境温度 = %0.1f℃ 不应高于最低水温 %0.1f℃!", row, v.tk, form.tMin);
            return false;
        }
        return true;
    }
};

// The heat-loss pass over a hydraulically computed network. `runs` is the
// listing order: the main line first and every branch after the run it joins,
// each run from its far end to its junction segment.
template <class Network>
bool HeatLossPass(Network& net, const SegmentRuns& runs, double tMax, double tMin,
                  const std::string& material, std::string& error) {
    auto& nodes = net.Nodes();
    for (const auto& s : nodes) {
        // Losses are reckoned on the outer surface; sizes listed without an
        // outer diameter would report no loss at all.
        if (!(s.v.outer > 0)) {
            error = Format("%s:第 %d 行中管径(DN) = %d 无外径数据,不能计算热损失!", material.c_str(), s.row,
                           s.v.dn);
            return false;
        }
    }
    // With every row fully insulated (η 1, M 0) there is no loss to share
    // and no circulation flow to carry it.
    bool anyLoss = false;
    for (const auto& s : nodes) anyLoss = anyLoss || s.v.eta < 1;
    if (!anyLoss) {
        error = "保温系数全部为 1 时管网没有热损失, 不能计算温降和循环流量!";
        return false;
    }
    std::vector<int> joinedTo(nodes.size(), kNoSegment);
    for (size_t x = 0; x < nodes.size(); ++x) {
        if (nodes[x].branch1 != kNoSegment) joinedTo[static_cast<size_t>(nodes[x].branch1)] = static_cast<int>(x);
        if (nodes[x].branch2 != kNoSegment) joinedTo[static_cast<size_t>(nodes[x].branch2)] = static_cast<int>(x);
    }

    // 1. Each run shares the drop from its start temperature to tMin by M.
    for (size_t r = 0; r < runs.size(); ++r) {
        const auto& run = runs[r];
        int head = run.back();
        double tStart = r == 0 ? tMax : nodes[static_cast<size_t>(joinedTo[static_cast<size_t>(head)])].v.tFront;
        double sumM = 0;
        for (int s : run) {
            auto& v = nodes[static_cast<size_t>(s)].v;
            v.m = (1 - v.eta) * v.length / v.dn;
            sumM += v.m;
        }
        double t = tStart;
        for (auto it = run.rbegin(); it != run.rend(); ++it) {
            auto& v = nodes[static_cast<size_t>(*it)].v;
            v.tBack = t;
            // A run of fully insulated rows (ΣM 0) keeps its temperature.
            v.tFront = sumM > 0 ? v.tBack - (tStart - tMin) * v.m / sumM : v.tBack;
            v.tm = (v.tFront + v.tBack) / 2;
            v.dt = v.tm - v.tk;
            v.perMetre = (v.tm - tMin) * (v.outer / 1000) * kHeatLossFactor;
            v.w = (v.outer / 1000) * (1 - v.eta) * v.length * v.dt * kHeatLossFactor;
            t = v.tFront;
        }
    }

    // 2. Accumulated losses: later runs and far ends first.
    for (auto r = runs.rbegin(); r != runs.rend(); ++r) {
        for (int s : *r) {
            auto& node = nodes[static_cast<size_t>(s)];
            node.v.sumW = node.v.w;
            int in[3];
            int count;
            net.Incoming(node, in, count);
            for (int k = 0; k < count; ++k) node.v.sumW += nodes[static_cast<size_t>(in[k])].v.sumW;
        }
    }

    // 3. and 4. The circulation flow that carries the whole loss, split at
    // every junction by the losses it serves; the check temperatures follow it.
    auto& root = nodes[static_cast<size_t>(net.Root())];
    root.v.qx = root.v.sumW / ((tMax - tMin) * kWaterSpecificHeat);
    root.v.checkBack = tMax;
    for (const auto& run : runs) {
        for (auto it = run.rbegin(); it != run.rend(); ++it) {
            auto& node = nodes[static_cast<size_t>(*it)];
            auto& v = node.v;
            // A row that loses nothing (η 1) may carry no circulation flow.
            v.checkFront = v.w == 0 ? v.checkBack : v.checkBack - v.w / (v.qx * kWaterSpecificHeat);
            int in[3];
            int count;
            net.Incoming(node, in, count);
            double served = 0;
            for (int k = 0; k < count; ++k) served += nodes[static_cast<size_t>(in[k])].v.sumW;
            for (int k = 0; k < count; ++k) {
                auto& next = nodes[static_cast<size_t>(in[k])].v;
                // Branches that lose nothing share the flow evenly.
                next.qx = count == 1 ? v.qx : served > 0 ? v.qx * next.sumW / served : v.qx / count;
                next.checkBack = v.checkFront;
            }
        }
    }
    // Lengths or temperature differences near the limits of a double can
    // make the shares of the circulation flow underflow; such a network is
    // refused rather than listed with infinite temperatures.
    for (const auto& s : nodes) {
        const auto& v = s.v;
        for (double x : {v.m, v.tFront, v.tBack, v.tm, v.dt, v.perMetre, v.w, v.sumW, v.qx, v.checkBack,
                         v.checkFront}) {
            if (!std::isfinite(x)) {
                error = ResultOutOfRangeMessage(s.row);
                return false;
            }
        }
    }
    return true;
}

// Result cells 3 onward of a heat-loss row (every hot-water edition).
void FillHeatLossCells(const SupplyValues& s, const HeatLossValues& v, SegmentRow& r);

// The hot-water calculation every edition makes: the supply network of the
// input rows; in heat-loss mode the heat-loss pass after it. Result rows are
// heat-loss rows or, in hydraulic mode, filled by `hydraulic(values, row)`.
template <class Edition, class Hydraulic>
bool ComputeHotWaterRows(const RowList& input, Edition& edition, const SupplyForm& form, const HotWaterForm& hot,
                         Hydraulic hydraulic, RowList& results, std::string& error) {
    // The drop tMax − tMin is shared out along every run and divides the
    // circulation flow; without it there is nothing to compute.
    if (hot.heatLoss && HasSegmentRows(input) && !(hot.tMax > hot.tMin)) {
        error = Format("最高水温 = %0.1f℃ 应高于最低水温 = %0.1f℃!", hot.tMax, hot.tMin);
        return false;
    }
    return RunSupplyNetwork(input, edition, form, [&](auto& net, const auto& runs) {
        if (hot.heatLoss && !HeatLossPass(net, runs, hot.tMax, hot.tMin, form.material, error)) return false;
        results = net.ResultRows(runs, [&](const auto& node, SegmentRow& r) {
            if (hot.heatLoss)
                FillHeatLossCells(node.v, node.v, r);
            else
                hydraulic(node.v, r);
        }, std::move(results));
        return true;
    }, error);
}

}  // namespace vexal
