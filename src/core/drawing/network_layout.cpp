#include "drawing/network_layout.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "drawing/tree_layout.h"
#include "text/text.h"

#if defined(__SANITIZE_ADDRESS__)
// Graphviz's text measuring keeps pango's and fontconfig's font caches for the
// life of the process, and dot's cluster skeleton leaves a few virtual edges
// behind; none of it is ours to free. Sanitizer builds only.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libcairo.so\n"
           "leak:libgvplugin_pango.so\n"
           "leak:libgvplugin_dot_layout.so\n"
           // libgvc has no frame pointers: its leaks show only its allocator.
           "leak:gmalloc\n"
           "leak:grealloc\n";
}
// Programs whose output is compared must not gain a suppression report.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace vexal {
namespace {

// Graphviz keeps global state: one layout at a time, through one context
// made once for the life of the program.
std::mutex& GraphvizLock() {
    static std::mutex lock;
    return lock;
}

GVC_t* Context() {
    static GVC_t* context = gvContext();
    return context;
}

constexpr const char* kFont = "Noto Sans CJK SC";

void Set(void* object, const char* name, const std::string& value) {
    agsafeset(object, const_cast<char*>(name), const_cast<char*>(value.c_str()), const_cast<char*>(""));
}

// A text exactly as it is to be drawn: Graphviz reads "\\N", "\\G", "\\E",
// "\\T", "\\H" and "\\L" in labels as the object's names and
// "\\n", "\\l", "\\r" as line ends; a doubled backslash is one backslash.
std::string GraphvizText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// A tooltip as close to its text as Graphviz allows: a tooltip loses one
// level of backslashes and then has "\\N", "\\T" ... expanded, and no escape
// gives back a lone backslash before a letter. A backslash therefore goes in
// doubled and followed by an invisible word joiner (U+2060), which keeps the
// next character from being read as an escape.
std::string GraphvizTooltip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '\\') out += "\\\xE2\x81\xA0";
    }
    return out;
}

// The graph in cgraph form; nodes and edges indexed as in `graph`.
struct DotGraph {
    Agraph_t* g = nullptr;
    std::vector<Agnode_t*> nodes;
    std::vector<Agedge_t*> edges;
    Agraph_t* orphans = nullptr;

    explicit DotGraph(const NetworkGraph& graph) {
        g = agopen(const_cast<char*>("network"), Agdirected, nullptr);
        Set(g, "rankdir", "LR");
        Set(g, "nodesep", "0.3");
        Set(g, "ranksep", "0.5");
        Set(g, "fontname", kFont);
        // Default values must exist before a node or edge may set its own.
        agattr(g, AGNODE, const_cast<char*>("shape"), const_cast<char*>("point"));
        agattr(g, AGNODE, const_cast<char*>("width"), const_cast<char*>("0.08"));
        agattr(g, AGNODE, const_cast<char*>("fontname"), const_cast<char*>(kFont));
        agattr(g, AGNODE, const_cast<char*>("fontsize"), const_cast<char*>("10"));
        agattr(g, AGEDGE, const_cast<char*>("fontname"), const_cast<char*>(kFont));
        agattr(g, AGEDGE, const_cast<char*>("fontsize"), const_cast<char*>("9"));
        agattr(g, AGEDGE, const_cast<char*>("dir"), const_cast<char*>("none"));
        bool anyOrphan = false;
        for (const auto& n : graph.nodes) anyOrphan |= n.orphan;
        if (anyOrphan) {
            orphans = agsubg(g, const_cast<char*>("cluster_orphans"), 1);
            Set(orphans, "color", "red");
            Set(orphans, "fontcolor", "red");
            Set(orphans, "label", GraphvizText(kOrphanCaption));
        }
        for (size_t i = 0; i < graph.nodes.size(); ++i) {
            const GraphNode& n = graph.nodes[i];
            const std::string id = Format("n%zu", i);
            Agnode_t* a = agnode(n.orphan ? orphans : g, const_cast<char*>(id.c_str()), 1);
            if (n.orphan) agsubnode(g, a, 1);
            Set(a, "xlabel", GraphvizText(n.label));
            if (n.orphan) {
                Set(a, "color", "red");
                Set(a, "fontcolor", "red");
            } else if (n.source) {
                Set(a, "width", "0.16");
                Set(a, "color", "blue");
            }
            nodes.push_back(a);
        }
        for (size_t i = 0; i < graph.edges.size(); ++i) {
            const GraphEdge& e = graph.edges[i];
            const std::string id = Format("e%zu", i);
            // Tail on the source side, so dot ranks the network away from it.
            Agedge_t* a = agedge(g, nodes[static_cast<size_t>(e.to)], nodes[static_cast<size_t>(e.from)],
                                 const_cast<char*>(id.c_str()), 1);
            if (!e.label.empty()) Set(a, "label", GraphvizText(e.label));
            switch (e.state) {
            case EdgeState::Main:
                Set(a, "weight", "100");  // keeps the main line straight
                Set(a, "penwidth", "2");
                break;
            case EdgeState::Branch:
                break;
            case EdgeState::Unlinked:
                Set(a, "color", "red");
                Set(a, "fontcolor", "red");
                break;
            case EdgeState::Refused:
                Set(a, "color", "red");
                Set(a, "fontcolor", "red");
                Set(a, "style", "dashed");
                Set(a, "constraint", "false");  // a refused link must not pull the tree apart
                break;
            }
            if (e.critical) {
                Set(a, "color", "#c00060");
                Set(a, "penwidth", "3");
            }
            if (!e.problem.empty()) Set(a, "tooltip", GraphvizTooltip(e.problem));
            // The edge runs from the 后编号 to the 前编号.
            if (e.flow != 0) Set(a, "dir", e.flow > 0 ? "forward" : "back");
            edges.push_back(a);
        }
    }
    ~DotGraph() {
        if (g) agclose(g);
    }
    DotGraph(const DotGraph&) = delete;
    DotGraph& operator=(const DotGraph&) = delete;
};

}  // namespace

