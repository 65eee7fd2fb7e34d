// The drawing's graph of every network of the sample project, raw and
// computed, against the tables themselves: one edge per row, everything
// linked, the main line ending at the source, and a critical path that is
// checked against the results by hand (pressures and losses, or lengths).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "cli_fixture.h"
#include "drawing/drawing_families.h"
#include "drawing/network_graph.h"
#include "project/project.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace fs = std::filesystem;
using namespace vexal;

namespace {

int ColumnOf(const CManageData& d, const char* start) {
    const auto captions = d.Captions(d.m_nManageType);
    for (size_t i = 0; i < captions.size(); ++i)
        if (captions[i].rfind(start, 0) == 0) return static_cast<int>(i) + 1;
    return 0;
}

// The edges from edge `e` to the source, following each segment's way out.
std::vector<int> PathToSource(const NetworkGraph& g, int e) {
    std::vector<int> path;
    while (e >= 0 && path.size() <= g.edges.size()) {
        path.push_back(e);
        int next = -1;
        for (size_t k = 0; k < g.edges.size(); ++k)
            if (g.edges[k].from == g.edges[static_cast<size_t>(e)].to) next = static_cast<int>(k);
        e = next;
    }
    return path;
}

}  // namespace

TEST(SampleDrawings, EveryNetworkIsDrawnAsItsTableSays) {
    const fs::path dir = fs::temp_directory_path() / ("vexal-sample-drawings-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path raw = dir / "sample.vxl", computed = dir / "computed.vxl";
    const std::string cli = VEXAL_CLI;
    ASSERT_EQ(test::RunCaptured(cli + " make " + test::Quote(VEXAL_SAMPLE_JSON) + " " + test::Quote(raw.string()), dir).status, 0);
    test::RunCaptured(cli + " compute " + test::Quote(raw.string()) + " -o " + test::Quote(computed.string()), dir);
    Project p;
    std::string error;
    ASSERT_TRUE(p.Open(computed.string(), error)) << error;
    fs::remove_all(dir);

    int raws = 0, results = 0, loops = 0;
    for (const auto& node : p.Nodes()) {
        const CManageData& d = *node->data;
        const NetworkDrawingEntry* entry = DrawingEntryOf(d.m_nManageType);
        if (!entry) continue;
        SCOPED_TRACE(d.m_strSystemName);
        const NetworkGraph g = SystemGraph(d);
        // One edge per stored row, named as the row names its nodes.
        ASSERT_EQ(g.edges.size(), d.Rows().size());
        for (const SegmentRow& r : d.Rows()) {
            const int e = g.EdgeOfRow(r.row);
            ASSERT_GE(e, 0) << r.row;
            const GraphEdge& edge = g.edges[static_cast<size_t>(e)];
            EXPECT_EQ(g.nodes[static_cast<size_t>(edge.from)].name, UpperAscii(r.cells[1]));
            EXPECT_EQ(g.nodes[static_cast<size_t>(edge.to)].name, UpperAscii(r.cells[2]));
            EXPECT_TRUE(edge.state == EdgeState::Main || edge.state == EdgeState::Branch) << r.row;
        }
        for (const GraphNode& n : g.nodes) EXPECT_FALSE(n.orphan) << n.name;
        if (const int type = d.FindKey("NetType"); type >= 0 && d.GetKeyText(static_cast<size_t>(type)) == "1") {
            // A looped network: drawn from its supply node, a result's
            // segments each with an arrow the way its flow runs.
            ++loops;
            ASSERT_GE(g.source, 0);
            EXPECT_EQ(g.nodes[static_cast<size_t>(g.source)].name,
                      UpperAscii(d.GetKeyText(static_cast<size_t>(d.FindKey("SupplyNode")))));
            const int flow = ColumnOf(d, "流量\n");
            for (const SegmentRow& r : d.Rows()) {
                const GraphEdge& edge = g.edges[static_cast<size_t>(g.EdgeOfRow(r.row))];
                const double q = flow ? CheckedNumber(r.cells[static_cast<size_t>(flow)]) : 0;
                EXPECT_EQ(edge.flow, UsesInputRows(d.GetRole()) ? 0 : q > 0 ? 1 : q < 0 ? -1 : 0) << r.row;
                EXPECT_FALSE(edge.critical);
            }
            continue;
        }
        // The source is where the main line ends, and no segment leaves it.
        ASSERT_GE(g.source, 0);
        for (const GraphEdge& e : g.edges) {
            EXPECT_NE(e.from, g.source);
            if (e.state == EdgeState::Main) {
                for (int k : PathToSource(g, g.EdgeOfRow(e.row)))
                    EXPECT_EQ(g.edges[static_cast<size_t>(k)].state, EdgeState::Main);
            }
        }
        if (UsesInputRows(d.GetRole())) {
            ++raws;
            EXPECT_TRUE(g.CriticalRows().empty());
            continue;
        }
        ++results;
        const std::vector<int> critical = g.CriticalRows();
        ASSERT_FALSE(critical.empty());
        const std::vector<int> criticalPath = PathToSource(g, g.EdgeOfRow(critical.front()));
        ASSERT_EQ(criticalPath.size(), critical.size()) << "from a far end all the way to the source";
        std::map<int, const SegmentRow*> rowOf;
        for (const SegmentRow& r : d.Rows()) rowOf[r.row] = &r;
        const int far = ColumnOf(d, "前压"), near = ColumnOf(d, "后压");
        const int length = ColumnOf(d, "管长");
        // What a path from far-end edge `e` to the source needs or measures.
        auto value = [&](int e) {
            double v = 0;
            const std::vector<int> path = PathToSource(g, e);
            if (entry->rule == CriticalRule::Pressure && near) {
                // The far end's pressure plus what each segment adds on the
                // way (its loss and any rise; 后压 - 前压 as printed).
                v = CheckedNumber(rowOf[g.edges[static_cast<size_t>(e)].row]->cells[static_cast<size_t>(far)]);
                for (int k : path) {
                    const SegmentRow& r = *rowOf[g.edges[static_cast<size_t>(k)].row];
                    v += CheckedNumber(r.cells[static_cast<size_t>(near)]) - CheckedNumber(r.cells[static_cast<size_t>(far)]);
                }
            } else {
                for (int k : path)
                    v += length ? CheckedNumber(rowOf[g.edges[static_cast<size_t>(k)].row]->cells[static_cast<size_t>(length)]) : 1;
            }
            return v;
        };
        const double best = value(g.EdgeOfRow(critical.front()));
        if (entry->rule == CriticalRule::Pressure && near) {
            // The marked far end's pressure plus its losses is the source's pressure...
            const double source = CheckedNumber(rowOf[critical.back()]->cells[static_cast<size_t>(near)]);
            EXPECT_NEAR(best, source, 0.002);
        }
        // ...and no other far end needs more (or, by gravity, runs longer).
        std::vector<bool> feeds(g.nodes.size(), false);
        for (const GraphEdge& e : g.edges) feeds[static_cast<size_t>(e.to)] = true;
        for (size_t e = 0; e < g.edges.size(); ++e) {
            if (feeds[static_cast<size_t>(g.edges[e].from)]) continue;
            EXPECT_LE(value(static_cast<int>(e)), best + 0.002) << "row " << g.edges[e].row;
        }
    }
    EXPECT_EQ(raws, 16);  // two cold-water systems; three gas and two outdoor networks
    EXPECT_EQ(results, 16);
    EXPECT_EQ(loops, 2);  // the looped sprinkler system and its result
}
