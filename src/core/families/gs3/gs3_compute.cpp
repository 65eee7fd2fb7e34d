// Cold-water design flow, sizing and pressures of a GB50015-2003 network.
#include "families/gs3/gs3_manage_data.h"
#include "families/supply_demand.h"
#include "families/supply_fields.h"
#include "families/supply_network.h"
#include "refdata/material_lists.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

// Per-segment values of the 2003 demand, plus the flush-valve flag read from the grid.
struct GS3Values : Gb2003Values {
    int flag = 0;  // 0: the segment serves flush valves (formula 1)
};

// Uo or α in column 7 and, with the flush-valve formula, the valve flag in column 8.
struct GS3Edition : Gb2003Demand {
    using Values = GS3Values;
    // Set from m_nCalType == 1 in Compute; while it is false, column 8 is never read.
    bool valves;

    void Read(RowNumbers& cells, Values& v) {
        Gb2003Demand::Read(cells, v);
        // Without the valve formula the flag is forced to 1, so DesignFlow never adds the valve
        // term.
        v.flag = valves ? cells.Int(8, "自闭阀?") : 1;
    }

    double DesignFlow(Values& v) const {
        double q = Gb2003Demand::DesignFlow(v);
        // Only a segment flagged 0 under the valve formula gets 1.1 added, e.g. a base flow of 0.8
        // becomes 1.9; a flag of 1 leaves 0.8.
        if (valves && v.flag == 0) q += 1.1;
        return q;
    }
};

}  // namespace

bool CGS3ManageData::Compute(std::string& error) {
    // Each stored index is checked against its list's size before any list is subscripted below,
    // so a record with an out-of-range index stops here.
    if (!SupplyParametersInRange({{m_nName, gs3::BuildingTypes().size()},
                                  {m_nCalType, gs3::Formulas().size()},
                                  {m_nMaxV, gs3::Velocities().size()},
                                  {m_nStartP, gs3::EndPressures().size()}},
                                 error))
        return false;
    // When no catalogue comes back for the material name, the calculation ends here.
    std::optional<CPipeCatalogue> catalogue = SelectSupplyMaterial(m_strMaterial, materials::Supply(), error);
    if (!catalogue) return false;
    // Only building type 0 counts as a dwelling; the flag picks between the form's Uo and α for
    // demand and result cells.
    const bool dwelling = m_nName == 0;
    double formUo = 0;
    if (!CheckSupplyParameters(*this, dwelling, m_strUo, "平均出流概率Uo = %0.2f 不能小于 0!", formUo, error))
        return false;
    // Velocity and end pressure are parsed from the text of the chosen list items.
    const SupplyForm form{*catalogue, m_strMaterial, ReadDouble(gs3::Velocities()[static_cast<size_t>(m_nMaxV)]),
                          ReadDouble(gs3::EndPressures()[static_cast<size_t>(m_nStartP)])};
    // The edition carries the dwelling flag, the form's Uo, the α value and the per-row message
    // for a negative Uo; valves are on only for formula 1.
    GS3Edition edition{{dwelling, formUo, CheckedNumber(m_strA), "第 %d 行: 平均出流概率Uo = %0.2f 不能小于 0!"}, m_nCalType == 1};
    // The callback runs once the network is built; it rebuilds m_resultRows, moving the old list
    // in.
    return RunSupplyNetwork(m_inputRows, edition, form, [&](auto& net, const auto& runs) {
        m_resultRows = net.ResultRows(runs, [dwelling](const auto& node, SegmentRow& r) {
            FillGb2003ResultCells(node.v, dwelling, r);
        }, std::move(m_resultRows));
        return true;
    }, error);
}

}  // namespace vexal
