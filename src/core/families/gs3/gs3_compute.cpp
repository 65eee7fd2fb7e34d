// Cold-water design flow, sizing and pressures of a GB50015-2003 network.
#include <cmath>

#include "families/gs3/gs3_manage_data.h"
#include "families/supply_fields.h"
#include "network/row_numbers.h"
#include "network/segment_network.h"
#include "network/supply_flow.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

struct GS3Values {
    double n = 0;       // own fixture units (column 3), then accumulated
    double length = 0;
    int dn = 0;         // 0 lets the calculation choose
    double rowV = 0;    // control velocity of the row, m/s; 0 sizes by DN class
    double uo = 0;      // %, dwellings
    double alpha = 0;   // public buildings
    int flag = 0;       // 0: the segment serves flush valves (formula 1)
    double sumUo = 0, sumAlpha = 0;  // N-weighted sums while accumulating
    double alphaC = 0, u = 0, q = 0, dj = 0, v = 0, i = 0, loss = 0, front = 0, back = 0;
};

struct GS3Kind {
    using Values = GS3Values;
    using Node = SegmentNode<Values>;

    const CGS3ManageData& d;
    CPipeCatalogue& catalogue;
    bool dwelling;
    double formV, formUo, formAlpha, endPressure;

    bool Fill(const SegmentRow& row, Node& node, std::string& error) {
        Values& v = node.v;
        RowNumbers cells(row, error);
        double col7 = ReadSupplyCells(cells, dwelling, v);
        v.flag = d.m_nCalType == 1 ? cells.Int(8, "自闭阀?") : 1;
        if (!cells.Ok()) return false;
        if (v.n < 0) {
            error = Format("第 %d 行: 当量= %0.2f 不能小于零!", node.row, v.n);
            return false;
        }
        if (v.dn != 0 && !catalogue.HasSize(v.dn)) {
            error = Format("%s:第 %d 行中管径(DN) = %d 无此规格!", d.m_strMaterial.c_str(), node.row, v.dn);
            return false;
        }
        if (dwelling && col7 < 0) {
            error = Format("第 %d 行: 平均出流概率Uo = %0.2f 不能小于 0!", node.row, col7);
            return false;
        }
        if (!dwelling && col7 < 0) {
            error = Format("第 %d 行: α值 = %0.2f 不能小于零!", node.row, col7);
            return false;
        }
        // A negative length or velocity would silently give wrong losses or sizes.
        if (v.length < 0) {
            error = Format("第 %d 行: 管长= %0.2f 不能小于零!", node.row, v.length);
            return false;
        }
        if (v.rowV < 0) {
            error = Format("第 %d 行: 控制流速= %0.2f 不能小于零!", node.row, v.rowV);
            return false;
        }
        if (row.cells[6].empty()) v.rowV = formV;
        v.uo = dwelling ? (row.cells[7].empty() ? formUo : col7) : formUo;
        v.alpha = dwelling ? formAlpha : (row.cells[7].empty() ? formAlpha : col7);
        return true;
    }

    void Begin(Node& s) { BeginSupplyDemand(s.v); }

    void Merge(Node& s, const Node& in) { MergeSupplyDemand(s.v, in.v); }

    double StartValue(const Node&) const { return endPressure; }

    std::string EndError(const Node& s) const {
        if (s.v.n == 0) return Format("第 %d 行: 支管末端当量不能为零!", s.row);
        return {};
    }

    double Compute(Node& s, double far) {
        Values& v = s.v;
        AverageSupplyDemand(v);
        v.q = SupplyDesignFlow(v.n, v.uo, v.alpha, dwelling, v.alphaC, v.u);
        if (d.m_nCalType == 1 && v.flag == 0) v.q += 1.1;

        int dn = v.dn;
        double dj = 0;
        if (dn != 0) {
            catalogue.CalcDiameterOf(dn, dj);
        } else {
            double limit = v.rowV != 0 ? v.rowV : formV;
            if (limit != 0) {
                double need = 1000 * std::sqrt(0.001 * v.q * 1.273239545 / limit);
                catalogue.SizeForDiameter(need, dn, dj);
            } else {
                catalogue.SizeForFlow(v.q, VelocityScheme::B, dn, dj);
            }
        }
        v.dn = dn;
        v.dj = dj;
        v.v = dj > 0 ? v.q / dj * (1273.2396 / dj) : 0;
        v.i = dj > 0 ? catalogue.HeadLossHW(v.q, dj) * 0.01 : 0;
        v.loss = v.i * v.length;
        v.front = far;
        v.back = far + v.loss;
        return v.back;
    }

};

bool InRange(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

}  // namespace

bool CGS3ManageData::Compute(std::string& error) {
    if (!InRange(m_nName, gs3::BuildingTypes().size()) || !InRange(m_nCalType, gs3::Formulas().size()) ||
        !InRange(m_nMaxV, gs3::Velocities().size()) || !InRange(m_nStartP, gs3::EndPressures().size())) {
        error = "系统参数超出范围,请重新选择!";
        return false;
    }
    m_strMaterial = std::string(materials::ListMaterial(materials::Supply(), m_strMaterial));
    CPipeCatalogue& catalogue = SharedCatalogue();
    if (CPipeCatalogue::MaterialCodeOf(m_strMaterial) == 0 || !catalogue.SelectMaterial(m_strMaterial)) {
        error = Format("管道材质 %s 无此材料!", m_strMaterial.c_str());
        return false;
    }
    const bool dwelling = m_nName == 0;
    double formUo = 0;
    if (!CheckSupplyParameters(*this, dwelling, m_strUo, "平均出流概率Uo = %0.2f 不能小于 0!", formUo, error))
        return false;
    GS3Kind kind{*this,
                 catalogue,
                 dwelling,
                 ReadDouble(gs3::Velocities()[static_cast<size_t>(m_nMaxV)]),
                 formUo,
                 CheckedNumber(m_strA),
                 ReadDouble(gs3::EndPressures()[static_cast<size_t>(m_nStartP)])};
    SegmentNetwork<GS3Kind> net(kind);
    if (!net.BuildAndAccumulate(m_inputRows)) {
        error = net.Error();
        return false;
    }
    m_resultRows = net.ResultRows(net.ListChains(), [dwelling](const auto& node, SegmentRow& r) {
        FillSupplyResultCells(node.v, dwelling, r);
    });
    return true;
}

}  // namespace vexal
