/*
 * Builds raw GS3 systems filled with `rows` chained segment rows, and turns the owning list into
 * the plain pointer list that writers take. The pointers from View stay valid only while the
 * vector passed to it is alive and unchanged.
 */
#pragma once
// Projects for the file benchmarks: systems whose grids are full of short rows.
#include <memory>
#include <vector>

#include "families/gs3/gs3_manage_data.h"
#include "text/text.h"

namespace vexal::bench {

inline std::vector<std::unique_ptr<CManageData>> MakeSystems(int systems, int rows) {
    std::vector<std::unique_ptr<CManageData>> out;
    for (int s = 0; s < systems; ++s) {
        auto d = std::make_unique<CGS3ManageData>();
        for (int r = 1; r <= rows; ++r) {
            SegmentRow row;
            row.row = r;
            // Cells 1 and 2 name the two ends as J r and J r+1, so the rows form one chain: row 1
            // is J1 to J2, and row 2 is J2 to J3. Cells 3 and 4 hold the same text on every row.
            row.cells.Set(1, Format("J%d", r));
            row.cells.Set(2, Format("J%d", r + 1));
            row.cells.Set(3, "6.45");
            row.cells.Set(4, "3.20");
            d->m_inputRows.push_back(row);
        }
        out.push_back(std::move(d));
    }
    return out;
}

inline std::vector<const CManageData*> View(const std::vector<std::unique_ptr<CManageData>>& systems) {
    std::vector<const CManageData*> view;
    for (auto& s : systems) view.push_back(s.get());
    return view;
}

}  // namespace vexal::bench
