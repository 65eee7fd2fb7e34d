// Carbon dioxide network: the cylinder fill ratio, then flow and pressure
// passes in turn until the total flow settles.
#include "families/co2/co2_manage_data.h"
#include "families/co2/co2_network.h"
#include "families/list_items.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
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
    if (!InList(co2::Hazards(), m_nName) || !InList(co2::FireSystems(), m_nFireSystem) ||
        !InList(co2::Pressures(), m_nPress)) {
        error = "系统参数超出范围,请重新选择!";
        return false;
    }
    m_strMaterial = std::string(materials::ListMaterial(materials::Gas(), m_strMaterial));
    // The form keeps the cylinders and the quantity sensible; a file may not.
    if (!StoredFieldsPass(*this, error)) return false;

    const double wa = CheckedNumber(m_strRealDosage);
    const double vb = CheckedNumber(m_strStoreCubage);
    const int n = ReadInt(m_strStoreNumber);
    const double fill = wa / (n * vb);  // kg/L
    if (!(fill >= 0.6 && fill <= 0.67)) {
        error = Format("储存容器中的充装率: %0.3f(kg/L) 应在0.6 - 0.67(kg/L)之间!", fill);
        return false;
    }

    CPipeCatalogue& catalogue = SharedCatalogue();
    if (!catalogue.SelectMaterial(m_strMaterial)) {
        error = Format("管道材质 %s 无此材料!", m_strMaterial.c_str());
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
