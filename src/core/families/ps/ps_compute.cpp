// Building sewage: design flows, stacks from the capacity tables and
// horizontal pipes from the partly full pipe hydraulics.
#include <algorithm>
#include <array>
#include <cmath>

#include "families/ps/ps_manage_data.h"
#include "network/gravity.h"
#include "network/row_numbers.h"
#include "network/segment_network.h"
#include "network/sewer_levels.h"
#include "project/form_description.h"
#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace ps {
namespace {

struct StackLimit {
    int dn;
    double below;  // l/s: the size carries flows below this
};

// Stack capacities by material (0 cast iron, 1 plastic) and venting
// (0 stack vent only, 1 vent stack).
constexpr std::array<StackLimit, 5> kCastIronVent0{{{50, 1.0}, {75, 2.5}, {100, 4.5}, {125, 7.0}, {150, 10.0}}};
constexpr std::array<StackLimit, 4> kCastIronVent1{{{75, 5.0}, {100, 9.0}, {125, 14.0}, {150, 25.0}}};
constexpr std::array<StackLimit, 6> kPlasticVent0{
    {{50, 1.2}, {75, 3.0}, {90, 3.8}, {110, 5.4}, {125, 7.5}, {160, 12.0}}};
constexpr std::array<StackLimit, 3> kPlasticVent1{{{110, 10.0}, {125, 16.0}, {160, 28.0}}};

std::span<const StackLimit> StackTable(int material, int venting) {
    if (material == 0) return venting == 0 ? std::span<const StackLimit>(kCastIronVent0) : kCastIronVent1;
    return venting == 0 ? std::span<const StackLimit>(kPlasticVent0) : kPlasticVent1;
}

}  // namespace

double DesignFlow(double alpha, double np, double qmax) {
    double qp = 0.12 * alpha * std::sqrt(np) + qmax;
    if (qp > 0.33 * np) qp = 0.33 * np;
    return qp;
}

int StackSize(int material, int venting, double qp) {
    for (const StackLimit& s : StackTable(material, venting))
        if (qp < s.below) return s.dn;
    return -1;
}

int LargestStackSize(int material, int venting) { return StackTable(material, venting).back().dn; }

double Roughness(int material) {
    if (material == 0) return 0.013;
    if (material == 1) return 0.009;
    return 0.014;
}

double StandardSlope(int material, int dn) {
    if (material == 1) return 0.026;
    if (material != 0) return 0.020;
    switch (dn) {
        case 50: return 0.035;
        case 75: return 0.025;
        case 100: return 0.020;
        case 125: return 0.015;
        case 150: return 0.010;
        default: return 0.008;  // DN200 and larger
    }
}

double FillLimit(double d) { return d < 150 ? 0.5 : 0.6; }

int LargeFixtureSize(int material, int dn, double qmax) {
    const bool plastic = material == 1;
    if (qmax >= 1.5 && qmax <= 2.5) {
        if (dn < 100) return plastic ? 110 : 100;
    } else if (qmax >= 3.0) {
        if (dn < 150) return plastic ? 160 : 150;
    }
    return dn;
}

}  // namespace ps

namespace {

struct PSValues {
    double np = 0;        // own fixture units, then accumulated
    double alpha = 0;     // own α, then the Np-weighted mean
    double sumAlpha = 0;  // Σ Np·α while accumulating
    double qmax = 0;      // the row's largest fixture discharge (the system's when blank)
    double slope = 0;     // given, or the one chosen
    int dn = 0;           // given, or the one chosen
    int flag = 0;         // 0 stack, anything else horizontal
    int dnUp = 0;         // largest size among the incoming segments
    bool upFailed = false;
    double qp = 0, fill = 0, velocity = 0;
    bool ok = true;
    bool tableFailed = false;  // a stack beyond its capacity table
};

struct PSKind {
    using Values = PSValues;
    using Node = SegmentNode<Values>;

    const std::string& material;
    CPipeCatalogue& catalogue;
    int m;  // material index
    int venting;
    double alphaSys, qmaxSys;
    std::string warning;

