#pragma once
// Profiles along one path of a computed network, built into a drawing sheet
// (metres at the horizontal scale) that every renderer shares:
//  - a gravity sewer's longitudinal profile: ground, invert and crown lines,
//    manholes with their numbers and drops, and the data band under it whose
//    cells are the result table's own texts;
//  - a pressure network's pressure line: pressure against the length run
//    from the source, the end pressure and the required pressure marked
//    (for gas, each nozzle against the least pressure a nozzle needs).
#include <string>
#include <vector>

#include "drawing/drawing_sheet.h"
#include "drawing/network_graph.h"

namespace vexal {

class CManageData;

enum class ProfileKind { None, Gravity, Pressure };

// What profile a system of `code` has: gravity for the sewer families,
// pressure for the other network families, none for the rest.
ProfileKind ProfileKindOf(int code);

// The far ends a path may start from: nodes of the linked tree that no
// segment flows into, in grid order.
std::vector<std::string> ProfileFarEnds(const NetworkGraph& graph);

// Grid rows of the path from the far end `from` to the source (the critical
// path when `from` is empty); false with a message when there is none.
bool ProfilePathRows(const NetworkGraph& graph, const std::string& from, std::vector<int>& rows, std::string& error);

struct ProfileOptions {
    std::string from;         // far end of the path; empty for the critical path
    std::string projectFile;  // named in the title block
};

// The profile of a result system; false with a message (raw data, a family
// without profile, a result without levels or pressures, no path).
bool BuildProfileSheet(const CManageData& system, const ProfileOptions& options, DrawingSheet& sheet,
                       std::string& error);

// Layers of the profile sheets.
inline constexpr const char* kGroundLayer = "GROUND";
inline constexpr const char* kInvertLayer = "INVERT";  // one line per sewer
inline constexpr const char* kCrownLayer = "CROWN";
inline constexpr const char* kManholeLayer = "MANHOLE";
inline constexpr const char* kPressureLayer = "PRESSURE";  // one line per segment
inline constexpr const char* kBandLayer = "BAND";
inline constexpr const char* kBandTextLayer = "BAND-TEXT";
inline constexpr const char* kProfileLabelLayer = "PROFILE-LABEL";

// Data band captions.
inline constexpr const char* kGroundBandCaption = "设计地面标高(m)";
inline constexpr const char* kInvertBandCaption = "管内底标高(m)";
inline constexpr const char* kDepthBandCaption = "埋深(m)";
inline constexpr const char* kDnBandCaption = "管径(mm)";
inline constexpr const char* kSlopeBandCaption = "坡度";
inline constexpr const char* kLengthBandCaption = "管长(m)";
inline constexpr const char* kManholeBandCaption = "检查井编号";
inline constexpr const char* kNodeBandCaption = "节点编号";
inline constexpr const char* kPressureBandCaption = "压力(MPa)";

// Standard scales 1:N a profile is drawn at.
inline constexpr int kProfileScales[] = {10,   20,    50,    100,   200,    500,    1000,   2000,
                                         5000, 10000, 20000, 50000, 100000, 200000, 500000, 1000000};

}  // namespace vexal
