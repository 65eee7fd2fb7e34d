// Heptafluoropropane network: the intermediate container pressure during
// discharge against the pressure the network needs at its supply end, then
// the fill-density, pipe-volume and end-pressure checks.
#include "families/fm/fm_manage_data.h"
#include "families/fm/fm_network.h"
#include "families/gas_fields.h"
#include "families/list_items.h"
#include "refdata/pipe_catalogue.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

// Passes of the whole network allowed in one phase. Every pass raises each
// nozzle, so the specific-discharge table ends the phase long before; the
// bound only guards against a phase that would otherwise not end.
constexpr int kMaxPasses = 200'000;
// Highest fill density of the cylinders, kg/m³.
constexpr double kMaxFillDensity = 1150;

}  // namespace

bool CFMManageData::Compute(std::string& error) {
    m_strWarning.clear();
    CPipeCatalogue catalogue;
    if (!PrepareGasCompute(*this, InList(fm::Pressures(), m_nPress) && InList(fm::Hazards(), m_nName), catalogue,
                           error))
        return false;
    const double p0 = fm::StoragePressure(m_nPress);

    fm::Network net(catalogue, m_nPress, m_strMaterial);
    if (!net.Build(m_inputRows, error)) return false;

    const double w = CheckedNumber(m_strRealDosage);
    const double vb = CheckedNumber(m_strStoreCubage);
    const int n = ReadInt(m_strStoreNumber);
    const double v0 = n * vb / 1000;                 // container volume, m³
    const double vg = v0 - w / fm::kLiquidDensity;   // gas volume, m³

    auto pass = [&](double step) {
        if (net.Pass(step, error)) return true;
        if (error.empty()) error = NotSettledMessage(m_strSystemName);
        return false;
    };
    if (!pass(fm::kSizingStep)) return false;

    // Sizing: the nozzles rise until the network needs nearly the pressure
    // the containers hold half way through the discharge.
    const double a = vg * p0;
    double pm = 0;
    for (int k = 0;; ++k) {
        pm = a / (w / (2 * fm::kLiquidDensity) + net.PipeVolume() + vg);
        if (pm - net.EndPressure() < 0.5) break;
        if (k == kMaxPasses) {
            error = NotSettledMessage(m_strSystemName);
            return false;
        }
        if (!pass(fm::kSizingStep)) return false;
    }
    net.KeepChosenSizes();
    // Fine steps until the end pressure meets the intermediate pressure.
    for (int k = 0;; ++k) {
        if (k == kMaxPasses) {
            error = NotSettledMessage(m_strSystemName);
            return false;
        }
        if (!pass(fm::kFinalStep)) return false;
        if (pm - net.EndPressure() < 0.0002) break;
    }

    const double density = w / v0;
    if (density > kMaxFillDensity) {
        error = Format("充装率= %0.0f (kg/m3) 不得大于 1150 (kg/m3)!", density);
        return false;
    }
    const double vp = net.PipeVolume();
    if (vp / vg > 0.8)
        m_strWarning = Format("管道容积 = %0.4f (m3) 与 充装容积 = %0.4f (m3) 比率 %0.1f%% 不宜大于 80%% !", vp,
                              vg, 100 * vp / vg);
    const double pend = net.EndPressure();
    // The pipe-volume warning stands beside this failure: both are shown.
    if (pend - pm > 0.001) {
        error = Format("末端压力 = %0.4f (MPa) 大于 中期压力 = %0.4f (MPa) !\n\n喷头起端压力将小于 0.5 (MPa)!",
                       pend, pm);
        return false;
    }
    m_resultRows = net.ResultRows();
    // The result's heading shows the quantity its parameters give (a file
    // may hold one computed without the altitude correction).
    UpdateDesignQuantity();
    return true;
}

}  // namespace vexal
