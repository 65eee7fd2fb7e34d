// Outdoor sewage network: design flows from the population or fixture units
// each sewer serves, sizes and slopes within the fill limits, then invert
// levels and burial depths carried down to the outlet.
#include <algorithm>
#include <cmath>

#include "families/sww/sww_manage_data.h"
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
namespace {

enum Mode { kLevelsOnly = 0, kAverage = 1, kDetailed = 2 };

struct SWWValues {
    SewerLevels lv;            // length, grounds, size, slope, levels
    double scale = 0;          // own population or fixture units (本规模)
    double totalScale = 0;     // accumulated (总规模)
    double concentrated = 0;   // own, then accumulated concentrated flow, l/s
    double q = 0;              // design flow, l/s
    double velocity = 0, fill = 0;
    bool flowComputed = false; // false downstream of a sewer that could not be sized
    bool ok = true;
    bool upFailed = false;
    int failedDn = 0;          // largest size among incoming sewers that failed
};

struct SWWKind {
    using Values = SWWValues;
    using Node = SegmentNode<Values>;

    int mode;
    int scaleKind;  // 0 district, 1 estate, 2 group
    const std::string& material;
    CPipeCatalogue& catalogue;
    double averageDay, maxDay, kHour, alpha, qmax, roughness, startCover;
    double totalScale = 0;   // spread over the sewers in the average mode
    double totalLength = 0;  // ΣL, known once the network is built
    std::string warning;

    bool Fill(const SegmentRow& row, Node& node, std::string& error) {
        Values& v = node.v;
        RowNumbers cells(row, error);
        // Columns from the size on move right by the mode's extra cells.
        const int shift = mode == kDetailed ? 2 : mode == kAverage ? 1 : 0;
        ReadSewerLengthAndGround(cells, v.lv);
        if (mode == kDetailed) v.scale = cells.Real(5, "规模");
        if (mode != kLevelsOnly) v.concentrated = cells.Real(4 + shift, "集中流量");
        ReadSewerSizeAndLevels(cells, 5 + shift, v.lv);
        if (!cells.Ok()) return false;
        const int r = node.row;
        error = CheckSewerLengthAndGround(cells, v.lv, r);
        if (!error.empty()) return false;
        if (mode == kDetailed && cells.Blank(5)) {
            error = Format("第 %d 行: 规模(个或N)不能为空!", r);
            return false;
        }
        error = CheckSewerSizeAndSlope(v.lv, r, mode == kLevelsOnly, catalogue, material);
        if (!error.empty()) return false;
        if (v.scale < 0) {
            error = Format("第 %d 行: 规模= %0.2f 不能小于零!", r, v.scale);
        } else if (v.concentrated < 0) {
            error = Format("第 %d 行: 集中流量= %0.2f 不能小于零!", r, v.concentrated);
        }
        return error.empty();
    }

    void Begin(Node& s) {
        Values& v = s.v;
        if (mode == kAverage) v.scale = totalScale * v.lv.length / totalLength;
        v.totalScale = v.scale;
        v.upFailed = false;
        v.failedDn = 0;
    }

    void Merge(Node& s, const Node& in) {
        s.v.totalScale += in.v.totalScale;
        s.v.concentrated += in.v.concentrated;
        if (!in.v.ok) {
            s.v.upFailed = true;
            s.v.failedDn = std::max(s.v.failedDn, in.v.lv.dn);
        }
    }

    double StartValue(const Node&) const { return 0; }
    std::string EndError(const Node&) const { return {}; }

    double Compute(Node& s, double incomingCrown) {
        if (mode != kLevelsOnly) SizeSewer(s);
        const bool end = s.upstream == kNoSegment && s.branch1 == kNoSegment && s.branch2 == kNoSegment;
        return s.v.lv.Carry(end, incomingCrown, startCover);
    }

    double DesignFlow(const Values& v) const {
        const double s = v.totalScale;
        if (scaleKind == 0) {
            const double qa = averageDay * s * sww::kPerSecond;
            return sww::TotalVariation(qa) * qa + v.concentrated;
        }
        if (scaleKind == 1) return kHour * maxDay * s * sww::kPerSecond + v.concentrated;
        return 0.12 * alpha * std::sqrt(s) + qmax + v.concentrated;
    }

    void SizeSewer(Node& s) {
        Values& v = s.v;
        if (v.upFailed) {
            // Downstream of a sewer that could not be sized nothing is sized.
            if (v.lv.dn == 0) v.lv.dn = v.failedDn;
            v.ok = false;
            return;
        }
        v.q = DesignFlow(v);
        v.flowComputed = true;
        const bool dnGiven = v.lv.dn != 0, slopeGiven = v.lv.slope != 0;
        bool ok = false;
        if (dnGiven && slopeGiven) {
            ok = Fits(v.q, v.lv.dn, v.lv.slope);
        } else if (dnGiven) {
            double d = 0;
            catalogue.CalcDiameterOf(v.lv.dn, d);
            ok = SearchSlopeForFill(v.q, d, roughness, sww::FillLimit(d), v.lv.slope);
        } else {
            ok = SearchSize(v, slopeGiven);
        }
        if (!ok) {
            v.ok = false;
            warning = SizingFailureMessage(s.row, dnGiven, slopeGiven, v.lv.dn, v.lv.slope);
            return;
        }
        double d = 0;
        catalogue.CalcDiameterOf(v.lv.dn, d);
        const PartialFill f = CalcPartialFill(v.q, d, roughness, v.lv.slope);
        v.velocity = f.velocity;
        v.fill = f.fill;
    }

