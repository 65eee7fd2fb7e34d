#pragma once
// Design flow of cold- and hot-water supply pipes to GB50015-2003, shared by
// both calculators: the probability method for dwellings, the α method for
// other buildings, and the N-weighted Uo and α of a segment's subtree.
#include <string>
#include <string_view>

#include "network/row_numbers.h"
#include "project/segment_row.h"
#include "text/text.h"

namespace vexal {

// Design flow q (L/s) for `n` fixture units. Dwellings use `uoPercent`
// (αc and U in % are returned); other buildings use `alpha` (αc = U = 0).
// Always at most 0.2 × n; where the probability formula is undefined
// (n < 1 or Uo = 0) the flow is 0.2 × n and U is 100.
double SupplyDesignFlow(double n, double uoPercent, double alpha, bool dwelling, double& alphaC,
                        double& u);

// Uo (%) of a dwelling from the form's texts, "%0.2f"; `current` when Ng is
// not positive, so nothing divides by zero.
std::string DwellingUoText(std::string_view dayUse, std::string_view useNumber, std::string_view kh,
                           std::string_view allN, const std::string& current);

// Columns 3 to 7 of a supply row into v's n, length, dn and rowV; returns
// column 7 (Uo for dwellings, α otherwise). Refusals are kept in `cells`.
template <class V>
double ReadSupplyCells(RowNumbers& cells, bool dwelling, V& v) {
    v.n = cells.Real(3, "当量");
    v.length = cells.Real(4, "管长");
    v.dn = cells.Int(5, "管径(DN)");
    v.rowV = cells.Real(6, "控制流速");
    return cells.Real(7, dwelling ? "平均出流概率Uo" : "α值");
}

// Accumulation of a supply segment's load: its fields n, uo, alpha and the
// running sums sumUo, sumAlpha. Begin with the segment's own row, merge each
// incoming segment (after its own accumulation), then average.
template <class V>
void BeginSupplyDemand(V& v) {
    v.sumUo = v.uo * v.n;
    v.sumAlpha = v.alpha * v.n;
}
template <class V>
void MergeSupplyDemand(V& s, const V& in) {
    s.n += in.n;
    s.sumUo += in.uo * in.n;
    s.sumAlpha += in.alpha * in.n;
}
template <class V>
void AverageSupplyDemand(V& v) {
    if (v.n > 0) {
        v.uo = v.sumUo / v.n;
        v.alpha = v.sumAlpha / v.n;
    }
}

// Result cells 3 onward of a supply segment (fields n, q, dn, v, i, uo,
// alphaC, alpha, length, loss, front, back): Uo and αc for dwellings, α
// otherwise; a segment without length shows no length, loss or pressures.
template <class V>
void FillSupplyResultCells(const V& v, bool dwelling, SegmentRow& r) {
    r.cells[3] = Format("%0.2f", v.n);
    r.cells[4] = Format("%0.2f", v.q);
    r.cells[5] = Format("%d", v.dn);
    r.cells[6] = Format("%0.2f", v.v);
    r.cells[7] = Format("%0.5f", v.i);
    int last;
    if (dwelling) {
        r.cells[9] = Format("%0.2f", v.uo);
        r.cells[10] = Format("%0.5f", v.alphaC);
        last = 13;
    } else {
        r.cells[9] = Format("%0.1f", v.alpha);
        last = 12;
    }
    if (v.length != 0) {
        r.cells[8] = Format("%0.2f", v.length);
        r.cells[last - 2] = Format("%0.4f", v.loss);
        r.cells[last - 1] = Format("%0.4f", v.front);
        r.cells[last] = Format("%0.4f", v.back);
    }
}

}  // namespace vexal
