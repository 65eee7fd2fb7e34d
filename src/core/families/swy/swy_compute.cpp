// Outdoor storm network: catchment areas accumulated down the network, the
// rain duration from the collection time and the flow time upstream, the
// local rainstorm intensity, full-pipe sizing refined by the actual velocity,
// then invert levels and burial depths carried down to the outlet.
#include <algorithm>
#include <array>
#include <cmath>

#include "families/list_items.h"
#include "families/swy/swy_manage_data.h"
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
namespace swy {
namespace {
using namespace std::string_view_literals;
constexpr std::array kModes{"坡度计算"sv, "平均面积计算"sv, "详细面积计算"sv};
}  // namespace

std::span<const std::string_view> Modes() { return kModes; }

double Intensity(double a1, double c, double p, double b, double n, double t) {
    return a1 * (1 + c * std::log10(p)) / std::pow(t + b, n);
}

double FullCapacity(double d, double n, double i) {
    const double r = d * 0.0005;
    return (1 / n) * std::pow(d * 0.00025, 2.0 / 3.0) * kGravityPi * r * r * std::sqrt(i) * 1000;
}

bool SizeFullPipe(const CPipeCatalogue& catalogue, int& dn, double& slope, double q, double n) {
    if (dn == 0) {
        int size = 0;
        double d = 0;
        for (int k = 0; catalogue.SizeAt(k, size, d); ++k) {
            dn = size;
            const double i = slope != 0 ? slope : SearchSlopeForDiameter(d);
            if (q < FullCapacity(d, n, i)) {
                slope = i;
                return true;
            }
        }
        return false;
    }
    double d = 0;
    catalogue.CalcDiameterOf(dn, d);
    if (slope != 0) return FullCapacity(d, n, slope) > q;
    for (int k = 1; k <= 300; ++k) {  // 0.001 … 0.3
        const double i = k / 1000.0;
        if (FullCapacity(d, n, i) > q) {
            slope = i;
            return true;
        }
    }
    return false;
}
}  // namespace swy

namespace {

enum Mode { kLevelsOnly = 0, kAverage = 1, kDetailed = 2 };

struct SWYValues {
    SewerLevels lv;
    double area = 0, totalArea = 0;  // m²
    double psi = 0;                  // runoff coefficient
    double t1 = 0, t2 = 0, t = 0;    // collection, flow and rain duration, min
    double intensity = 0, q = 0;     // L/(s·ha), l/s
    double velocity = 0, fill = 0;
    bool ok = true;
    // While the incoming sewers are merged.
    bool upFailed = false;
    int failedDn = 0;
    bool governed = false;           // an incoming sewer set the duration
    double govT = 0, govT1 = 0, govT2 = 0;
};

struct Formula {
    double a1, c, p, b, n, m;
    double Intensity(double t) const { return swy::Intensity(a1, c, p, b, n, t); }
};

struct SWYKind {
    using Values = SWYValues;
    using Node = SegmentNode<Values>;

    int mode;
    const std::string& material;
    bool concrete;
    CPipeCatalogue& catalogue;
    Formula rain;
    double t1, psi, area, roughness, startCover;
    double totalLength = 0;
    std::string warning;

    bool Fill(const SegmentRow& row, Node& node, std::string& error) {
        Values& v = node.v;
        RowNumbers cells(row, error);
        const int shift = mode == kDetailed ? 2 : 0;
        ReadSewerLengthAndGround(cells, v.lv);
        if (mode == kDetailed) {
            v.area = cells.Real(5, "汇水面积");
            v.psi = cells.Real(6, "径流系数");
        }
        ReadSewerSizeAndLevels(cells, 5 + shift, v.lv);
        const int t1Column = 10 + shift;
        if (mode != kLevelsOnly) v.t1 = cells.Real(t1Column, "集水时间");
        if (!cells.Ok()) return false;
        const int r = node.row;
        error = CheckSewerLengthAndGround(cells, v.lv, r);
        if (!error.empty()) return false;
        if (mode == kDetailed && cells.Blank(5)) {
            error = Format("第 %d 行: 前汇水面积不能为空!", r);
            return false;
        }
        error = CheckSewerSizeAndSlope(v.lv, r, mode == kLevelsOnly, catalogue, material);
        if (!error.empty()) return false;
        if (v.area < 0) {
            error = Format("第 %d 行: 汇水面积= %0.2f 不能小于零!", r, v.area);
        } else if (mode == kDetailed && !cells.Blank(6) && !(v.psi >= 0.1 && v.psi < 1.0)) {
            // The form's own limits for ψ and t1 hold for a row's values too.
            error = Format("第 %d 行: 径流系数ψ = %0.3f 不得小于 0.1 或大等于 1.0!", r, v.psi);
        } else if (mode != kLevelsOnly && !cells.Blank(t1Column) && v.t1 < 0.1) {
            error = Format("第 %d 行: 集水时间t1 = %0.1f(min) 不得小于 0.1(min)!", r, v.t1);
        }
        if (!error.empty()) return false;
        if (mode == kDetailed && cells.Blank(6)) v.psi = psi;
        if (mode != kDetailed) v.psi = psi;
        if (mode != kLevelsOnly && cells.Blank(t1Column)) v.t1 = t1;
        return true;
    }

