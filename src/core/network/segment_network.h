#pragma once
// The segment network every network calculator shares: grid rows become
// segments named by their two node numbers, the common row checks, linking
// runs into a tree, accumulating towards the source and listing
// results run by run.
//
// A kind supplies its segment values and hooks (see NetworkKind below); the
// machinery is written once. All walks are iterative, so a network of any
// length cannot overflow the stack.
#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "project/problem_sink.h"
#include "network/name_index.h"
#include "network/node_name.h"
#include "project/segment_row.h"
#include "text/text.h"

namespace vexal {

inline constexpr int kNoSegment = -1;

// The runs of a network as ListChains lists them, each from its far end to
// its junction segment, kept in one buffer: a run is a span of segment
// indexes. Moved, never copied (the spans view the buffer).
class SegmentRuns {
public:
    SegmentRuns() = default;
    SegmentRuns(SegmentRuns&&) noexcept = default;
    SegmentRuns& operator=(SegmentRuns&&) noexcept = default;
    SegmentRuns(const SegmentRuns&) = delete;
    SegmentRuns& operator=(const SegmentRuns&) = delete;

    size_t size() const { return runs_.size(); }
    bool empty() const { return runs_.empty(); }
    std::span<const int> operator[](size_t r) const { return runs_[r]; }
    auto begin() const { return runs_.begin(); }
    auto end() const { return runs_.end(); }
    auto rbegin() const { return runs_.rbegin(); }
    auto rend() const { return runs_.rend(); }

private:
    template <class Kind>
    friend class SegmentNetwork;
    std::vector<int> segments_;
    std::vector<std::span<const int>> runs_;
};

template <class Values>
struct SegmentNode {
    NodeName front;  // 前编号: the far end, away from the source or outlet
    NodeName back;   // 后编号: the end towards the source or outlet
    int row = 0;     // grid row number, for messages and result rows
    int upstream = kNoSegment;
    int branch1 = kNoSegment;
    int branch2 = kNoSegment;
    Values v{};
};

// Whether any stored row holds text (rows with no text are skipped).
bool HasSegmentRows(const RowList& stored);

// The five checks every kind makes first; empty when the row passes.
std::string CheckCommonSegmentRow(std::string_view front, std::string_view back, int row);

// A kind provides:
//   using Values = ...;
//   bool Fill(const SegmentRow& row, SegmentNode<Values>& node, std::string& error);
//       parse the row's cells (as stored: only the node names are
//       upper-cased, in the node), make the kind's own checks (error set,
//       false on failure) and fill blank cells from the form
//   void Begin(SegmentNode<Values>& s);                       accumulated = own values
//   void Merge(SegmentNode<Values>& s, const SegmentNode<Values>& in);  add an incoming segment
//   double StartValue(const SegmentNode<Values>& s);         far-end value of an end segment
//   std::string EndError(const SegmentNode<Values>& s);      e.g. zero load at an end; "" if fine
//   double Compute(SegmentNode<Values>& s, double farValue); own results; returns the near-end value
template <class Kind>
class SegmentNetwork {
public:
    using Values = typename Kind::Values;
    using Node = SegmentNode<Values>;

    explicit SegmentNetwork(Kind& kind) : kind_(kind) {}

    std::vector<Node>& Nodes() { return nodes_; }
    const std::vector<Node>& Nodes() const { return nodes_; }
    int Root() const { return root_; }
    const std::string& Error() const { return error_; }

    // Builds the tree from the stored grid rows; rows with no text are
    // skipped, node names are compared upper-cased. The first run is the
    // main line (the root is its last segment, known by identity); every
    // later run must end at the 前编号 of a segment entered before it. Two
    // segments leaving one node and loops are refused, so every row either
    // ends up in the tree or the build fails with a message.
    // While a CollectProblems scope is active the build reports every problem
    // and goes on: a row refused for its names or links stays out, a row with
    // bad cells stays in, a run that cannot be joined stays unjoined.
    bool Build(const RowList& rows);

