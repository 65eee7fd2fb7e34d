// Hot-water design flow, sizing and pressures of a GB50015-2003 network, and
// in heat-loss mode the temperature drops, heat losses and circulation flow.
#include <algorithm>
#include <cmath>

#include "families/rs3/rs3_manage_data.h"
#include "families/supply_fields.h"
#include "network/row_numbers.h"
#include "network/segment_network.h"
#include "network/supply_flow.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

// The constant of the segment loss W = D/1000 · (1 − η) · L · Δt · k (W, with
// D the outer diameter in mm), as the program has always used it.
constexpr double kLossFactor = 134.837154392;
// Specific heat of water in the circulation flow formula.
constexpr double kSpecificHeat = 4.19;

struct RS3Values {
    double n = 0;       // own fixture units (column 3), then accumulated
    double length = 0;
    int dn = 0;         // 0 lets the calculation choose
    double rowV = 0;    // control velocity of the row, m/s; 0 sizes by DN class
    double uo = 0;      // %, dwellings
    double alpha = 0;   // public buildings
    double eta = 0;     // insulation factor η
    double tk = 0;      // ambient temperature, ℃
    double sumUo = 0, sumAlpha = 0;  // N-weighted sums while accumulating
    double alphaC = 0, u = 0, q = 0;
    double outer = 0, dj = 0;        // outer and hot-water diameter, mm
    double v = 0, i = 0, loss = 0, front = 0, back = 0;
    // Heat loss: M, temperatures at the front (far) and back (heater side)
    // nodes, losses in W, circulation flow in l/h and the check temperatures.
    double m = 0, tFront = 0, tBack = 0, tm = 0, dt = 0, perMetre = 0, w = 0, sumW = 0;
    double qx = 0, checkBack = 0, checkFront = 0;
};

struct RS3Kind {
    using Values = RS3Values;
    using Node = SegmentNode<Values>;

    const CRS3ManageData& d;
    CPipeCatalogue& catalogue;
    bool dwelling;
    bool heatLoss;
    double formV, formUo, formAlpha, endPressure, formEta, formTk, tMin;

    bool Fill(const SegmentRow& row, Node& node, std::string& error) {
        Values& v = node.v;
        RowNumbers cells(row, error);
        double col7 = ReadSupplyCells(cells, dwelling, v);
        // The insulation and air temperature columns exist in heat-loss mode
        // only; a column the grid lacks counts as empty. A typed air
        // temperature counts in whole degrees.
        const bool etaBlank = !heatLoss || row.cells[8].empty();
        const bool tkBlank = !heatLoss || row.cells[9].empty();
        const double eta = etaBlank ? formEta : cells.Real(8, "保温系数");
        const double tk = tkBlank ? formTk : cells.Int(9, "环境温度");
        if (!cells.Ok()) return false;
        if (v.n < 0) {
            error = Format("第 %d 行: 当量= %0.2f 不能小于零!", node.row, v.n);
            return false;
        }
        if (heatLoss && v.length <= 0) {
            error = Format("第 %d 行: 管长= %0.2f 不能小等于零!", node.row, v.length);
            return false;
        }
        if (v.dn != 0 && !catalogue.HasSize(v.dn)) {
            error = Format("%s:第 %d 行中管径(DN) = %d 无此规格!", d.m_strMaterial.c_str(), node.row, v.dn);
            return false;
        }
        if (dwelling && col7 < 0) {
            error = Format("第 %d 行: 平均出流概率Uo = %0.2f 不能小于零!", node.row, col7);
            return false;
        }
        if (!dwelling && col7 < 0) {
            error = Format("第 %d 行: α值 = %0.2f 不能小于零!", node.row, col7);
            return false;
        }
        // A negative length or velocity would silently give wrong losses or sizes.
        if (v.length < 0) {
            error = Format("第 %d 行: 管长= %0.2f 不能小于零!", node.row, v.length);
            return false;
        }
        if (v.rowV < 0) {
            error = Format("第 %d 行: 控制流速= %0.2f 不能小于零!", node.row, v.rowV);
            return false;
        }
        if (row.cells[6].empty()) v.rowV = formV;
        v.uo = dwelling ? (row.cells[7].empty() ? formUo : col7) : formUo;
        v.alpha = dwelling ? formAlpha : (row.cells[7].empty() ? formAlpha : col7);
        v.eta = eta;
        v.tk = tk;
        if (heatLoss) {
            // The temperature drop is shared out by (1 − η): η of 1 or more
            // would leave a run nothing to share or reverse the drop.
            if (v.eta < 0 || v.eta >= 1) {
                error = Format("第 %d 行: 保温系数 = %0.2f 应大于等于零且小于 1!", node.row, v.eta);
                return false;
            }
            // Air as warm as the water would make losses zero or negative and
            // the circulation flow meaningless.
            if (v.tk >= tMin) {
                error = Format("第 %d 行: 环境温度 = %0.1f℃ 应低于最低水温 %0.1f℃!", node.row, v.tk, tMin);
                return false;
            }
        }
        return true;
    }

