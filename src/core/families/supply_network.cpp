/*
 * Shared steps of every supply edition: checking list indexes and the material before a
 * calculation, reading and checking columns 3 to 6 of each row, sizing a segment, the
 * Hazen-Williams unit loss and writing result cells. SupplyKind::Fill reads these columns, then
 * runs CheckSupplyColumns, the edition's own Check and FinishSupplyRow in that order.
 * SupplyKind::Compute calls SizeSupplySegment before the edition's UnitLoss, so the unit loss
 * always sees the chosen diameter.
 */
#include "families/supply_network.h"

#include "project/manage_data.h"
#include "refdata/material_lists.h"

namespace vexal {

// The first pair whose index falls outside [0, size) stops the check with one shared message; an
// empty list passes.
bool SupplyParametersInRange(std::initializer_list<std::pair<int, size_t>> lists, std::string& error) {
    for (const auto& [index, size] : lists) {
        if (index < 0 || static_cast<size_t>(index) >= size) {
            error = "系统参数超出范围,请重新选择!";
            return false;
        }
    }
    return true;
}

std::optional<CPipeCatalogue> SelectSupplyMaterial(std::string& material, std::span<const std::string_view> list,
                                                   std::string& error) {
    CPipeCatalogue catalogue;
    if (!materials::SelectListMaterial(catalogue, list, material, error)) return std::nullopt;
    return catalogue;
}

void ReadSupplyColumns(RowNumbers& cells, SupplyValues& v) {
    v.n = cells.Real(3, "当量");
    v.length = cells.Real(4, "管长");
    v.dn = cells.Int(5, "管径(DN)");
    v.rowV = cells.Real(6, "控制流速");
}

// With lengthRequired a zero length is refused by the first length check; otherwise zero passes
// and only a negative length is refused. A DN of 0 skips the catalogue lookup, since sizing
// chooses it.
bool CheckSupplyColumns(const SupplyForm& form, int row, const SupplyValues& v, std::string& error) {
    if (v.n < 0) {
        error = Format("第 %d 行: 当量= %0.2f 不能小于零!", row, v.n);
        return false;
    }
    if (form.lengthRequired && v.length <= 0) {
        error = Format("第 %d 行: 管长= %0.2f 不能小等于零!", row, v.length);
        return false;
    }
    // A negative length would silently give a pressure gain.
    if (v.length < 0) {
        error = Format("第 %d 行: 管长= %0.2f 不能小于零!", row, v.length);
        return false;
    }
    if (v.dn != 0 && !form.catalogue.HasSize(v.dn)) {
        error = NoSuchSizeMessage(form.material, row, v.dn);
        return false;
    }
    return true;
}

bool FinishSupplyRow(const SupplyForm& form, const SegmentRow& row, SupplyValues& v, std::string& error) {
    // A negative velocity would size by the root of a negative number.
    if (v.rowV < 0) {
        error = Format("第 %d 行: 控制流速= %0.2f 不能小于零!", row.row, v.rowV);
        return false;
    }
    // Only a blank cell takes the form's velocity; a typed 0 stays 0, and sizing then falls back
    // to formV anyway.
    if (row.cells[6].empty()) v.rowV = form.formV;
    return true;
}

void SizeSupplySegment(const SupplyForm& form, SupplyValues& v) {
    const CPipeCatalogue& catalogue = form.catalogue;
    int dn = v.dn;
    double outer = 0, dj = 0;
    const double limit = v.rowV != 0 ? v.rowV : form.formV;
    if (form.hot) {
        if (dn != 0) {
            catalogue.HotSizeOf(dn, outer, dj);
        } else if (limit != 0) {
            // 1.273239545 is 4/π, so this is d = √(4Q/(πv)) with q turned from L/s to m³/s and the
            // result from m to mm; e.g. q = 1 L/s at 1 m/s gives about 35.7 mm.
            catalogue.HotSizeForDiameter(1000 * std::sqrt(v.q * 0.001 * 1.273239545 / limit), outer, dn, dj);
        } else {
            catalogue.HotSizeForFlow(v.q, form.hotScheme, outer, dn, dj);
        }
    } else {
        if (dn != 0) {
            catalogue.CalcDiameterOf(dn, dj);
        } else if (limit != 0) {
            catalogue.SizeForDiameter(1000 * std::sqrt(0.001 * v.q * 1.273239545 / limit), dn, dj);
        } else {
            catalogue.SizeForFlow(v.q, form.coldScheme, dn, dj);
        }
    }
    v.dn = dn;
    v.outer = outer;
    v.dj = dj;
}

double HazenWilliamsLoss(const SupplyForm& form, const SupplyValues& v) {
    return form.catalogue.HeadLossHW(v.q, v.dj) * 0.01;
}

void FillSupplyFlowCells(const SupplyValues& v, SegmentRow& r, int nDecimals) {
    r.cells.SetFixed(3, v.n, nDecimals);
    r.cells.SetFixed(4, v.q, 2);
    r.cells.SetInt(5, v.dn);
    r.cells.SetFixed(6, v.v, 2);
    r.cells.SetFixed(7, v.i, 5);
    if (v.length != 0) r.cells.SetFixed(8, v.length, 2);
}

// A segment without length keeps all three cells blank; with last = 13 they are columns 11, 12 and
// 13.
void FillSupplyPressureCells(const SupplyValues& v, int last, SegmentRow& r) {
    if (v.length == 0) return;
    r.cells.SetFixed(static_cast<size_t>(last - 2), v.loss, 4);
    r.cells.SetFixed(static_cast<size_t>(last - 1), v.front, 4);
    r.cells.SetFixed(static_cast<size_t>(last), v.back, 4);
}

}  // namespace vexal
