#pragma once
// Design flows of cold- and hot-water supply pipes by the three code editions,
// shared by the calculators of both: to GB50015-2003 the probability method
// for dwellings and the α method for other buildings (with the N-weighted Uo
// and α of a segment's subtree), the 2001 review draft's boundary method and
// the square-root formula of GBJ15-88.
#include <string>
#include <string_view>

namespace vexal {

// Design flow q (L/s) for `n` fixture units. Dwellings use `uoPercent`
// (αc and U in % are returned); other buildings use `alpha` (αc = U = 0).
// Always at most 0.2 × n; where the probability formula is undefined
// (n < 1 or Uo = 0) the flow is 0.2 × n and U is 100.
double SupplyDesignFlow(double n, double uoPercent, double alpha, bool dwelling, double& alphaC,
                        double& u);

// Design flow (L/s) of the 2001 review draft: above the boundary fixture
// units `nb` the probability is `mo`, below it (1 + β·(N − 1)^(1/3)) / √N;
// q = 0.2·U·N, at most 0.2·N. Below one fixture unit, where the formula has
// no meaning, the cap is the flow.
double DraftDesignFlow(double n, double nb, double beta, double mo);

// Design flow (L/s) of GBJ15-88: 0.2·α·√N + K·N, at most 0.2·N.
double SquareRootDesignFlow(double n, double alpha, double k);

// Unit head loss (MPa/m) of hot water in galvanised steel by the older
// formula, from the velocity v (m/s) and the hot-water diameter dj (mm).
double OlderHotSteelLoss(double v, double dj);

// Uo (%) of a dwelling from the form's texts, "%0.2f"; `current` when Ng is
// not positive, so nothing divides by zero.
std::string DwellingUoText(std::string_view dayUse, std::string_view useNumber, std::string_view kh,
                           std::string_view allN, const std::string& current);

// Accumulation of a supply segment's Uo and α: the running sums sumUo,
// sumAlpha. Begin with the segment's own row, merge each incoming segment
// (after its own accumulation; the caller adds its n), then average.
template <class V>
void BeginSupplyDemand(V& v) {
    v.sumUo = v.uo * v.n;
    v.sumAlpha = v.alpha * v.n;
}
template <class V>
void MergeSupplyDemand(V& s, const V& in) {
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

}  // namespace vexal