    void Begin(Node& s) { BeginSupplyDemand(s.v); }

    void Merge(Node& s, const Node& in) { MergeSupplyDemand(s.v, in.v); }

    double StartValue(const Node&) const { return endPressure; }

    std::string EndError(const Node& s) const {
        if (s.v.n == 0) return Format("第 %d 行: 支管末端当量不能为零!", s.row);
        return {};
    }

    double Compute(Node& s, double far) {
        Values& v = s.v;
        AverageSupplyDemand(v);
        v.q = SupplyDesignFlow(v.n, v.uo, v.alpha, dwelling, v.alphaC, v.u);

        int dn = v.dn;
        double outer = 0, dj = 0;
        if (dn != 0) {
            catalogue.HotSizeOf(dn, outer, dj);
        } else {
            double limit = v.rowV != 0 ? v.rowV : formV;
            if (limit != 0) {
                double need = 1000 * std::sqrt(v.q * 0.001 * 1.273239545 / limit);
                catalogue.HotSizeForDiameter(need, outer, dn, dj);
            } else {
                catalogue.HotSizeForFlow(v.q, HotVelocityScheme::H2, outer, dn, dj);
            }
        }
        v.dn = dn;
        v.outer = outer;
        v.dj = dj;
        v.v = dj > 0 ? v.q / dj * (1273.2396 / dj) : 0;
        v.i = dj > 0 ? catalogue.HeadLossHW(v.q, dj) * 0.01 : 0;
        v.loss = v.i * v.length;
        v.front = far;
        v.back = far + v.loss;
        return v.back;
    }

};

using Network = SegmentNetwork<RS3Kind>;
using Runs = std::vector<std::vector<int>>;