    // Accumulates the whole tree from the root; returns the root's near-end
    // value. Sets Error() when an end segment is refused.
    double Accumulate();

    // Runs in listing order, each from its far end to its junction segment.
    SegmentRuns ListChains() const;

    // Build and Accumulate in one: false with Error() set when either fails.
    bool BuildAndAccumulate(const RowList& rows) {
        if (!Build(rows)) return false;
        Accumulate();
        return error_.empty();
    }

    // One result row per segment of `runs` (as ListChains lists them),
    // numbered with the empty row between runs, the node names in columns 1
    // and 2 and the rest filled by `fill(const Node&, SegmentRow&)`. The rows
    // of `recycled` (the results being replaced) are refilled, so computing
    // again does not allocate every row anew.
    template <class Fill>
    RowList ResultRows(const SegmentRuns& runs, Fill fill, RowList recycled = {}) const;

    // Incoming segments of s (upstream, then branch1, branch2), in the order
    // the walks visit them.
    void Incoming(const Node& s, int out[3], int& count) const;

private:
    // Joins the run [runStart, last] to the segment whose 前编号 is the run's
    // 后编号; false with the error set.
    bool JoinRun(int last, int runStart);
    // Records a problem: the first one becomes Error(). True when a
    // collecting sink is active and the caller goes on checking.
    bool Refuse(int row, std::string_view node, std::string message);

