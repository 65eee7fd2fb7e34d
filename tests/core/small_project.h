#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "project/family_table.h"
#include "project/manage_data.h"

namespace vexal::test {

// A small project of several families, roles and kinds of text. Its bytes as
// written with seed 20240611 by an earlier build are kept in
// data/small-project-0120.vxl: the stored layout must never change.
inline std::vector<std::unique_ptr<vexal::CManageData>> SmallProject() {
    using namespace vexal;
    std::vector<std::unique_ptr<CManageData>> v;
    auto add = [&](int code, const char* name, std::vector<std::pair<int, std::vector<const char*>>> rows) {
        auto d = CreateData(code);
        d->m_strSystemName = name;
        for (auto& [number, cells] : rows) {
            SegmentRow r;
            r.row = number;
            int c = 1;
            for (const char* t : cells) r.cells.Set(c++, t);
            d->Rows().push_back(r);
        }
        v.push_back(std::move(d));
    };
    add(141, "一号楼给水", {{1, {"1", "2", "6.45", "3.0"}}, {3, {"2", "3", "", "1.5", "", "", "0"}}});
    add(142, "给水-一号楼给水", {{1, {"1", "2", "6.45", "0.42", "DN25"}}});
    add(201, "污水 α ℃ m³", {{2, {"A", "B", "line\nbreak"}}});
    add(401, "自喷", {{1, {"1", "2", "3.5", "", "", "", "0", "80"}}});
    add(1001, "雨水", {{4, {"Y1", "Y2", "40"}}});
    add(145, "一号楼给水", {});
    add(801, "", {});
    return v;
}

}  // namespace vexal::test
