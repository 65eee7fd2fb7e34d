#include "check/check_all.h"

#include <algorithm>

#include "project/family_table.h"
#include "project/manage_data.h"
#include "text/text.h"

namespace vexal {

std::vector<Problem> CheckAll(const CManageData& system) {
    std::unique_ptr<CManageData> copy = CreateData(system.m_nManageType);
    if (!copy) return {};
    copy->CopyFrom(system);
    ProblemSink sink;
    std::string error;
    bool computed;
    {
        CollectProblems collecting(sink);
        computed = copy->Compute(error);
    }
    // A check outside the collecting ones (a field, a value found while
    // computing) stopped the calculation: it is what the compute shows.
    if (!computed && !error.empty() && (sink.Empty() || sink.Problems().front().message != error))
        sink.AddFirst({RowOfMessage(error), {}, error});
    // The first is the compute's; the rest read best in grid order.
    std::vector<Problem> problems = sink.Problems();
    if (problems.size() > 2)
        std::stable_sort(problems.begin() + 1, problems.end(),
                         [](const Problem& a, const Problem& b) { return a.row < b.row; });
    return problems;
}

std::string FurtherProblemsNote(size_t problemCount) {
    if (problemCount <= 1) return {};
    return Format("“检查全部”另列出 %d 个问题。", static_cast<int>(problemCount - 1));
}

std::string ProblemLine(const Problem& p) {
    if (p.row > 0 && RowOfMessage(p.message) != p.row) return Format("第 %d 行: ", p.row) + p.message;
    return p.message;
}

}  // namespace vexal