    Kind& kind_;
    std::vector<Node> nodes_;
    int root_ = kNoSegment;
    std::string error_;
    bool failed_ = false;
    ProblemSink* sink_ = nullptr;
    // The links of every segment again, side by side: the walks follow
    // them without reading whole segments, which a large network does not
    // keep in cache.
    struct Links {
        int upstream = kNoSegment;
        int branch1 = kNoSegment;
        int branch2 = kNoSegment;
    };
    static void Incoming(const Links& l, int out[3], int& count) {
        count = 0;
        if (l.upstream != kNoSegment) out[count++] = l.upstream;
        if (l.branch1 != kNoSegment) out[count++] = l.branch1;
        if (l.branch2 != kNoSegment) out[count++] = l.branch2;
    }
    std::vector<Links> links_;
    // Asks for segment s to be brought into cache.
    void Prefetch(int s) const {
        const char* p = reinterpret_cast<const char*>(&nodes_[static_cast<size_t>(s)]);
        for (size_t line = 0; line < sizeof(Node); line += 64) __builtin_prefetch(p + line);
    }
    // Every segment by its 前编号, which is unique in a tree.
    NameIndex byFront_;
};

// Result row numbers for runs: from 1, one per segment, one left out between runs.
std::vector<int> ResultRowNumbers(const SegmentRuns& runs);

// ---------------------------------------------------------------------------

template <class Kind>
bool SegmentNetwork<Kind>::Refuse(int row, std::string_view node, std::string message) {
    if (!failed_) error_ = message;
    failed_ = true;
    if (!sink_) return false;
    sink_->Add({row, std::string(node), std::move(message)});
    return true;
}

template <class Kind>
bool SegmentNetwork<Kind>::Build(const RowList& rows) {
    nodes_.clear();
    links_.clear();
    root_ = kNoSegment;
    error_.clear();
    failed_ = false;
    sink_ = CollectingSink();
    if (!HasSegmentRows(rows)) {
        Refuse(0, {}, "请输入数据,再进行计算!");
        return false;
    }
    nodes_.reserve(rows.size());
    links_.reserve(rows.size());
    byFront_.Reset(rows.size());
    int prev = kNoSegment;
    int runStart = 0;  // first segment of the run being entered
    // A refused row (only while collecting) may cut its run in two; where
    // each part joins cannot be judged then, so neither part's join is checked.
    bool cut = false;           // the row just refused cut the run
    bool runUnchecked = false;  // the run being entered is not joined by the check
    for (size_t k = 0; k < rows.size(); ++k) {
        // A row's texts may lie anywhere on the heap: the coming ones are
        // fetched while this one is read.
        if (k + 4 < rows.size()) rows[k + 4].cells.Prefetch();
        // So is the index slot the row after next will take (most names
        // are entered upper-cased already).
        if (k + 2 < rows.size()) byFront_.Prefetch(rows[k + 2].cells[1]);
        const SegmentRow& row = rows[k];
        if (row.IsEmpty()) continue;
        // Built in place (the reserve above keeps it there); a refused row
        // is taken off again.
        Node& node = nodes_.emplace_back();
        links_.push_back({});
        node.row = row.row;
        node.front = NodeName::Upper(row.cells[1]);
        node.back = NodeName::Upper(row.cells[2]);
        byFront_.Prefetch(node.back);  // looked up when a run ends here
        // A refused row cuts its run when the run would have gone on through it.
        auto cuts = [&](const Node& refused) {
            return refused.front.empty() || refused.front.view().find(',') != std::string_view::npos ||
                   (prev != kNoSegment && refused.front == nodes_[prev].back);
        };
        std::string common = CheckCommonSegmentRow(node.front, node.back, node.row);
        if (!common.empty()) {
            const bool cutsRun = cuts(node);
            const int refusedRow = node.row;
            nodes_.pop_back();
            links_.pop_back();
            if (!Refuse(refusedRow, {}, std::move(common))) return false;
            if (cutsRun) cut = runUnchecked = true;
            continue;
        }
        std::string fillError;
        if (!kind_.Fill(row, node, fillError)) {
            if (fillError.empty()) fillError = Format("第 %d 行: 数据错误!", node.row);
            // While collecting, the row still takes its place so its links are checked.
            if (!Refuse(node.row, node.front, std::move(fillError))) {
                nodes_.pop_back();
                links_.pop_back();
                return false;
            }
        }
        int self = static_cast<int>(nodes_.size()) - 1;
        const Node& n = nodes_[self];
        // In a tree towards the source every node has one way out: a second
        // segment leaving the same node would either fork the flow or close a
        // loop, and listing it would silently drop one of them.
        auto [other, fresh] = byFront_.TryAdd(n.front, self);
        if (!fresh) {
            std::string message;
            if (!cut && prev != kNoSegment && other >= runStart && n.front == nodes_[prev].back)
                message = Format("第 %d 行: 系统中节点 %s 构成环路！", nodes_[prev].row, n.front.c_str());
            else
                message = Format("第 %d 行: 系统中节点 %s 已是第 %d 行的前编号, 不能有两个出流管段！", n.row,
                                 n.front.c_str(), nodes_[other].row);
            Node refused = std::move(nodes_.back());
            nodes_.pop_back();  // never added to byFront_
            links_.pop_back();
            if (!Refuse(refused.row, refused.front, std::move(message))) return false;
            if (cuts(refused)) cut = runUnchecked = true;
            continue;
        }
        if (prev == kNoSegment) {
            root_ = self;
        } else if (!cut && n.front == nodes_[prev].back) {
            // The run continues; it extends the main line while prev is the root.
            nodes_[self].upstream = links_[self].upstream = prev;
            if (prev == root_) root_ = self;
        } else {
            // A new run starts. The main line needs no joining; any other run
            // must end at a segment already entered.
            if (prev != root_ && !runUnchecked && !JoinRun(prev, runStart)) return false;
            runStart = self;
            runUnchecked = cut;
        }
        cut = false;
        prev = self;
    }
    if (root_ == kNoSegment) return false;  // every row was refused
    if (prev != root_ && !runUnchecked && !JoinRun(prev, runStart)) return false;
    // The main line must end where no segment starts, or water would run in a circle.
    if (byFront_.Find(nodes_[root_].back) != NameIndex::kNone) {
        const Node& r = nodes_[root_];
        if (!Refuse(r.row, r.back, Format("第 %d 行: 系统中节点 %s 构成环路！", r.row, r.back.c_str())))
            return false;
    }
    return !failed_;
}

template <class Kind>
bool SegmentNetwork<Kind>::JoinRun(int last, int runStart) {
    const Node& end = nodes_[last];
    const int x = byFront_.Find(end.back);
    if (x == NameIndex::kNone) {
        return Refuse(end.row, end.back, Format("第 %d 行: 系统中前编号未找到 %s 接入节点！", end.row, end.back.c_str()));
    }
    if (x >= runStart) {
        // The run ends at one of its own segments.
        return Refuse(end.row, end.back, Format("第 %d 行: 系统中节点 %s 构成环路！", end.row, end.back.c_str()));
    }
    if (nodes_[x].branch1 == kNoSegment) {
        nodes_[x].branch1 = links_[x].branch1 = last;
    } else if (nodes_[x].branch2 == kNoSegment) {
        nodes_[x].branch2 = links_[x].branch2 = last;
    } else {
        return Refuse(end.row, end.back, Format("第 %d 行: 系统中节点 %s 不能超过三个支管接入！", end.row, end.back.c_str()));
    }
    return true;
}

template <class Kind>
void SegmentNetwork<Kind>::Incoming(const Node& s, int out[3], int& count) const {
    // A run may also join the first segment of another run; its segments then
    // feed that segment like a branch instead of being silently left out.
    count = 0;
    if (s.upstream != kNoSegment) out[count++] = s.upstream;
    if (s.branch1 != kNoSegment) out[count++] = s.branch1;
    if (s.branch2 != kNoSegment) out[count++] = s.branch2;
}

template <class Kind>
double SegmentNetwork<Kind>::Accumulate() {
    if (root_ == kNoSegment) return 0;
    // The walk is post-order from the root, without recursion. Its order is
    // worked out on the links first: s enters as s and leaves as ~s. The
    // segments are then visited in that order, each known well ahead, so a
    // large network's segments are fetched while earlier ones compute.
    std::vector<int> walk;
    walk.reserve(2 * nodes_.size());
    {
        struct Frame {
            int seg;
            int next = 0;
        };
        std::vector<Frame> stack{{root_}};
        walk.push_back(root_);
        while (!stack.empty()) {
            Frame& f = stack.back();
            int in[3], count;
            Incoming(links_[static_cast<size_t>(f.seg)], in, count);
            if (f.next < count) {
                const int child = in[f.next++];
                walk.push_back(child);
                stack.push_back({child});
                continue;
            }
            walk.push_back(~f.seg);
            stack.pop_back();
        }
    }
    // Each open segment remembers whether any incoming segment is done and
    // the largest value they returned.
    struct Frame {
        int seg;
        double far = 0;
        bool any = false;
    };
    std::vector<Frame> stack;
    double returned = 0;
    std::vector<std::pair<int, std::string>> endErrors;  // row, message, in walk order
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < walk.size(); ++i) {
        if (i + kAhead < walk.size()) {
            const int ahead = walk[i + kAhead];
            Prefetch(ahead < 0 ? ~ahead : ahead);
        }
        const int event = walk[i];
        if (event >= 0) {
            kind_.Begin(nodes_[static_cast<size_t>(event)]);
            stack.push_back({event});
            continue;
        }
        const Frame f = stack.back();
        Node& s = nodes_[static_cast<size_t>(f.seg)];
        double value;
        if (!f.any) {  // an end segment: nothing comes in
            std::string endError = kind_.EndError(s);
            if (!endError.empty()) {
                // The walk goes on; the message of the last such segment stays.
                endErrors.emplace_back(s.row, std::move(endError));
                value = 0;
            } else {
                value = kind_.Compute(s, kind_.StartValue(s));
            }
        } else {
            value = kind_.Compute(s, f.far);
        }
        stack.pop_back();
        if (stack.empty()) {
            returned = value;
            break;
        }
        Frame& parent = stack.back();
        kind_.Merge(nodes_[static_cast<size_t>(parent.seg)], s);
        if (!parent.any || value >= parent.far) parent.far = value;
        parent.any = true;
    }
    if (!endErrors.empty()) {
        // The compute shows the last one; the collected list has it first.
        Refuse(endErrors.back().first, {}, endErrors.back().second);
        for (size_t k = 0; k + 1 < endErrors.size(); ++k)
            Refuse(endErrors[k].first, {}, std::move(endErrors[k].second));
    }
    return returned;
}

