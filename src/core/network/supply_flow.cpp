#include "network/supply_flow.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "refdata/repeated_pow.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {

double SupplyDesignFlow(double n, double uoPercent, double alpha, bool dwelling, double& alphaC,
                        double& u) {
    if (!dwelling) {
        u = 0;
        alphaC = 0;
        return std::min(0.2 * alpha * std::sqrt(n), 0.2 * n);
    }
    // Probability method: αc depends on Uo only; U is undefined below one
    // fixture unit, where the cap 0.2 × N is the flow.
    double uo = uoPercent / 100, q = 0.2 * n;
    alphaC = 0;
    u = 100;
    // A probability so small that 200 / u overflows computes as Uo = 0.
    if (uo > 0 && std::isfinite(200 / uo)) {
        double c = 200 / uo;
        if (c > 1) alphaC = (std::sqrt(c) * uo - 1) / RepeatedPow(c - 1, 0.49);  // Uo is mostly the system's
        if (c > 1 && n >= 1) {
            u = 100 * (1 + alphaC * std::pow(n - 1, 0.49)) / std::sqrt(n);
            q = 0.2 * (u / 100) * n;
            if (q > 40) q = 0.2 * uo * n;
        }
    }
    return std::min(q, 0.2 * n);
}

double DraftDesignFlow(double n, double nb, double beta, double mo) {
    double q = 0.2 * n;
    if (n > nb)
        q = 0.2 * mo * n;
    else if (n >= 1)
        q = 0.2 * ((1 + beta * std::pow(n - 1, 0.3333333333333333)) / std::sqrt(n)) * n;
    return std::min(q, 0.2 * n);
}

double SquareRootDesignFlow(double n, double alpha, double k) {
    return std::min(0.2 * alpha * std::sqrt(n) + k * n, 0.2 * n);
}

double OlderHotSteelLoss(double v, double dj) {
    if (!(v > 0) || !(dj > 0)) return 0;
    const double d = dj / 1000;
    if (v >= 0.44) return 0.01 * 0.0010524 * v * v / std::pow(d, 1.3);
    return 0.01 * 0.000897 * v * v / std::pow(d, 1.3) * std::pow(1 + 0.3187 / v, 0.3);
}

std::string DwellingUoText(std::string_view dayUse, std::string_view useNumber, std::string_view kh,
                           std::string_view allN, const std::string& current) {
    double q0 = 0, m = 0, k = 0, ng = 0;
    // A field without a usable number leaves Uo as it was; its own check
    // refuses it.
    for (auto [text, value] : {std::pair{dayUse, &q0}, {useNumber, &m}, {kh, &k}, {allN, &ng}})
        if (ReadFiniteNumber(text, *value) != NumberReading::Ok) return current;
    if (ng <= 0) return current;
    // 17280 = 0.2 L/s per unit × 24 h × 3600 s, as the program has always stored it.
    return Format("%0.2f", q0 * m * k * 100 / (ng * 17280.000000000004));
}

}  // namespace vexal