// The heat-loss pass over a hydraulically computed network. `runs` is the
// listing order: the main line first and every branch after the run it joins,
// each run from its far end to its junction segment.
bool HeatLossPass(Network& net, const Runs& runs, double tMax, double tMin,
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
            RS3Values& v = nodes[static_cast<size_t>(s)].v;
            v.m = (1 - v.eta) * v.length / v.dn;
            sumM += v.m;
        }
        double t = tStart;
        for (auto it = run.rbegin(); it != run.rend(); ++it) {
            RS3Values& v = nodes[static_cast<size_t>(*it)].v;
            v.tBack = t;
            v.tFront = v.tBack - (tStart - tMin) * v.m / sumM;
            v.tm = (v.tFront + v.tBack) / 2;
            v.dt = v.tm - v.tk;
            v.perMetre = (v.tm - tMin) * (v.outer / 1000) * kLossFactor;
            v.w = (v.outer / 1000) * (1 - v.eta) * v.length * v.dt * kLossFactor;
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
    root.v.qx = root.v.sumW / ((tMax - tMin) * kSpecificHeat);
    root.v.checkBack = tMax;
    for (const auto& run : runs) {
        for (auto it = run.rbegin(); it != run.rend(); ++it) {
            auto& node = nodes[static_cast<size_t>(*it)];
            RS3Values& v = node.v;
            v.checkFront = v.checkBack - v.w / (v.qx * kSpecificHeat);
            int in[3];
            int count;
            net.Incoming(node, in, count);
            double served = 0;
            for (int k = 0; k < count; ++k) served += nodes[static_cast<size_t>(in[k])].v.sumW;
            for (int k = 0; k < count; ++k) {
                RS3Values& next = nodes[static_cast<size_t>(in[k])].v;
                next.qx = count == 1 ? v.qx : v.qx * next.sumW / served;
                next.checkBack = v.checkFront;
            }
        }
    }
    // Lengths or temperature differences near the limits of a double can
    // make the shares of the circulation flow underflow; such a network is
    // refused rather than listed with infinite temperatures.
    for (const auto& s : nodes) {
        const RS3Values& v = s.v;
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

SegmentRow HydraulicRow(const RS3Kind::Node& node, bool dwelling) {
    SegmentRow r;
    r.cells[1] = node.front;
    r.cells[2] = node.back;
    FillSupplyResultCells(node.v, dwelling, r);
    return r;
}

SegmentRow HeatLossRow(const RS3Kind::Node& node) {
    const RS3Values& v = node.v;
    SegmentRow r;
    r.cells[1] = node.front;
    r.cells[2] = node.back;
    r.cells[3] = Format("%0.2f", v.length);
    r.cells[4] = Format("%d", v.dn);
    r.cells[5] = Format("%0.2f", v.eta);
    r.cells[6] = Format("%0.2f", v.m);
    // Water flows from the heater side (后编号) to the far end (前编号).
    r.cells[7] = Format("%0.1f", v.tBack);
    r.cells[8] = Format("%0.1f", v.tFront);
    r.cells[9] = Format("%0.2f", v.tm);
    r.cells[10] = Format("%0.2f", v.tk);
    r.cells[11] = Format("%0.2f", v.dt);
    r.cells[12] = Format("%0.2f", v.perMetre);
    r.cells[13] = Format("%0.1f", v.w);
    r.cells[14] = Format("%0.1f", v.sumW);
    r.cells[15] = Format("%0.1f", v.qx);
    r.cells[16] = Format("%0.1f", v.checkBack);
    r.cells[17] = Format("%0.1f", v.checkFront);
    return r;
}

bool InRange(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

}  // namespace

bool CRS3ManageData::Compute(std::string& error) {
    if (!InRange(m_nName, rs3::BuildingTypes().size()) || !InRange(m_nCalType, rs3::CalTypes().size()) ||
        !InRange(m_nMaxV, rs3::Velocities().size()) || !InRange(m_nStartP, rs3::EndPressures().size())) {
        error = "系统参数超出范围,请重新选择!";
        return false;
    }
    m_strMaterial = std::string(materials::ListMaterial(materials::HotWater(), m_strMaterial));
    CPipeCatalogue& catalogue = SharedCatalogue();
    if (CPipeCatalogue::MaterialCodeOf(m_strMaterial) == 0 || !catalogue.SelectMaterial(m_strMaterial)) {
        error = Format("管道材质 %s 无此材料!", m_strMaterial.c_str());
        return false;
    }
    const bool dwelling = m_nName == 0;
    double formUo = 0;
    if (!CheckSupplyParameters(*this, dwelling, m_strUo, "平均出流概率Uo = %0.2f 不能小于零!", formUo, error))
        return false;
    const bool heatLoss = HeatLoss();
    const double tMax = CheckedNumber(m_strMaxTemp), tMin = CheckedNumber(m_strMinTemp);
    // The drop tMax − tMin is shared out along every run and divides the
    // circulation flow; without it there is nothing to compute.
    if (heatLoss && HasSegmentRows(m_inputRows) && !(tMax > tMin)) {
        error = Format("最高水温 = %0.1f℃ 应高于最低水温 = %0.1f℃!", tMax, tMin);
        return false;
    }
    RS3Kind kind{*this,
                 catalogue,
                 dwelling,
                 heatLoss,
                 ReadDouble(rs3::Velocities()[static_cast<size_t>(m_nMaxV)]),
                 formUo,
                 CheckedNumber(m_strA),
                 ReadDouble(rs3::EndPressures()[static_cast<size_t>(m_nStartP)]),
                 CheckedNumber(m_strKeepRatio),
                 CheckedNumber(m_strEnvTemp),
                 tMin};
    Network net(kind);
    if (!net.BuildAndAccumulate(m_inputRows)) {
        error = net.Error();
        return false;
    }
    Runs runs = net.ListChains();
    if (heatLoss && !HeatLossPass(net, runs, tMax, tMin, m_strMaterial, error)) return false;

    m_resultRows = net.ResultRows(runs, [&](const RS3Kind::Node& node, SegmentRow& r) {
        const int number = r.row;
        r = heatLoss ? HeatLossRow(node) : HydraulicRow(node, dwelling);
        r.row = number;
    });
    return true;
}

}  // namespace vexal
