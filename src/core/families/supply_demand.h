#pragma once
// Column 7 of the GB50015-2003 supply editions: Uo (%) in the rows of a
// dwelling, α in those of other buildings, each N-weighted over the subtree a
// segment serves, and the design flow they give (network/supply_flow.h).
#include <string>

#include "families/supply_network.h"
#include "network/supply_flow.h"

namespace vexal {

struct Gb2003Values : SupplyValues {
    double uo = 0;      // %, dwellings
    double alpha = 0;   // public buildings
    double sumUo = 0, sumAlpha = 0;  // N-weighted sums while accumulating
    double alphaC = 0, u = 0;
};

struct Gb2003Demand {
    bool dwelling;
    double formUo, formAlpha;
    const char* negativeUo;  // row message of a negative Uo ("%d" row, "%0.2f" value)
    double col7 = 0;         // column 7 of the row being read

    void Read(RowNumbers& cells, Gb2003Values&) { col7 = cells.Real(7, dwelling ? "平均出流概率Uo" : "α值"); }

    bool Check(const SegmentRow& row, Gb2003Values& v, std::string& error) const {
        if (col7 < 0) {
            error = dwelling ? Format(negativeUo, row.row, col7) : Format("第 %d 行: α值 = %0.2f 不能小于零!", row.row, col7);
            return false;
        }
        const bool blank = row.cells[7].empty();
        v.uo = dwelling && !blank ? col7 : formUo;
        v.alpha = !dwelling && !blank ? col7 : formAlpha;
        return true;
    }

    void Begin(Gb2003Values& v) const { BeginSupplyDemand(v); }
    void Merge(Gb2003Values& s, const Gb2003Values& in) const { MergeSupplyDemand(s, in); }

    double DesignFlow(Gb2003Values& v) const {
        AverageSupplyDemand(v);
        return SupplyDesignFlow(v.n, v.uo, v.alpha, dwelling, v.alphaC, v.u);
    }

    double UnitLoss(const SupplyForm& form, const SupplyValues& v) const { return HazenWilliamsLoss(form, v); }
};

// Result cells 3 onward of a GB50015-2003 hydraulic row: Uo and αc for
// dwellings, α otherwise; a segment without length shows no length, loss or
// pressures.
inline void FillGb2003ResultCells(const Gb2003Values& v, bool dwelling, SegmentRow& r) {
    FillSupplyFlowCells(v, r);
    if (dwelling) {
        r.cells.SetFixed(9, v.uo, 2);
        r.cells.SetFixed(10, v.alphaC, 5);
    } else {
        r.cells.SetFixed(9, v.alpha, 1);
    }
    FillSupplyPressureCells(v, dwelling ? 13 : 12, r);
}

}  // namespace vexal
