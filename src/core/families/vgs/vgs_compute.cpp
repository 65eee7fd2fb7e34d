// Cold-water design flow to GBJ15-88 (α and K, or the fixed formula), sized
// by the velocity classes A, with the older steel and plastic head losses.
#include <algorithm>
#include <cmath>

#include "families/gs3/gs3_manage_data.h"
#include "families/older_supply.h"
#include "families/supply_network.h"
#include "families/vgs/vgs_manage_data.h"
#include "network/supply_flow.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

struct VGSValues : SupplyValues {
    double alpha = 0, k = 0;        // the row's, then N-weighted over the subtree
    double sumAlpha = 0, sumK = 0;  // N-weighted sums while accumulating
};

struct VGSEdition {
    using Values = VGSValues;
    bool coefficients;  // formula 0: α and K, per row in columns 7 and 8
    double formAlpha, formK;

    void Read(RowNumbers& cells, Values& v) const {
        if (!coefficients) return;
        v.alpha = cells.Real(7, "α值");
        v.k = cells.Real(8, "Κ值");
    }

    bool Check(const SegmentRow& row, Values& v, std::string& error) const {
        if (!coefficients) return true;
        if (v.alpha < 0) {
            error = Format("第 %d 行: α值= %0.2f 不能小于零!", row.row, v.alpha);
            return false;
        }
        if (v.k < 0) {
            error = Format("第 %d 行: Κ值= %0.4f 不能小于零!", row.row, v.k);
            return false;
        }
        if (row.cells[7].empty()) v.alpha = formAlpha;
        if (row.cells[8].empty()) v.k = formK;
        return true;
    }

    void Begin(Values& v) const {
        v.sumAlpha = v.alpha * v.n;
        v.sumK = v.k * v.n;
    }

    void Merge(Values& s, const Values& in) const {
        s.sumAlpha += in.alpha * in.n;
        s.sumK += in.k * in.n;
    }

    double DesignFlow(Values& v) const {
        if (!coefficients) return std::min(0.2 * std::sqrt(v.n) + 1.2, 0.2 * v.n);
        if (v.n > 0) {
            v.alpha = v.sumAlpha / v.n;
            v.k = v.sumK / v.n;
        }
        return SquareRootDesignFlow(v.n, v.alpha, v.k);
    }

    // Steel and cast iron from the velocity, the other materials from the flow.
    double UnitLoss(const SupplyForm& form, const Values& v) const {
        return form.catalogue.HeadLossClassic(v.q, v.v, v.dj) * 0.01;
    }
};

// K as the result grid shows it: four decimals, trailing zeros and point dropped.
std::string KText(double k) {
    std::string s = WithoutTrailingZeros("%0.4f", k);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

bool CVGSManageData::Compute(std::string& error) {
    if (!SupplyParametersInRange({{m_nName, gbj::ColdBuildingTypes().size()},
                                  {m_nFormula, vgs::Formulas().size()},
                                  {m_nMaxV, older::ColdVelocities().size()},
                                  {m_nStartP, gs3::EndPressures().size()}},
                                 error))
        return false;
    std::optional<CPipeCatalogue> catalogue = SelectSupplyMaterial(m_strMaterial, materials::OlderSupply(), error);
    if (!catalogue) return false;
    const bool coefficients = m_nFormula == 0;
    // The calculation names the form's coefficients by value before any row;
    // a text that is no usable number is left to the form's own check.
    double formAlpha = 0, formK = 0;
    const bool alphaRead = ReadFiniteNumber(m_strAEdit, formAlpha) == NumberReading::Ok;
    const bool kRead = ReadFiniteNumber(m_strKEdit, formK) == NumberReading::Ok;
    if (coefficients && HasSegmentRows(m_inputRows)) {
        if (alphaRead && formAlpha <= 0) {
            error = Format("α值= %0.2f 不能小等于零!", formAlpha);
            return false;
        }
        if (kRead && formK < 0) {
            error = Format("Κ值= %0.4f 不能小于零!", formK);
            return false;
        }
    }
    if (!StoredFieldsPass(*this, error)) return false;
    SupplyForm form{*catalogue, m_strMaterial, ReadDouble(older::ColdVelocities()[static_cast<size_t>(m_nMaxV)]),
                    ReadDouble(gs3::EndPressures()[static_cast<size_t>(m_nStartP)])};
    form.coldScheme = VelocityScheme::A;
    VGSEdition edition{coefficients, formAlpha, formK};
    return RunSupplyNetwork(m_inputRows, edition, form, [&](auto& net, const auto& runs) {
        m_resultRows = net.ResultRows(runs, [coefficients](const auto& node, SegmentRow& r) {
            const VGSValues& v = node.v;
            FillSupplyFlowCells(v, r, 1);
            if (coefficients) {
                r.cells.SetFixed(9, v.alpha, 2);
                r.cells.Set(10, KText(v.k));
            }
            FillSupplyPressureCells(v, coefficients ? 13 : 11, r);
        }, std::move(m_resultRows));
        return true;
    }, error);
}

}  // namespace vexal