    void Begin(Node& s) {
        Values& v = s.v;
        if (mode == kAverage) v.area = area * v.lv.length / totalLength;
        v.totalArea = v.area;
        v.upFailed = false;
        v.failedDn = 0;
        v.governed = false;
    }

    void Merge(Node& s, const Node& in) {
        Values& v = s.v;
        v.totalArea += in.v.totalArea;
        if (!in.v.ok) {
            v.upFailed = true;
            v.failedDn = std::max(v.failedDn, in.v.lv.dn);
            return;
        }
        // The longest rain governs; on a tie the sewer met first keeps it.
        if (!v.governed || in.v.t > v.govT) {
            v.governed = true;
            v.govT = in.v.t;
            v.govT1 = in.v.t1;
            v.govT2 = in.v.t2;
        }
    }

    double StartValue(const Node&) const { return 0; }
    std::string EndError(const Node&) const { return {}; }

    double Compute(Node& s, double incomingCrown) {
        if (mode != kLevelsOnly) SizeSewer(s);
        const bool end = s.upstream == kNoSegment && s.branch1 == kNoSegment && s.branch2 == kNoSegment;
        return s.v.lv.Carry(end, incomingCrown, startCover);
    }

    // Flow of the sewer for a flow time t2 in the pipes upstream and itself.
    double FlowFor(Values& v, double t2) const {
        v.t2 = t2;
        v.t = v.t1 + rain.m * t2;
        v.intensity = rain.Intensity(v.t);
        return v.psi * v.intensity * v.totalArea * 0.0001;
    }

    void Fail(Node& s, bool dnGiven, bool slopeGiven, int dn, double slope) {
        s.v.ok = false;
        warning = SizingFailureMessage(s.row, dnGiven, slopeGiven, dn, slope);
    }

    void SizeSewer(Node& s) {
        Values& v = s.v;
        if (v.upFailed) {
            // Downstream of a sewer that could not be sized nothing is sized.
            if (v.lv.dn == 0) v.lv.dn = v.failedDn;
            v.ok = false;
            return;
        }
        double upstreamTime = 0;
        if (v.governed) {
            v.t1 = v.govT1;
            upstreamTime = v.govT2;
        }
        const double length = v.lv.length;
        // First estimate at an assumed 0.5 m/s (30 m a minute).
        v.q = FlowFor(v, upstreamTime + length / 30);
        int rowDn = v.lv.dn;
        const double rowSlope = v.lv.slope;
        const bool dnGiven = rowDn != 0, slopeGiven = rowSlope != 0;
        if (!swy::SizeFullPipe(catalogue, v.lv.dn, v.lv.slope, v.q, roughness)) {
            Fail(s, dnGiven, slopeGiven, rowDn, rowSlope);
            return;
        }
        if (concrete) {
            // No concrete sewer below DN300.
            if (v.lv.dn < 300) v.lv.dn = 300;
            if (rowDn != 0 && rowDn < 300) rowDn = 300;
        }
        double d = 0;
        catalogue.CalcDiameterOf(v.lv.dn, d);
        // A given size whose slope was left to the search may take a steeper
        // slope when the refined flow outgrows it at the one found first.
        auto partialFill = [&]() {
            PartialFill f = CalcPartialFill(v.q, d, roughness, v.lv.slope);
            if (f.velocity > 0 || !dnGiven || slopeGiven) return f;
            int dn = v.lv.dn;
            double slope = 0;
            if (swy::SizeFullPipe(catalogue, dn, slope, v.q, roughness) && slope > v.lv.slope) {
                v.lv.slope = slope;
                f = CalcPartialFill(v.q, d, roughness, v.lv.slope);
            }
            return f;
        };
        bool sizeChanged = false;
        for (int pass = 0; pass < 10; ++pass) {
            const PartialFill f = partialFill();
            if (f.velocity <= 0) {
                // The refined flow outgrew the pipe it is in.
                Fail(s, dnGiven, slopeGiven, rowDn, rowSlope);
                return;
            }
            v.velocity = f.velocity;
            v.fill = f.fill;
            sizeChanged = false;
            const double previous = v.q;
            v.q = FlowFor(v, upstreamTime + length / (60 * f.velocity));
            if (std::fabs(v.q - previous) < 0.01) break;
            int dn = rowDn;
            double slope = rowSlope;
            if (swy::SizeFullPipe(catalogue, dn, slope, v.q, roughness) && dn > v.lv.dn) {
                v.lv.dn = dn;
                v.lv.slope = slope;
                catalogue.CalcDiameterOf(dn, d);
                sizeChanged = true;
            }
        }
        if (sizeChanged) {
            // The last pass grew the pipe: show the velocity and fill of the pipe shown.
            const PartialFill f = partialFill();
            if (f.velocity <= 0) {
                Fail(s, dnGiven, slopeGiven, rowDn, rowSlope);
                return;
            }
            v.velocity = f.velocity;
            v.fill = f.fill;
        }
    }
};

}  // namespace

