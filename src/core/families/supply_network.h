#pragma once
// The supply network every cold- and hot-water edition computes: the row
// columns they all have (N, length, DN, velocity) with their checks, sizing,
// velocity, head loss and pressures carried from the far ends to the source.
// An edition adds only what its code differs in, through a small set of hooks
// (see SupplyKind below): its own columns and checks, how loads accumulate,
// the design flow and, where its code says so, the unit head loss.
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "network/row_numbers.h"
#include "network/segment_network.h"
#include "project/manage_data.h"
#include "refdata/pipe_catalogue.h"
#include "text/text.h"

namespace vexal {

// Values of every supply segment; an edition's values derive from it.
struct SupplyValues {
    double n = 0;       // own fixture units (column 3), then accumulated
    double length = 0;  // column 4, m
    int dn = 0;         // column 5; 0 lets the calculation choose
    double rowV = 0;    // column 6, control velocity m/s; 0 sizes by DN class
    double q = 0;       // design flow, L/s
    double outer = 0;   // outer diameter, mm (hot water)
    double dj = 0;      // diameter the hydraulics use, mm
    double v = 0, i = 0, loss = 0, front = 0, back = 0;
};

// What the form of a supply system gives every segment.
struct SupplyForm {
    CPipeCatalogue& catalogue;
    const std::string& material;
    double formV = 0;        // velocity of the form's list item; 0 sizes by DN class
    double endPressure = 0;  // MPa, at every far end
    bool hot = false;        // hot-water diameters and velocity classes
    VelocityScheme coldScheme = VelocityScheme::B;
    HotVelocityScheme hotScheme = HotVelocityScheme::H2;
    bool lengthRequired = false;  // hot water in heat-loss mode: every segment has a length
};

// Checks the material and the form's list indexes of a supply system before
// a calculation. `lists` pairs each index with the size of its list.
bool SupplyParametersInRange(std::initializer_list<std::pair<int, size_t>> lists, std::string& error);
// A catalogue with the system's material selected, after a name the
// family's list does not hold has become the list's first item; none, with
// the message, when the name is none the catalogue knows.
std::optional<CPipeCatalogue> SelectSupplyMaterial(std::string& material, std::span<const std::string_view> list,
                                                   std::string& error);

// Columns 3 to 6 into v; refusals stay in `cells`.
void ReadSupplyColumns(RowNumbers& cells, SupplyValues& v);

// The checks of columns 3 to 5 every edition makes first, in this order:
// N not negative, the length (positive when required, else not negative),
// DN a size of the material. False with the row's message.
bool CheckSupplyColumns(const SupplyForm& form, int row, const SupplyValues& v, std::string& error);

// The last check, after the edition's own, and the blank velocity filled
// from the form.
bool FinishSupplyRow(const SupplyForm& form, const SegmentRow& row, SupplyValues& v, std::string& error);

// Pipe size from DN, the row's or the form's velocity, or the velocity classes.
void SizeSupplySegment(const SupplyForm& form, SupplyValues& v);

// Unit head loss by Hazen-Williams, MPa/m.
double HazenWilliamsLoss(const SupplyForm& form, const SupplyValues& v);

// The supply kind of the segment network. Edition provides:
//   using Values = ...;  derived from SupplyValues
//   void Read(RowNumbers& cells, Values& v);                 its own columns (7 on)
//   bool Check(const SegmentRow& row, Values& v, std::string& error);
//                        its own checks (row message), then its blank cells
//   void Begin(Values& v);                                   accumulated = own
//   void Merge(Values& s, const Values& in);                 add an incoming segment (n is added here)
//   double DesignFlow(Values& v);                            q of the accumulated load, L/s
//   double UnitLoss(const SupplyForm& form, const Values& v);   MPa/m, after sizing
template <class Edition>
struct SupplyKind {
    using Values = typename Edition::Values;
    using Node = SegmentNode<Values>;

    Edition& edition;
    const SupplyForm& form;

    bool Fill(const SegmentRow& row, Node& node, std::string& error) {
        Values& v = node.v;
        RowNumbers cells(row, error);
        ReadSupplyColumns(cells, v);
        edition.Read(cells, v);
        if (!cells.Ok()) return false;
        return CheckSupplyColumns(form, node.row, v, error) && edition.Check(row, v, error) &&
               FinishSupplyRow(form, row, v, error);
    }

    void Begin(Node& s) { edition.Begin(s.v); }

    void Merge(Node& s, const Node& in) {
        s.v.n += in.v.n;
        edition.Merge(s.v, in.v);
    }

    double StartValue(const Node&) const { return form.endPressure; }

    std::string EndError(const Node& s) const {
        if (s.v.n == 0) return Format("第 %d 行: 支管末端当量不能为零!", s.row);
        return {};
    }

    double Compute(Node& s, double far) {
        Values& v = s.v;
        v.q = edition.DesignFlow(v);
        SizeSupplySegment(form, v);
        v.v = v.dj > 0 ? v.q / v.dj * (1273.2396 / v.dj) : 0;
        v.i = v.dj > 0 ? edition.UnitLoss(form, v) : 0;
        v.loss = v.i * v.length;
        v.front = far;
        v.back = far + v.loss;
        return v.back;
    }
};

// Builds and accumulates the supply network of `rows` for `edition`; on
// success `listed(network, runs)` makes the results (runs as ListChains
// gives them) and says whether they hold.
template <class Edition, class Listed>
bool RunSupplyNetwork(const RowList& rows, Edition& edition, const SupplyForm& form, Listed listed,
                      std::string& error) {
    SupplyKind<Edition> kind{edition, form};
    SegmentNetwork<SupplyKind<Edition>> net(kind);
    if (!net.BuildAndAccumulate(rows)) {
        error = net.Error();
        return false;
    }
    return listed(net, net.ListChains());
}

// Result cells of a supply segment: N, flow, DN, velocity, unit loss and,
// when the segment has a length, its length (columns 3 to 8); then, in
// columns last - 2 to last, its loss and both pressures. `nDecimals` is the
// edition's decimals of N. An edition with columns between the two parts
// fills them in between, so every row is written left to right.
void FillSupplyFlowCells(const SupplyValues& v, SegmentRow& r, int nDecimals = 2);
void FillSupplyPressureCells(const SupplyValues& v, int last, SegmentRow& r);
inline void FillSupplyHydraulicCells(const SupplyValues& v, int last, SegmentRow& r, int nDecimals = 2) {
    FillSupplyFlowCells(v, r, nDecimals);
    FillSupplyPressureCells(v, last, r);
}

}  // namespace vexal
