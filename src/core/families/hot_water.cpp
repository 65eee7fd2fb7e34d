#include "families/hot_water.h"

namespace vexal {

void FillHeatLossCells(const SupplyValues& s, const HeatLossValues& v, SegmentRow& r) {
    r.cells[3] = Format("%0.2f", s.length);
    r.cells[4] = Format("%d", s.dn);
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
}

}  // namespace vexal
