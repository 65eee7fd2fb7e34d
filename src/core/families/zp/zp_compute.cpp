// Sprinkler network: discharges from pressure, balancing, sizing and pressures
// by the shared nozzle method.
#include "families/nozzle_fields.h"
#include "families/zp/zp_loop.h"
#include "families/zp/zp_manage_data.h"
#include "network/nozzle_network.h"
#include "network/row_numbers.h"
#include "refdata/pipe_catalogue.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {

// Checks the list indices through PrepareNozzleCompute, reads the end pressure and system K, and
// then solves either a loop network (m_nNetType == kLoopNet) or a tree network through NozzleKind.
// Either path fills m_resultRows and returns false with error set on failure.
bool CZPManageData::Compute(std::string& error) {
    CPipeCatalogue catalogue;
    if (!PrepareNozzleCompute(*this,
                              InList(zp::Velocities(), m_nMaxV) && InList(zp::Slopes(), m_nGrade) &&
                                  InList(zp::NetTypes(), m_nNetType),
                              catalogue, error))
        return false;
    const double p0 = CheckedNumber(m_strStartP);
    const double systemK = CheckedNumber(m_strFluxRatio);

    NozzleSettings settings;
    settings.endPressure = p0;
    // m_nMaxV and m_nGrade were checked by InList above, so both subscripts are in range.
    settings.velocity = ReadDouble(zp::Velocities()[static_cast<size_t>(m_nMaxV)]);
    settings.slope = ReadDouble(zp::Slopes()[static_cast<size_t>(m_nGrade)]);

    const std::string material = m_strMaterial;
    // Reads one input row: cells are numbered from 1 in caption order, so cell 7 is 出流?, 8 is 流量系数
    // and 9 is 作用面积.
    auto fill = [&](const SegmentRow& row, NozzleNode& node, std::string& err) {
        NozzleValues& v = node.v;
        RowNumbers cells(row, err);
        ReadNozzlePipeCells(cells, v);
        v.outflow = cells.Int(7, "出流?");
        v.k = cells.Real(8, "流量系数");
        v.area = cells.Real(9, "作用面积");
        if (!cells.Ok()) return false;
        err = CheckNozzlePipe(v, node.row, material, catalogue);
        if (!err.empty()) return false;
        // An empty cell reads as 0 and takes the system K below; a K written
        // as 0 (or as no number) would make a sprinkler that discharges nothing.
        const bool kBlank = cells.Blank(8);
        // Examples: K blank reads 0 and passes, then takes the system K (for instance 80); K typed
        // as 0 or as -5 is refused with the row number.
        if (v.k < 0 || (v.k == 0 && !kBlank)) {
            err = Format("第 %d 行: 流量系数= %0.0f 不能小等于 0!", node.row, v.k);
            return false;
        }
        if (v.area < 0) {
            err = Format("第 %d 行: 作用面积= %0.2f 不能小于 0!", node.row, v.area);
            return false;
        }
        // The system K is substituted only after the checks, so a blank cell is never refused for
        // reading as 0.
        if (kBlank) v.k = systemK;
        return true;
    };
    // The discharge callback is used only on the tree path; the loop path turns K into an outlet
    // coefficient instead.
    auto discharge = [](const NozzleValues& v, double p) { return zp::SprinklerFlow(v.k, p); };
    // The result cells 9 to 18 follow the result captions from 流量系数 to 后压. Area and intensity stay
    // blank when no area was entered, and the rise and height difference stay blank when they are
    // zero.
    auto format = [](const NozzleNode& node, SegmentRow& r) {
        const NozzleValues& v = node.v;
        FormatNozzleFlowCells(v, r);
        r.cells.Set(9, Format("%0.0f", v.k));
        if (v.area != 0) {
            r.cells.Set(10, Format("%0.2f", v.area));
            r.cells.Set(11, Format("%0.2f", v.intensity));
        }
        r.cells.Set(12, Format("%0.2f", v.fittings));
        r.cells.Set(13, Format("%0.2f", v.calcLength));
        r.cells.Set(14, Format("%0.4f", v.loss));
        if (v.rise != 0) r.cells.Set(15, Format("%0.2f", v.rise));
        if (v.h != 0) r.cells.Set(16, Format("%0.2f", v.h));
        r.cells.Set(17, Format("%0.4f", v.front));
        r.cells.Set(18, Format("%0.4f", v.back));
    };

    // The loop path stores its totals as text, and ComputeWarning and WritesKey read them from
    // there.
    if (m_nNetType == zp::kLoopNet) {
        zp::LoopTotals totals;
        if (!zp::ComputeLoopRows(m_inputRows, m_strSupplyNode, settings, catalogue, fill, format, m_resultRows,
                                 totals, error))
            return false;
        m_strSupplyP = Format("%0.4f", totals.supplyPressure);
        m_strTotalQ = Format("%0.2f", totals.totalFlow);
        return true;
    }
    // The tree path clears the loop totals, so a warning or stored key from an earlier loop
    // calculation does not outlive a change to a tree network.
    m_strSupplyP.clear();
    m_strTotalQ.clear();
    NozzleKind kind(catalogue, settings, fill, discharge);
    return kind.Run(m_inputRows, format, m_resultRows, error);
}

}  // namespace vexal