    bool Fill(const SegmentRow& row, Node& node, std::string& error) {
        Values& v = node.v;
        RowNumbers cells(row, error);
        v.np = cells.Real(3, "当量");
        v.dn = cells.Int(4, "管径(DN)");
        v.slope = cells.Real(5, "坡度");
        v.qmax = cells.Real(6, "最大一个流量");
        v.alpha = cells.Real(7, "α值");
        v.flag = cells.Int(8, "管道状态?");
        if (!cells.Ok()) return false;
        if (v.np < 0) {
            error = Format("第 %d 行: 当量= %0.2f 不能小于零!", node.row, v.np);
            return false;
        }
        if (v.dn != 0 && !catalogue.HasSize(v.dn)) {
            error = NoSuchSizeMessage(material, node.row, v.dn);
            return false;
        }
        if (v.slope != 0 && !(v.slope > 0.001 && v.slope < 5.0)) {
            error = Format("坡度:第 %d 行中坡度 = %0.3f 应在0.001 - 5.0 之间!", node.row, v.slope);
            return false;
        }
        // A negative discharge or α would give negative design flows.
        if (v.qmax < 0) {
            error = Format("第 %d 行: 最大一个流量 = %0.2f 不能小于零!", node.row, v.qmax);
            return false;
        }
        if (v.alpha < 0) {
            error = Format("第 %d 行: α值 = %0.2f 不能小于零!", node.row, v.alpha);
            return false;
        }
        if (row.cells[6].empty()) v.qmax = qmaxSys;
        if (row.cells[7].empty()) v.alpha = alphaSys;
        return true;
    }

    void Begin(Node& s) {
        s.v.sumAlpha = s.v.np * s.v.alpha;
        s.v.dnUp = 0;
        s.v.upFailed = false;
    }

    void Merge(Node& s, const Node& in) {
        s.v.np += in.v.np;
        s.v.sumAlpha += in.v.np * in.v.alpha;
        s.v.dnUp = std::max(s.v.dnUp, in.v.dn);
        if (!in.v.ok) s.v.upFailed = true;
    }

    double StartValue(const Node&) const { return 0; }

    std::string EndError(const Node& s) const {
        if (s.v.np == 0) return Format("第 %d 行: 支管末端当量不能为零!", s.row);
        return {};
    }

    // Nothing flows back to the outlet but the success flags and sizes,
    // which Merge reads from the segment itself.
    double Compute(Node& s, double) {
        Values& v = s.v;
        if (v.np > 0) v.alpha = v.sumAlpha / v.np;
        v.qp = ps::DesignFlow(v.alpha, v.np, v.qmax != 0 ? v.qmax : qmaxSys);
        if (v.upFailed) {
            // Downstream of a pipe that could not be sized nothing is sized.
            if (v.dn == 0) v.dn = v.dnUp;
            v.ok = false;
            return 0;
        }
        v.ok = v.flag == 0 ? SizeStack(s) : SizeHorizontal(s);
        if (!v.ok) return 0;
        const int raised = ps::LargeFixtureSize(m, v.dn, v.qmax);
        if (raised != v.dn) {
            v.dn = raised;
            // The fill and velocity shown belong to the pipe that is shown.
            if (v.flag != 0) Measure(v);
        }
        return 0;
    }

    bool SizeStack(Node& s) {
        Values& v = s.v;
        if (v.dn != 0) return true;  // a given stack size is the engineer's choice
        v.dn = ps::StackSize(m, venting, v.qp);
        if (v.dn < 0) {
            // Beyond the table no size carries the flow; show the largest one
            // and say so rather than a size of -1.
            v.dn = std::max(ps::LargestStackSize(m, venting), v.dnUp);
            v.tableFailed = true;
            warning = Format("第%d行: 设计流量已大于该管材下立管最大排水能力!请重选管材或立管通气方式!", s.row);
            return false;
        }
        v.dn = std::max(v.dn, v.dnUp);
        return true;
    }

    // Whether size dn at slope i carries qp within the fill limit.
    bool Fits(double qp, int dn, double i) const {
        double d = 0;
        catalogue.CalcDiameterOf(dn, d);
        PartialFill f = CalcPartialFill(qp, d, ps::Roughness(m), i);
        return f.fill != -1.0 && f.fill <= ps::FillLimit(d);
    }

