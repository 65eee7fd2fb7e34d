#pragma once
// The graph of a segment table, as the drawing shows it: every node number a
// row names is a node, every row with two names an edge from its 前编号 to its
// 后编号. The links are those the calculation makes (SegmentNetwork), so the
// drawing shows exactly the network that would be computed; what the
// calculation would refuse is still drawn, marked, with its message.
#include <string>
#include <vector>

#include "project/segment_row.h"

namespace vexal {

class CManageData;

enum class EdgeState {
    Main,      // on the run from the source (the main line)
    Branch,    // linked into the tree off the main line
    Unlinked,  // a run that joins no segment of the tree
    Refused,   // a row the network refuses (a second way out, a loop)
};

struct GraphNode {
    std::string name;   // as the calculation compares it: upper-cased
    std::string label;  // as typed where the node first appears; what is drawn
    bool source = false;    // the main line's 后编号
    bool orphan = false;    // touched by no linked segment: drawn apart
    bool critical = false;
};

struct GraphEdge {
    int from = 0;  // node index of the 前编号 (far end)
    int to = 0;    // node index of the 后编号 (towards the source)
    int row = 0;   // grid row
    EdgeState state = EdgeState::Branch;
    bool critical = false;
    std::string label;    // DN and flow of a result; the row of raw data
    std::string problem;  // why the row is refused or unlinked
    // The water's way along a segment of a solved loop network: +1 from its
    // 后编号 to its 前编号, −1 the other way; 0 draws no arrow.
    int flow = 0;
    // The edge of the segment further out on the same run (its 前编号 is
    // this edge's `from`), -1 at the run's far end: the drawing carries a
    // run on straight through its nodes.
    int upstream = -1;
};

struct NetworkGraph {
    std::vector<GraphNode> nodes;
    std::vector<GraphEdge> edges;  // in grid order
    int source = -1;               // node index, -1 when nothing links

    int NodeIndex(const std::string& name) const;  // -1 when absent
    int EdgeOfRow(int row) const;                  // -1 when absent
    // Grid rows of the critical path, from its far end to the source.
    std::vector<int> CriticalRows() const;
};

// The graph of raw rows or result rows (node names upper-cased as the
// calculation compares them, node labels as first typed). Edge labels are
// left empty.
NetworkGraph BuildNetworkGraph(const RowList& rows);

// The graph of a system: its rows, each segment labelled (a result with DN
// and flow, raw data with its row) and, for a result of a network family,
// the critical path marked. A looped network (a sprinkler system of type
// "环状/格栅") is drawn as the plain graph of its pipes, from its supply
// node, each result segment with the way its water runs.
NetworkGraph SystemGraph(const CManageData& system);

}  // namespace vexal
