/*
 * Writes a segment's heat-loss result cells, columns 3 to 17, from its supply values and the
 * values of the heat-loss pass.
 */
#include "families/hot_water.h"

namespace vexal {

void FillHeatLossCells(const SupplyValues& s, const HeatLossValues& v, SegmentRow& r) {
    // Length and DN come from the supply values; every cell from column 5 on comes from the
    // heat-loss values.
    r.cells.Set(3, Format("%0.2f", s.length));
    r.cells.Set(4, Format("%d", s.dn));
    r.cells.Set(5, Format("%0.2f", v.eta));
    r.cells.Set(6, Format("%0.2f", v.m));
    // Water flows from the heater side (后编号) to the far end (前编号).
    r.cells.Set(7, Format("%0.1f", v.tBack));
    r.cells.Set(8, Format("%0.1f", v.tFront));
    r.cells.Set(9, Format("%0.2f", v.tm));
    r.cells.Set(10, Format("%0.2f", v.tk));
    r.cells.Set(11, Format("%0.2f", v.dt));
    r.cells.Set(12, Format("%0.2f", v.perMetre));
    r.cells.Set(13, Format("%0.1f", v.w));
    // Column 14 is the loss summed over the segment and all it feeds, from step 2 of HeatLossPass.
    r.cells.Set(14, Format("%0.1f", v.sumW));
    r.cells.Set(15, Format("%0.1f", v.qx));
    r.cells.Set(16, Format("%0.1f", v.checkBack));
    r.cells.Set(17, Format("%0.1f", v.checkFront));
}

}  // namespace vexal
