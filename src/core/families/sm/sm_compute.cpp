// Drencher network: the nozzle method with open nozzles, each discharging
// through its own outlet diameter, and no pipe slope.
#include "families/nozzle_fields.h"
#include "families/sm/sm_manage_data.h"
#include "network/nozzle_network.h"
#include "network/row_numbers.h"
#include "refdata/pipe_catalogue.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {

bool CSMManageData::Compute(std::string& error) {
    CPipeCatalogue catalogue;
    const bool inRange = InList(sm::Velocities(), m_nMaxV) && InList(sm::Outlets(), m_nDiameter);
    if (!PrepareNozzleCompute(*this, inRange, catalogue, error)) return false;
    const double mu = CheckedNumber(m_strFluxRatio);
    const double formOutlet = ReadDouble(sm::Outlets()[static_cast<size_t>(m_nDiameter)]);

    NozzleSettings settings;
    settings.endPressure = CheckedNumber(m_strStartP);
    settings.velocity = ReadDouble(sm::Velocities()[static_cast<size_t>(m_nMaxV)]);

    const std::string material = m_strMaterial;
    auto fill = [&](const SegmentRow& row, NozzleNode& node, std::string& err) {
        NozzleValues& v = node.v;
        RowNumbers cells(row, err);
        ReadNozzlePipeCells(cells, v);
        v.outlet = cells.Real(7, "出口直径");
        v.outflow = cells.Int(8, "出流?");
        if (!cells.Ok()) return false;
        err = CheckNozzlePipe(v, node.row, material, catalogue);
        if (!err.empty()) return false;
        // Cells are read by value: an empty cell and a written 0 both take
        // the form's nozzle (saved projects hold such rows); any other
        // diameter must be one the nozzles come in.
        if (v.outlet == 0) {
            v.outlet = formOutlet;
        } else if (!sm::IsOutletSize(v.outlet)) {
            err = Format("喷头出口直径:第 %d 行中直径(mm) = %0.1f 无此规格!", node.row, v.outlet);
            return false;
        }
        v.k = mu;
        return true;
    };
    auto discharge = [](const NozzleValues& v, double p) { return sm::OrificeFlow(v.k, v.outlet, p); };
    auto format = [](const NozzleNode& node, SegmentRow& r) { FormatPlainNozzleRow(node.v, true, r); };

    NozzleKind kind(catalogue, settings, fill, discharge);
    return kind.Run(m_inputRows, format, m_resultRows, error);
}

}  // namespace vexal
