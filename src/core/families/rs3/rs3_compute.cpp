// Hot-water design flow, sizing and pressures of a GB50015-2003 network, and
// in heat-loss mode the temperature drops, heat losses and circulation flow.
#include "families/hot_water.h"
#include "families/rs3/rs3_manage_data.h"
#include "families/supply_demand.h"
#include "families/supply_fields.h"
#include "families/supply_network.h"
#include "refdata/material_lists.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

// Joins the GB50015-2003 demand values and the heat-loss values into one struct, so a single
// object carries both sets through each row.
struct RS3Values : Gb2003Values, HeatLossValues {};

// Uo or α in column 7, the heat-loss columns after it.
struct RS3Edition : Gb2003Demand {
    using Values = RS3Values;
    // Reads and checks the heat-loss columns. Compute builds it from the form's temperatures and
    // insulation factor.
    HeatLossColumns heat;

    // The demand columns are read first and the heat-loss columns after them, the same order in
    // which they sit in a row.
    void Read(RowNumbers& cells, Values& v) {
        Gb2003Demand::Read(cells, v);
        heat.Read(cells, v);
    }

    bool Check(const SegmentRow& row, Values& v, std::string& error) const {
        // Because of the short-circuit, the heat-loss check runs only after the demand check has
        // passed, so error holds the first failure found.
        return Gb2003Demand::Check(row, v, error) && heat.Check(row.row, v, error);
    }
};

}  // namespace

bool CRS3ManageData::Compute(std::string& error) {
    // Each list index is checked against its list before use; the form lookups below index
    // Velocities and EndPressures with these values directly.
    if (!SupplyParametersInRange({{m_nName, rs3::BuildingTypes().size()},
                                  {m_nCalType, rs3::CalTypes().size()},
                                  {m_nMaxV, rs3::Velocities().size()},
                                  {m_nStartP, rs3::EndPressures().size()}},
                                 error))
        return false;
    std::optional<CPipeCatalogue> catalogue = SelectSupplyMaterial(m_strMaterial, materials::HotWater(), error);
    if (!catalogue) return false;
    // Building type 0 is the dwelling. The dwelling flag decides whether the Uo check below
    // applies and which result cells are filled.
    const bool dwelling = m_nName == 0;
    double formUo = 0;
    if (!CheckSupplyParameters(*this, dwelling, m_strUo, "平均出流概率Uo = %0.2f 不能小于零!", formUo, error))
        return false;
    const HotWaterForm hot{HeatLoss(), CheckedNumber(m_strMaxTemp), CheckedNumber(m_strMinTemp),
                           CheckedNumber(m_strKeepRatio), CheckedNumber(m_strEnvTemp)};
    SupplyForm form{*catalogue, m_strMaterial, ReadDouble(rs3::Velocities()[static_cast<size_t>(m_nMaxV)]),
                    ReadDouble(rs3::EndPressures()[static_cast<size_t>(m_nStartP)])};
    form.hot = true;
    // Here form.hot is set together with the H2 velocity scheme. A pipe length is demanded in
    // heat-loss mode only, which matches FirstShadedColumn in the header.
    form.hotScheme = HotVelocityScheme::H2;
    form.lengthRequired = hot.heatLoss;
    // The form's Uo and α, plus the per-row message that carries the row number.
    RS3Edition edition{{dwelling, formUo, CheckedNumber(m_strA), "第 %d 行: 平均出流概率Uo = %0.2f 不能小于零!"},
                       {hot, 8}};
    // Each row's result cells are filled by FillGb2003ResultCells, and the dwelling flag picks
    // which Uo or α columns are written.
    return ComputeHotWaterRows(
        m_inputRows, edition, form, hot,
        [dwelling](const RS3Values& v, SegmentRow& r) { FillGb2003ResultCells(v, dwelling, r); }, m_resultRows,
        error);
}

}  // namespace vexal
