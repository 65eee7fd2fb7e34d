/*
 * Holds the plain helpers of the segment network: whether any row holds text, the five common name
 * checks, and result row numbers that leave one number empty between runs.
 */
#include "network/segment_network.h"

namespace vexal {

bool HasSegmentRows(const RowList& stored) {
    for (const SegmentRow& r : stored)
        if (!r.IsEmpty()) return true;
    return false;
}

std::string CheckCommonSegmentRow(std::string_view front, std::string_view back, int row) {
    if (front.empty()) return Format("第 %d 行: 前编号不能为空!", row);
    if (front.find(',') != std::string_view::npos) return Format("第 %d 行: 前编号字串不能有逗号(,)!", row);
    if (back.empty()) return Format("第 %d 行: 后编号不能为空!", row);
    if (back.find(',') != std::string_view::npos) return Format("第 %d 行: 后编号字串不能有逗号(,)!", row);
    if (front == back) return Format("第 %d 行: 前后编号字串不能相同!", row);
    return {};
}

std::vector<int> ResultRowNumbers(const SegmentRuns& runs) {
    std::vector<int> numbers;
    size_t count = 0;
    for (const auto& run : runs) count += run.size();
    numbers.reserve(count);
    int next = 1;
    // Runs of 2 and 3 segments are numbered 1, 2, then 4, 5, 6; number 3 is the empty row.
    for (size_t r = 0; r < runs.size(); ++r) {
        if (r > 0) ++next;  // the empty row between runs
        for (size_t k = 0; k < runs[r].size(); ++k) numbers.push_back(next++);
    }
    return numbers;
}

}  // namespace vexal
