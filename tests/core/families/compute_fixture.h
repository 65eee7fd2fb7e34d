#pragma once
// Building a raw system from rows and reading its results, for the
// calculator tests of every family.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "project/manage_data.h"
#include "text/text.h"

namespace vexal::test {

struct R {
    int row;
    std::vector<std::string> cells;  // from column 1
};

// A new raw system of family D with the material and the rows.
template <class D>
std::unique_ptr<D> MakeSystemOf(const std::vector<R>& rows, const char* material) {
    auto p = std::make_unique<D>();
    p->m_strMaterial = material;
    p->AfterRead();
    for (const R& r : rows) {
        SegmentRow s;
        s.row = r.row;
        for (size_t c = 0; c < r.cells.size(); ++c) s.cells[c + 1] = r.cells[c];
        p->m_inputRows.push_back(s);
    }
    return p;
}

// "" on success, otherwise the message.
inline std::string RunCompute(CManageData& d) {
    std::string error;
    return d.Compute(error) ? "" : error;
}

// The result row of segment front-back.
inline const SegmentRow& ResultOf(const CManageData& d, const std::string& front,
                                  const std::string& back) {
    for (const auto& r : d.m_resultRows)
        if (r.cells[1] == front && r.cells[2] == back) return r;
    static SegmentRow none;
    ADD_FAILURE() << "no result row " << front << "-" << back;
    return none;
}

inline double Cell(const SegmentRow& r, int c) { return ReadDouble(r.cells[c]); }

}  // namespace vexal::test
