#include "network/segment_network.h"

namespace vexal {

RowList ReadSegmentRows(const RowList& stored) {
    RowList out;
    out.reserve(stored.size());
    for (const SegmentRow& r : stored) {
        SegmentRow up;
        up.row = r.row;
        for (int c = 1; c < SegmentRow::kMaxColumns; ++c) up.cells[c] = UpperAscii(r.cells[c]);
        if (!up.IsEmpty()) out.push_back(std::move(up));
    }
    return out;
}

std::string CheckCommonSegmentRow(const std::string& front, const std::string& back, int row) {
    if (front.empty()) return Format("第 %d 行: 前编号不能为空!", row);
    if (front.find(',') != std::string::npos) return Format("第 %d 行: 前编号字串不能有逗号(,)!", row);
    if (back.empty()) return Format("第 %d 行: 后编号不能为空!", row);
    if (back.find(',') != std::string::npos) return Format("第 %d 行: 后编号字串不能有逗号(,)!", row);
    if (front == back) return Format("第 %d 行: 前后编号字串不能相同!", row);
    return {};
}

std::vector<int> ResultRowNumbers(const std::vector<std::vector<int>>& runs) {
    std::vector<int> numbers;
    int next = 1;
    for (size_t r = 0; r < runs.size(); ++r) {
        if (r > 0) ++next;  // the empty row between runs
        for (size_t k = 0; k < runs[r].size(); ++k) numbers.push_back(next++);
    }
    return numbers;
}

}  // namespace vexal
