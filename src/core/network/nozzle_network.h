#pragma once
// The nozzle-network method of the fire-protection water systems (sprinklers,
// water spray, drenchers): each nozzle discharges according to the pressure at
// it, flows meeting at a junction are balanced to the highest incoming
// pressure, sizes follow from a velocity limit, fittings count as equivalent
// lengths, and the pressure is carried from the most remote nozzle to the
// supply.
//
// A family supplies how its row cells are read and checked and how one of its
// nozzles discharges at a pressure; NozzleKind does the rest over the generic
// SegmentNetwork.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "network/row_numbers.h"
#include "network/segment_network.h"
#include "project/segment_row.h"

namespace vexal {

class CPipeCatalogue;

struct NozzleValues {
    // Read from the row.
    double length = 0;          // L, m
    int dn = 0;                 // 0: chosen from the velocity limit
    double fittings = 0;        // equivalent length of the fittings, m
    bool fittingsBlank = true;  // the cell was empty: taken from the fittings tables
    double h = 0;               // height of the far end above the near end, m
    int outflow = 0;            // 0: a nozzle discharges at the far end
    double k = 0;               // the nozzle's coefficient, as the family defines it
    double outlet = 0;          // outlet diameter of an open nozzle, mm
    double area = 0;            // m² served by the nozzle; 0 = no intensity
    // Results.
    double q = 0;               // segment flow, l/s
    double adjusted = 0;        // flow corrected to the pressure of its junction, l/s
    bool isAdjusted = false;    // whether the junction corrected this segment
    double intensity = 0;       // L/min.m2 of the nozzle at the far end
    double d = 0;               // calculation inner diameter, mm
    double calcLength = 0;      // L + fittings, m
    double v = 0;               // m/s
    double i = 0;               // unit head loss, MPa/m
    double loss = 0;            // friction loss, MPa
    double rise = 0;            // rise due to the pipe slope, m
    double front = 0;           // pressure at the far end, MPa
    double back = 0;            // pressure at the near end, MPa
};

using NozzleNode = SegmentNode<NozzleValues>;

// The control velocities every nozzle family offers, "1.5(m/s)" ... "5.0(m/s)".
std::span<const std::string_view> NozzleVelocities();

// Discharge (l/s) of a nozzle with flow coefficient K at pressure p (MPa):
// K·√(10·p)/60, the rule of sprinklers and water spray nozzles.
double NozzleFlowByK(double k, double p);

// Equivalent lengths (m) of the fittings by DN.
double ElbowLength(int dn);                    // one 90° elbow
double TeeLength(int dn);                      // one tee
double ReducerLength(int dn, int upstreamDn);  // the reducer from the upstream segment's DN

// Columns 3 to 6, the same in every nozzle family: length, DN, fittings,
// height, read through `cells` (which keeps the first refusal's message).
void ReadNozzlePipeCells(RowNumbers& cells, NozzleValues& v);

// The pipe checks every nozzle family makes after the common row checks, in
// order: length, length against height, a given DN against the current
// material of `catalogue`, fittings. Empty when the row passes.
std::string CheckNozzlePipe(const NozzleValues& v, int row, const std::string& material,
                            const CPipeCatalogue& catalogue);

struct NozzleSettings {
    double endPressure = 0;  // P0 at the most remote nozzle, MPa
    double velocity = 0;     // control velocity, m/s
    double slope = 0;        // pipe slope; 0 for the families without one
};

// The segment kind of the nozzle method for SegmentNetwork.
class NozzleKind {
public:
    using Values = NozzleValues;
    using Node = NozzleNode;
    // Parses the row's cells, makes the family's checks (CheckNozzlePipe
    // included) and fills blank cells; false with `error` set on failure.
    using FillRow = std::function<bool(const SegmentRow& row, Node& node, std::string& error)>;
    // Discharge (l/s) of the nozzle at the far end of `v` at `pressure` (MPa > 0).
    using Discharge = std::function<double(const Values& v, double pressure)>;

    // `catalogue` must have the family's material selected.
    NozzleKind(const CPipeCatalogue& catalogue, NozzleSettings settings, FillRow fill,
               Discharge discharge);

    // Runs the whole method over the stored rows: reads and links them,
    // computes from the root and lists the segments run by run. On success
    // `format` fills the cells from column 3 on of each result row (columns 1,
    // 2 and the row number are set) and `out` receives the rows; on failure
    // `error` holds the message and `out` is untouched.
    bool Run(const RowList& stored, const std::function<void(const Node&, SegmentRow&)>& format,
             RowList& out, std::string& error);

private:
    // SegmentNetwork hooks; Compute reads the incoming segments, which only
    // Run makes reachable.
    friend class SegmentNetwork<NozzleKind>;
    bool Fill(const SegmentRow& row, Node& node, std::string& error) { return fill_(row, node, error); }
    void Begin(Node&) {}
    void Merge(Node&, const Node&) {}
    double StartValue(const Node&) const { return settings_.endPressure; }
    std::string EndError(const Node&) const { return {}; }
    double Compute(Node& s, double farValue);

    // The nozzle at the far end of s discharging at `pressure`; records an
    // error and returns 0 when the pressure is not positive.
    double NozzleAt(Node& s, double pressure);
    void Fail(std::string message);

    const CPipeCatalogue& catalogue_;
    NozzleSettings settings_;
    FillRow fill_;
    Discharge discharge_;
    std::vector<Node>* nodes_ = nullptr;
    std::string error_;
};

}  // namespace vexal
