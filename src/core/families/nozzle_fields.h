#pragma once
// What the forms, calculations and reports of the nozzle families (sprinklers,
// water spray, drenchers) share beyond the network method itself: the checks
// before a calculation, the plain result row of the families with one
// coefficient for all nozzles, and the layout of the report heading.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "families/list_items.h"
#include "network/nozzle_network.h"
#include "project/report_lines.h"

namespace vexal {

class CManageData;
class CPipeCatalogue;

// Before a nozzle network is computed: the chosen list items must exist
// (`listsInRange`), the material must be known to
// the catalogue (which is left with it selected), and the stored parameters
// must pass the form's checks. False with `error` set otherwise.
bool PrepareNozzleCompute(CManageData& data, bool listsInRange, CPipeCatalogue& catalogue,
                          std::string& error);

// Result columns 3 to 8 every nozzle family shows first: flow, adjusted flow,
// DN, velocity, unit loss and length.
void FormatNozzleFlowCells(const NozzleValues& v, SegmentRow& r);

// Result columns 3 to 12 of the families without per-row coefficient, area
// and slope (flow to height difference), then the outlet diameter when
// `outletColumn`, then the two pressures.
void FormatPlainNozzleRow(const NozzleValues& v, bool outletColumn, SegmentRow& r);

// A report heading: lines of label and value pairs. Printed, the items of a
// line start 13 text heights apart unless an item names its own place
// (`at`, in text heights); in Word, labels are plain and values bold.
struct HeadingItem {
    std::string label;
    std::string value;
    int at = -1;
};
using Heading = std::vector<std::vector<HeadingItem>>;
std::vector<ReportLine> HeadingLines(const Heading& heading);
std::vector<WordParagraph> HeadingParagraphs(const Heading& heading);

}  // namespace vexal
