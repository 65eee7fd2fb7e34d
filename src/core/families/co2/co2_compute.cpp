// Carbon dioxide network: the cylinder fill ratio, then flow and pressure
// passes in turn until the total flow settles.
#include "families/co2/co2_manage_data.h"
#include "families/co2/co2_network.h"
#include "families/gas_fields.h"
#include "families/list_items.h"
#include "refdata/pipe_catalogue.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

// Flow and pressure passes allowed before the calculation counts as not
// settling. The nozzle pressures move by at most 0.01 MPa a pass within a
// table 3.77 MPa wide, so a settling network needs far fewer.
constexpr int kMaxPasses = 20'000;

}  // namespace

bool CCO2ManageData::Compute(std::string& error) {
    CPipeCatalogue catalogue;
    if (!PrepareGasCompute(*this,
                           InList(co2::Hazards(), m_nName) && InList(co2::FireSystems(), m_nFireSystem) &&
                               InList(co2::Pressures(), m_nPress),
                           catalogue, error))
        return false;

    const double wa = CheckedNumber(m_strRealDosage);
    const double vb = CheckedNumber(m_strStoreCubage);
    const int n = ReadInt(m_strStoreNumber);
    const double fill = wa / (n * vb);  // kg/L
    if (!(fill >= 0.6 && fill <= 0.67)) {
        error = Format("储存容器中的充装率: %0.3f(kg/L) 应在0.6 - 0.67(kg/L)之间!", fill);
        return false;
    }

    co2::Network net(catalogue, m_strMaterial);
    if (!net.Build(m_inputRows, error)) return false;
    if (!net.FlowPass(error)) return false;

    double step = 0.01;
    double qOld = net.RootFlow();
    double prev = 0;
    for (int i = 0;; ++i) {
        if (i == kMaxPasses) {
            error = NotSettledMessage(m_strSystemName);
            return false;
        }
        if (!net.PressurePass(step, error)) {
            if (error.empty()) error = NotSettledMessage(m_strSystemName);
            return false;
        }
        if (!net.FlowPass(error)) return false;
        const double qNew = net.RootFlow();
        if (qNew < qOld) step = 0.001;
        // prev is left alone every fifth pass, so a flow swinging between
        // two values is caught at the next comparison.
        if (i % 5 != 0) {
            if (qNew == prev) break;
            prev = qNew;
        }
        qOld = qNew;
    }
    m_resultRows = net.ResultRows();
    return true;
}

}  // namespace vexal
