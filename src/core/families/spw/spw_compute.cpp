// Water spray network: the nozzle method with one K for every nozzle and no
// pipe slope.
#include "families/nozzle_fields.h"
#include "families/spw/spw_manage_data.h"
#include "network/nozzle_network.h"
#include "network/row_numbers.h"
#include "refdata/pipe_catalogue.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {

// Every nozzle uses the form's K; rows carry no outlet diameter, so "出流?" is column 7.
bool CSPWManageData::Compute(std::string& error) {
    CPipeCatalogue catalogue;
    // The velocity index is checked before it is used to index the list below.
    if (!PrepareNozzleCompute(*this, InList(spw::Velocities(), m_nMaxV), catalogue, error)) return false;
    const double k = CheckedNumber(m_strFluxRatio);

    NozzleSettings settings;
    settings.endPressure = CheckedNumber(m_strStartP);
    settings.velocity = ReadDouble(spw::Velocities()[static_cast<size_t>(m_nMaxV)]);

    const std::string material = m_strMaterial;
    auto fill = [&](const SegmentRow& row, NozzleNode& node, std::string& err) {
        NozzleValues& v = node.v;
        RowNumbers cells(row, err);
        ReadNozzlePipeCells(cells, v);
        v.outflow = cells.Int(7, "出流?");
        if (!cells.Ok()) return false;
        // K is set from the form for every row before the pipe check.
        v.k = k;
        err = CheckNozzlePipe(v, node.row, material, catalogue);
        return err.empty();
    };
    // Each nozzle's discharge comes from the shared K and the pressure at that nozzle.
    auto discharge = [](const NozzleValues& v, double p) { return NozzleFlowByK(v.k, p); };
    // Passes false where the drencher passes true; the drencher's rows carry an outlet diameter.
    auto format = [](const NozzleNode& node, SegmentRow& r) { FormatPlainNozzleRow(node.v, false, r); };

    NozzleKind kind(catalogue, settings, fill, discharge);
    return kind.Run(m_inputRows, format, m_resultRows, error);
}

}  // namespace vexal