bool CSWYManageData::Compute(std::string& error) {
    m_strWarning.clear();
    if (!InList(swy::Modes(), m_nCalType)) {
        error = "系统参数超出范围,请重新选择!";
        return false;
    }
    // A name outside the outdoor list is computed as the list's first item,
    // which is also what the form and the report show for it.
    std::string material = m_strMaterial;
    CPipeCatalogue catalogue;
    if (!materials::SelectListMaterial(catalogue, materials::Outdoor(), material, error)) return false;
    // The form keeps its fields in range; a record edited elsewhere must not
    // slip a zero exponent or a negative cover into the calculation.
    if (!StoredFieldsPass(*this, error)) return false;
    const Formula rain{CheckedNumber(m_strA1), CheckedNumber(m_strC), CheckedNumber(m_strP),
                       CheckedNumber(m_strB),  CheckedNumber(m_strN), CheckedNumber(m_strM)};
    // A short return period with a large C turns the intensity negative.
    if (m_nCalType != kLevelsOnly && !(1 + rain.c * std::log10(rain.p) > 0)) {
        error = Format("重现期P = %0.2f(年)、参数C = %0.3f 时 1 + C·lgP = %0.3f 不大于零, 暴雨强度不能计算! "
                       "请加大重现期或减小参数C!",
                       rain.p, rain.c, 1 + rain.c * std::log10(rain.p));
        return false;
    }
    SWYKind kind{m_nCalType,
                 material,
                 material == materials::Outdoor()[0],
                 catalogue,
                 rain,
                 CheckedNumber(m_strT1),
                 CheckedNumber(m_strU),
                 CheckedNumber(m_strTotalArea),
                 CheckedNumber(m_strRoughness),
                 CheckedNumber(m_strStaCover),
                 0,
                 {}};
    SegmentNetwork<SWYKind> net(kind);
    if (!net.Build(m_inputRows)) {
        error = net.Error();
        return false;
    }
    auto& nodes = net.Nodes();
    // A sewer's back manhole is the front manhole of the sewer it runs into;
    // the outlet sewer ends at its own ground level.
    for (auto& n : nodes) {
        kind.totalLength += n.v.lv.length;
        int in[3], count = 0;
        net.Incoming(n, in, count);
        for (int k = 0; k < count; ++k) nodes[static_cast<size_t>(in[k])].v.lv.groundBack = n.v.lv.groundFront;
    }
    auto& root = nodes[static_cast<size_t>(net.Root())];
    root.v.lv.groundBack = root.v.lv.groundFront;
    net.Accumulate();
    for (const auto& n : nodes) {
        const SWYValues& v = n.v;
        const double values[] = {v.q, v.t, v.totalArea, v.lv.invertFront, v.lv.invertBack};
        for (double x : values)
            if (!std::isfinite(x)) {
                error = ResultOutOfRangeMessage(n.row);
                return false;
            }
    }
    const int mode = m_nCalType;
    m_resultRows = net.ResultRows(net.ListChains(), [mode](const auto& node, SegmentRow& r) {
        const SWYValues& v = node.v;
        const SewerLevels& lv = v.lv;
        const double levels[] = {lv.groundFront, lv.groundBack, lv.invertFront,
                                 lv.invertBack,  lv.depthFront, lv.depthBack};
        r.cells.Set(3, Format("%0.2f", lv.length));
        if (mode == kLevelsOnly) {
            r.cells.Set(4, Format("%d", lv.dn));
            r.cells.Set(5, Format("%0.4f", lv.slope));
            r.cells.Set(6, Format("%0.3f", lv.fall));
            // Only the flow modes leave a zero drop blank.
            r.cells.Set(7, Format("%0.3f", lv.drop));
            for (size_t k = 0; k < 6; ++k) r.cells.Set(8 + k, Format("%0.3f", levels[k]));
            return;
        }
        size_t c = 4;
        r.cells.Set(c++, Format("%0.1f", v.area));
        r.cells.Set(c++, Format("%0.1f", v.totalArea));
        if (mode == kDetailed) r.cells.Set(c++, Format("%0.2f", v.psi));
        if (v.ok) {
            const double times[] = {v.t1, v.t2, v.t, v.intensity, v.q};
            for (size_t k = 0; k < 5; ++k) r.cells.Set(c + k, Format("%0.2f", times[k]));
        }
        c += 5;
        r.cells.Set(c++, Format("%d", lv.dn));
        if (v.ok) {
            r.cells.Set(c, Format("%0.2f", v.velocity));
            r.cells.Set(c + 1, Format(mode == kDetailed ? "%0.2f" : "%0.3f", v.fill));
        }
        c += 2;
        r.cells.Set(c++, Format("%0.4f", lv.slope));
        r.cells.Set(c++, Format("%0.2f", lv.fall));
        if (lv.drop != 0) r.cells.Set(c, Format("%0.2f", lv.drop));
        ++c;
        for (size_t k = 0; k < 6; ++k) r.cells.Set(c + k, Format("%0.2f", levels[k]));
    }, std::move(m_resultRows));
    m_strWarning = std::move(kind.warning);
    return true;
}

}  // namespace vexal
