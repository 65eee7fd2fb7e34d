// Cold-water design flow to the 2001 review draft, with the supply network's
// sizing (velocity classes A), Hazen-Williams losses and pressures.
#include "families/gs2/gs2_manage_data.h"
#include "families/gs3/gs3_manage_data.h"
#include "families/older_supply.h"
#include "families/supply_network.h"
#include "network/supply_flow.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

struct GS2Values : SupplyValues {
    int flag = 0;  // 0: the segment serves flush valves (formula 1)
};

struct GS2Edition {
    using Values = GS2Values;
    double nb, beta, mo;  // 分界当量, β, mo of the form
    bool valves;

    // The valve flag is column 7 in the flush-valve layout.
    void Read(RowNumbers& cells, Values& v) const { v.flag = valves ? cells.Int(7, "自闭阀?") : 1; }
    bool Check(const SegmentRow&, Values&, std::string&) const { return true; }
    void Begin(Values&) const {}
    void Merge(Values&, const Values&) const {}

    double DesignFlow(Values& v) const {
        double q = DraftDesignFlow(v.n, nb, beta, mo);
        if (valves && v.flag == 0) q += 1.1;
        return q;
    }

    double UnitLoss(const SupplyForm& form, const Values& v) const { return HazenWilliamsLoss(form, v); }
};

}  // namespace

bool CGS2ManageData::Compute(std::string& error) {
    if (!SupplyParametersInRange({{m_nName, draft::BuildingTypes().size()},
                                  {m_nCalType, gs3::Formulas().size()},
                                  {m_nMaxV, older::ColdVelocities().size()},
                                  {m_nStartP, gs3::EndPressures().size()}},
                                 error))
        return false;
    std::optional<CPipeCatalogue> catalogue = SelectSupplyMaterial(m_strMaterial, materials::OlderSupply(), error);
    if (!catalogue || !StoredFieldsPass(*this, error)) return false;
    SupplyForm form{*catalogue, m_strMaterial, ReadDouble(older::ColdVelocities()[static_cast<size_t>(m_nMaxV)]),
                    ReadDouble(gs3::EndPressures()[static_cast<size_t>(m_nStartP)])};
    form.coldScheme = VelocityScheme::A;
    // 分界当量 is a whole number, read as the form reads it ("12.7" is 12).
    GS2Edition edition{static_cast<double>(ReadInt(m_strSperateN)), CheckedNumber(m_strB), CheckedNumber(m_strMo), m_nCalType == 1};
    return RunSupplyNetwork(m_inputRows, edition, form, [&](auto& net, const auto& runs) {
        m_resultRows = net.ResultRows(runs, [](const auto& node, SegmentRow& r) {
            FillSupplyHydraulicCells(node.v, 11, r);
        }, std::move(m_resultRows));
        return true;
    }, error);
}

}  // namespace vexal
