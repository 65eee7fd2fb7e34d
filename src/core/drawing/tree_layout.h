#pragma once
// Laying out a network that is a tree from its source, in time linear in its
// segments: a tidy tree (each subtree drawn as a block, blocks pushed together
// as far as their outlines allow), the source on the left, each run straight
// through its nodes, branches stacked above and below in grid order, the
// segments not linked into the tree drawn apart below it as trees of their own.
#include "drawing/network_graph.h"
#include "drawing/network_layout.h"

namespace vexal {

// Lays `graph` out as a tree; false (and `layout` untouched) when its linked
// segments do not form one tree from its source, as in a looped network.
bool LayoutTree(const NetworkGraph& graph, NetworkLayout& layout);

}  // namespace vexal