template <class Kind>
SegmentRuns SegmentNetwork<Kind>::ListChains() const {
    SegmentRuns runs;
    if (root_ == kNoSegment) return runs;
    // Run heads: the root, then each branch in the order the walk meets them
    // (upstream side first, then branch1 and its own branches, then branch2).
    std::vector<int> heads{root_};
    struct Frame {
        int seg;
        int stage = 0;
    };
    std::vector<Frame> stack{{root_}};
    while (!stack.empty()) {
        Frame& f = stack.back();
        const Links& n = links_[static_cast<size_t>(f.seg)];
        int stage = f.stage++;
        if (stage == 0) {
            if (n.upstream != kNoSegment) stack.push_back({n.upstream});
        } else if (stage == 1) {
            if (n.branch1 != kNoSegment) {
                heads.push_back(n.branch1);
                stack.push_back({n.branch1});
            }
        } else if (stage == 2) {
            if (n.branch2 != kNoSegment) {
                heads.push_back(n.branch2);
                stack.push_back({n.branch2});
            }
        } else {
            stack.pop_back();
        }
    }
    std::vector<size_t> ends;
    ends.reserve(heads.size());
    runs.segments_.reserve(nodes_.size());
    for (int head : heads) {
        // Walked from the junction end, then turned to start at the far end.
        const size_t begin = runs.segments_.size();
        for (int s = head; s != kNoSegment; s = links_[static_cast<size_t>(s)].upstream) runs.segments_.push_back(s);
        std::reverse(runs.segments_.begin() + static_cast<std::ptrdiff_t>(begin), runs.segments_.end());
        ends.push_back(runs.segments_.size());
    }
    runs.runs_.reserve(ends.size());
    size_t begin = 0;
    for (size_t end : ends) {
        runs.runs_.emplace_back(runs.segments_.data() + begin, end - begin);
        begin = end;
    }
    return runs;
}

template <class Kind>
template <class Fill>
RowList SegmentNetwork<Kind>::ResultRows(const SegmentRuns& runs, Fill fill,
                                         RowList recycled) const {
    std::vector<int> numbers = ResultRowNumbers(runs);
    RowList rows = std::move(recycled);
    if (rows.size() > numbers.size()) rows.resize(numbers.size());
    rows.reserve(numbers.size());
    size_t k = 0;
    size_t bytes = 16;  // rows of one kind hold about as much text as the widest before
    for (size_t run = 0; run < runs.size(); ++run) {
        // Runs lie apart in a large network: the next one is fetched while
        // this one is written.
        if (run + 1 < runs.size() && !runs[run + 1].empty()) Prefetch(runs[run + 1].front());
        for (int s : runs[run]) {
            const Node& node = nodes_[static_cast<size_t>(s)];
            if (k == rows.size()) rows.emplace_back();
            SegmentRow& r = rows[k];
            r.row = numbers[k++];
            r.cells.Clear();
            r.cells.Reserve(bytes);
            r.cells.Set(1, node.front);
            r.cells.Set(2, node.back);
            fill(node, r);
            bytes = std::max(bytes, r.cells.TextBytes());
        }
    }
    return rows;
}

}  // namespace vexal