    bool SizeHorizontal(Node& s) {
        Values& v = s.v;
        const bool dnGiven = v.dn != 0, slopeGiven = v.slope != 0;
        bool ok = false;
        if (dnGiven && slopeGiven) {
            ok = Fits(v.qp, v.dn, v.slope);
        } else if (dnGiven) {
            ok = SearchSlope(v);
        } else {
            ok = SearchSize(v, slopeGiven);
            if (v.dn < v.dnUp) {
                v.dn = v.dnUp;
                ok = Fits(v.qp, v.dn, v.slope);
            }
        }
        if (!ok) {
            warning = SizingFailureMessage(s.row, dnGiven, slopeGiven, v.dn, v.slope);
            return false;
        }
        Measure(v);
        return true;
    }

    // Slopes 0.001, 0.002, … 0.3 for a given size: the first that keeps the
    // fill within the limit, unless the velocity runs beyond 5 m/s first.
    bool SearchSlope(Values& v) const {
        double d = 0;
        catalogue.CalcDiameterOf(v.dn, d);
        return SearchSlopeForFill(v.qp, d, ps::Roughness(m), ps::FillLimit(d), v.slope);
    }

    // The material's sizes in ascending order, at the given slope or at each
    // size's standard slope; a failed search leaves the largest size.
    bool SearchSize(Values& v, bool slopeGiven) const {
        const double given = v.slope;
        int dn = 0;
        double d = 0;
        for (int k = 0; catalogue.SizeAt(k, dn, d); ++k) {
            const double i = slopeGiven ? given : ps::StandardSlope(m, dn);
            v.dn = dn;
            if (Fits(v.qp, dn, i)) {
                v.slope = i;
                return true;
            }
        }
        return false;
    }

    // Velocity and fill of the final size and slope.
    void Measure(Values& v) const {
        double d = 0;
        catalogue.CalcDiameterOf(v.dn, d);
        PartialFill f = CalcPartialFill(v.qp, d, ps::Roughness(m), v.slope);
        v.velocity = f.velocity;
        v.fill = f.fill;
    }
};

template <class List>
bool InRange(int index, const List& list) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

bool CPSManageData::Compute(std::string& error) {
    m_strWarning.clear();
    if (!InRange(m_nName, ps::Buildings()) || !InRange(m_nAerate, ps::Aerations()) ||
        !InRange(m_nAcross, ps::AcrossTypes()) || !InRange(m_nA, ps::Alphas())) {
        error = "系统参数超出范围,请重新选择!";
        return false;
    }
    // The roughness and the stack tables follow the list position, so only
    // the two building drainage materials can be computed.
    CPipeCatalogue catalogue;
    if (!materials::SelectListMaterial(catalogue, materials::BuildingDrainage(), m_strMaterial, error)) return false;
    const int m = materials::IndexOf(materials::BuildingDrainage(), m_strMaterial);
    // The form keeps the discharge in range; a record edited elsewhere must
    // not slip a negative flow into the calculation.
    if (!StoredFieldsPass(*this, error)) return false;
    const double qmaxSys = CheckedNumber(m_strQMax);
    PSKind kind{m_strMaterial, catalogue, m, m_nAerate,
                ReadDouble(ps::Alphas()[static_cast<size_t>(m_nA)]), qmaxSys, {}};
    SegmentNetwork<PSKind> net(kind);
    if (!net.BuildAndAccumulate(m_inputRows)) {
        error = net.Error();
        return false;
    }
    m_resultRows = net.ResultRows(net.ListChains(), [](const auto& node, SegmentRow& r) {
        const PSValues& v = node.v;
        r.cells.Set(3, Format("%0.2f", v.np));
        r.cells.Set(4, Format("%0.2f", v.qp));
        r.cells.Set(5, Format("%d", v.dn));
        if (v.flag != 0) {
            if (v.ok) {
                r.cells.Set(6, Format("%0.3f", v.fill));
                r.cells.Set(7, Format("%0.2f", v.velocity));
                r.cells.Set(8, Format("%0.3f", v.slope));
            } else {
                r.cells.Set(6, "Error");
            }
        } else if (v.tableFailed) {
            r.cells.Set(6, "Error");
        }
    }, std::move(m_resultRows));
    m_strWarning = std::move(kind.warning);
    return true;
}

}  // namespace vexal
