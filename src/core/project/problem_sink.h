#pragma once
// Where the network checks put the problems they find. A compute stops at the
// first problem and shows its message; "检查全部" runs the very same checks with
// a sink collecting, so they go on and list every problem. Because both go
// through one path, the compute's message is always the list's first entry.
#include <string>
#include <string_view>
#include <vector>

namespace vexal {

struct Problem {
    int row = 0;        // grid row; 0 for a problem of the form's fields
    std::string node;   // node number the problem is about; may be empty
    std::string message;
};

class ProblemSink {
public:
    void Add(Problem p) { problems_.push_back(std::move(p)); }
    // Puts a problem in front, for the message a compute stopped at outside
    // the collecting checks (a field check before the network is read).
    void AddFirst(Problem p) { problems_.insert(problems_.begin(), std::move(p)); }
    const std::vector<Problem>& Problems() const { return problems_; }
    bool Empty() const { return problems_.empty(); }

private:
    std::vector<Problem> problems_;
};

// While one of these lives, checks on this thread report into `sink` and go
// on after a problem; without one they stop at the first. Scopes nest.
class CollectProblems {
public:
    explicit CollectProblems(ProblemSink& sink);
    ~CollectProblems();
    CollectProblems(const CollectProblems&) = delete;
    CollectProblems& operator=(const CollectProblems&) = delete;

private:
    ProblemSink* previous_;
};

// The sink of the innermost CollectProblems on this thread; nullptr when a
// check should stop at its first problem.
ProblemSink* CollectingSink();

// The row number a message starts with ("第 12 行: ..."), 0 when none.
int RowOfMessage(std::string_view message);

}  // namespace vexal