bool IsDrawingFormat(const std::string& format) { return format == "svg" || format == "png" || format == "pdf"; }

namespace {

std::string PointText(LayoutPoint p, double height) { return Format("%.2f,%.2f", p.x, height - p.y); }

// Hands `placed` to Graphviz as it stands (Graphviz counts y upwards), for
// its renderers alone: positions of nodes, curves and labels, the frame.
void SetPlaces(DotGraph& dot, const NetworkLayout& placed) {
    const double h = placed.height;
    Set(dot.g, "bb", Format("0,0,%.2f,%.2f", placed.width, h));
    for (size_t i = 0; i < dot.nodes.size() && i < placed.nodes.size(); ++i) {
        Set(dot.nodes[i], "pos", PointText(placed.nodes[i].centre, h));
        Set(dot.nodes[i], "xlp", PointText(placed.nodes[i].label, h));
    }
    for (size_t i = 0; i < dot.edges.size() && i < placed.edges.size(); ++i) {
        const EdgePlace& e = placed.edges[i];
        std::string pos;
        for (const LayoutPoint& p : e.curve) {
            if (!pos.empty()) pos += ' ';
            pos += PointText(p, h);
        }
        Set(dot.edges[i], "pos", pos);
        if (e.hasLabel) Set(dot.edges[i], "lp", PointText(e.label, h));
    }
    if (dot.orphans) {
        const LayoutPoint a = placed.orphanTopLeft, b = placed.orphanBottomRight;
        Set(dot.orphans, "bb", Format("%.2f,%.2f,%.2f,%.2f", a.x, h - b.y, b.x, h - a.y));
    }
}

// Lays `graph` out under the lock (taking the places of `placed` when given)
// and hands the laid-out graph to `use`; false with the message when the
// graph is too large or Graphviz fails.
template <class Use>
bool WithLayout(const NetworkGraph& graph, const NetworkLayout* placed, std::string& error, Use use) {
    if (graph.edges.size() > kMostDrawnSegments) {
        error = kTooLargeToDrawMessage;
        return false;
    }
    if (!placed && graph.edges.size() > kMostGeneralDrawnSegments) {
        error = kTooLargeForGeneralDrawingMessage;
        return false;
    }
    std::lock_guard<std::mutex> hold(GraphvizLock());
    DotGraph dot(graph);
    if (placed) SetPlaces(dot, *placed);
    GVC_t* gvc = Context();
    if (!gvc || gvLayout(gvc, dot.g, placed ? "nop2" : "dot") != 0) {
        error = "无法排布网络图!";
        return false;
    }
    const bool ok = use(gvc, dot);
    gvFreeLayout(gvc, dot.g);
    return ok;
}

// The points of a curve of cubic pieces, eight per piece.
std::vector<LayoutPoint> CurvePoints(const std::vector<LayoutPoint>& curve) {
    std::vector<LayoutPoint> out;
    if (!curve.empty()) out.push_back(curve[0]);
    for (size_t k = 1; k + 2 < curve.size(); k += 3) {
        const LayoutPoint& p0 = curve[k - 1];
        for (int step = 1; step <= 8; ++step) {
            const double t = step / 8.0, u = 1 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            out.push_back({a * p0.x + b * curve[k].x + c * curve[k + 1].x + d * curve[k + 2].x,
                           a * p0.y + b * curve[k].y + c * curve[k + 1].y + d * curve[k + 2].y});
        }
    }
    return out;
}

}  // namespace