    bool Fits(double q, int dn, double i) const {
        double d = 0;
        catalogue.CalcDiameterOf(dn, d);
        const PartialFill f = CalcPartialFill(q, d, roughness, i);
        return f.fill != -1.0 && f.fill <= sww::FillLimit(d);
    }

    // The material's sizes in ascending order at the given slope, or each at
    // its search slope; a failed search leaves the largest size.
    bool SearchSize(Values& v, bool slopeGiven) const {
        const double given = v.lv.slope;
        int dn = 0;
        double d = 0;
        for (int k = 0; catalogue.SizeAt(k, dn, d); ++k) {
            const double i = slopeGiven ? given : SearchSlopeForDiameter(d);
            v.lv.dn = dn;
            if (Fits(v.q, dn, i)) {
                v.lv.slope = i;
                return true;
            }
        }
        return false;
    }
};

template <class List>
bool InRange(int index, const List& list) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

bool CSWWManageData::Compute(std::string& error) {
    m_strWarning.clear();
    if (!InRange(m_nCalType, sww::Modes()) || !InRange(m_nName, sww::Scales())) {
        error = "系统参数超出范围,请重新选择!";
        return false;
    }
    // A name outside the outdoor list is computed as the list's first item,
    // which is also what the form and the report show for it.
    std::string material = m_strMaterial;
    CPipeCatalogue catalogue;
    if (!materials::SelectListMaterial(catalogue, materials::Outdoor(), material, error)) return false;
    // The form keeps its fields in range; a record edited elsewhere must not
    // slip a negative quota or cover into the calculation.
    if (!StoredFieldsPass(*this, error)) return false;
    SWWKind kind{m_nCalType,
                 m_nName,
                 material,
                 catalogue,
                 CheckedNumber(m_strAverageDay),
                 CheckedNumber(m_strMaxDay),
                 CheckedNumber(m_strKHour),
                 CheckedNumber(m_strA),
                 CheckedNumber(m_strQMax),
                 CheckedNumber(m_strRoughness),
                 CheckedNumber(m_strStaCover),
                 0,
                 0,
                 {}};
    const double totals[] = {CheckedNumber(m_strCityNumber), CheckedNumber(m_strTownNumber),
                             CheckedNumber(m_strTotalN)};
    kind.totalScale = totals[m_nName];
    SegmentNetwork<SWWKind> net(kind);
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
    nodes[static_cast<size_t>(net.Root())].v.lv.groundBack = nodes[static_cast<size_t>(net.Root())].v.lv.groundFront;
    net.Accumulate();
    for (const auto& n : nodes) {
        const SWWValues& v = n.v;
        const double values[] = {v.q, v.totalScale, v.lv.invertFront, v.lv.invertBack, v.lv.depthFront,
                                 v.lv.depthBack};
        for (double x : values)
            if (!std::isfinite(x)) {
                error = ResultOutOfRangeMessage(n.row);
                return false;
            }
    }
    const bool byFlow = m_nCalType != kLevelsOnly;
    m_resultRows = net.ResultRows(net.ListChains(), [byFlow](const auto& node, SegmentRow& r) {
        const SWWValues& v = node.v;
        const SewerLevels& lv = v.lv;
        r.cells.Set(3, Format("%0.2f", lv.length));
        if (!byFlow) {
            r.cells.Set(4, Format("%d", lv.dn));
            r.cells.Set(5, Format("%0.4f", lv.slope));
            r.cells.Set(6, Format("%0.3f", lv.fall));
            // Only the flow modes leave a zero drop blank.
            r.cells.Set(7, Format("%0.3f", lv.drop));
            const double levels[] = {lv.groundFront, lv.groundBack, lv.invertFront,
                                     lv.invertBack,  lv.depthFront, lv.depthBack};
            for (size_t k = 0; k < 6; ++k) r.cells.Set(8 + k, Format("%0.3f", levels[k]));
            return;
        }
        r.cells.Set(4, Format("%0.1f", v.scale));
        r.cells.Set(5, Format("%0.1f", v.totalScale));
        if (v.flowComputed) r.cells.Set(6, Format("%0.2f", v.q));
        if (v.ok) {
            r.cells.Set(7, Format("%d", lv.dn));
            r.cells.Set(8, Format("%0.2f", v.velocity));
            r.cells.Set(9, Format("%0.3f", v.fill));
        }
        r.cells.Set(10, Format("%0.4f", lv.slope));
        r.cells.Set(11, Format("%0.2f", lv.fall));
        if (lv.drop != 0) r.cells.Set(12, Format("%0.2f", lv.drop));
        const double levels[] = {lv.groundFront, lv.groundBack, lv.invertFront,
                                 lv.invertBack,  lv.depthFront, lv.depthBack};
        for (size_t k = 0; k < 6; ++k) r.cells.Set(13 + k, Format("%0.2f", levels[k]));
    }, std::move(m_resultRows));
    m_strWarning = std::move(kind.warning);
    return true;
}

}  // namespace vexal