LayoutPoint LabelClearOfLine(LayoutPoint label, LayoutPoint size, const std::vector<LayoutPoint>& curve) {
    const std::vector<LayoutPoint> points = CurvePoints(curve);
    const double halfWidth = size.x / 2 + kLabelGap, halfHeight = size.y / 2 + kLabelGap;
    // The side of the line the label is on decides which way it moves: the
    // nearest point of the line below its centre sends it up, and so on.
    double nearest = -1, side = -1;
    for (const LayoutPoint& p : points) {
        const double d = (p.x - label.x) * (p.x - label.x) + (p.y - label.y) * (p.y - label.y);
        if (nearest < 0 || d < nearest) {
            nearest = d;
            side = label.y <= p.y ? -1 : 1;
        }
    }
    // The line runs mostly across (the network is laid out from left to
    // right), so moving up or down is what clears it.
    double shift = 0;
    for (const LayoutPoint& p : points) {
        if (std::abs(p.x - label.x) >= halfWidth) continue;
        const double reach = side < 0 ? (label.y + halfHeight) - p.y : p.y - (label.y - halfHeight);
        if (reach > 0) shift = std::max(shift, reach);
    }
    return {label.x, label.y + side * shift};
}

bool LayoutNetworkGraph(const NetworkGraph& graph, NetworkLayout& layout, std::string& error) {
    layout = NetworkLayout{};
    if (graph.edges.size() > kMostDrawnSegments) {
        error = kTooLargeToDrawMessage;
        return false;
    }
    if (LayoutTree(graph, layout)) return true;
    return WithLayout(graph, nullptr, error, [&](GVC_t*, DotGraph& dot) {
        const boxf bb = GD_bb(dot.g);
        layout.width = bb.UR.x - bb.LL.x;
        layout.height = bb.UR.y - bb.LL.y;
        auto flip = [&](pointf p) { return LayoutPoint{p.x - bb.LL.x, bb.UR.y - p.y}; };
        for (Agnode_t* n : dot.nodes) {
            NodePlace place;
            place.centre = flip(ND_coord(n));
            place.label = place.centre;
            if (ND_xlabel(n) && ND_xlabel(n)->set) place.label = flip(ND_xlabel(n)->pos);
            layout.nodes.push_back(place);
        }
        for (Agedge_t* e : dot.edges) {
            EdgePlace place;
            if (splines* s = ED_spl(e); s && s->size > 0) {
                const bezier& b = s->list[0];
                // dot stops a curve short of an arrowhead; it is drawn to the
                // node, with the arrow halfway along.
                std::vector<LayoutPoint>& c = place.curve;
                if (b.sflag && b.size > 0) c.insert(c.end(), {flip(b.sp), flip(b.sp), flip(b.list[0])});
                for (int k = 0; k < b.size; ++k) c.push_back(flip(b.list[k]));
                if (b.eflag && !c.empty()) c.insert(c.end(), {c.back(), flip(b.ep), flip(b.ep)});
            }
            if (ED_label(e) && ED_label(e)->set) {
                place.labelSize = {ED_label(e)->dimen.x, ED_label(e)->dimen.y};
                // Beside the line, not on it, so the selection's wider pen leaves it readable.
                place.label = LabelClearOfLine(flip(ED_label(e)->pos), place.labelSize, place.curve);
                place.hasLabel = true;
            }
            layout.edges.push_back(std::move(place));
        }
        if (dot.orphans) {
            const boxf ob = GD_bb(dot.orphans);
            layout.orphanTopLeft = flip({ob.LL.x, ob.UR.y});
            layout.orphanBottomRight = flip({ob.UR.x, ob.LL.y});
        }
        return true;
    });
}

bool RenderNetworkGraph(const NetworkGraph& graph, const std::string& format, std::string& data,
                        std::string& error) {
    if (!IsDrawingFormat(format)) {
        error = Format("不支持的图形格式: %s", format.c_str());
        return false;
    }
    // A tree is drawn where the tree layout puts it, as on screen.
    NetworkLayout placed;
    const bool tree = graph.edges.size() <= kMostDrawnSegments && LayoutTree(graph, placed);
    return WithLayout(graph, tree ? &placed : nullptr, error, [&](GVC_t* gvc, DotGraph& dot) {
        // PNG and PDF come from the cairo renderer, which draws the CJK fonts.
        const std::string renderer = format == "svg" ? "svg" : format + ":cairo";
        char* bytes = nullptr;
        unsigned int length = 0;
        const int rc = gvRenderData(gvc, dot.g, renderer.c_str(), &bytes, &length);
        if (rc == 0 && bytes) data.assign(bytes, length);
        if (bytes) gvFreeRenderData(bytes);
        if (rc != 0) error = Format("无法输出 %s 格式的网络图!", format.c_str());
        return rc == 0;
    });
}

}  // namespace vexal
