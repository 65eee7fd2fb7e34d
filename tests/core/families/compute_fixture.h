#pragma once
// Building a raw system from rows and reading its results, for the
// calculator tests of every family.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "project/form_description.h"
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
        for (size_t c = 0; c < r.cells.size(); ++c) s.cells.Set(c + 1, r.cells[c]);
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

// A form field losing the focus with `text`: whether it is taken, the
// message, and what the field holds afterwards.
struct FieldCase {
    const char* key;
    const char* text;
    bool accepted;
    std::string message;
    std::string stored;
};

// Each case on a new raw system of D, after `prepare` (which sets texts
// that every reset or rewrite must replace).
template <class D, class Prepare>
void ExpectFieldChecks(std::initializer_list<FieldCase> cases, Prepare prepare) {
    for (const FieldCase& c : cases) {
        D d;
        prepare(d);
        FieldCheck check = d.Form()->CheckEdit(d, c.key, c.text);
        EXPECT_EQ(check.accepted, c.accepted) << c.key << " " << c.text;
        EXPECT_EQ(check.message, c.message) << c.key << " " << c.text;
        EXPECT_EQ(d.GetKeyText(static_cast<size_t>(d.FindKey(c.key))), c.stored) << c.key << " " << c.text;
    }
}

// A parameter stored as a file may bring it, and the message of the
// calculation ("" when it computes).
struct StoredCase {
    const char* key;
    const char* stored;
    std::string error;
};

// Each case on a new raw system of D with `rows`; the stored text is never changed.
template <class D>
void ExpectStoredParameters(std::initializer_list<R> rows, const char* material,
                            std::initializer_list<StoredCase> cases) {
    for (const StoredCase& c : cases) {
        auto d = MakeSystemOf<D>(rows, material);
        const size_t key = static_cast<size_t>(d->FindKey(c.key));
        d->SetKeyText(key, c.stored);
        std::string error;
        EXPECT_EQ(d->Compute(error) ? "" : error, c.error) << c.key << " " << c.stored;
        EXPECT_EQ(d->GetKeyText(key), c.stored);
        if (!c.error.empty()) {
            EXPECT_TRUE(d->m_resultRows.empty());
        }
    }
}

// A printed heading line (text, offset) or a Word paragraph (text, 1 when
// bold) as comparable pairs.
using ReportItems = std::vector<std::pair<std::string, int>>;
inline ReportItems ItemsOf(const ReportLine& line) {
    ReportItems out;
    for (const auto& item : line) out.emplace_back(item.text, item.offset);
    return out;
}
inline ReportItems ItemsOf(const WordParagraph& paragraph) {
    ReportItems out;
    for (const auto& run : paragraph) out.emplace_back(run.text, run.bold ? 1 : 0);
    return out;
}

}  // namespace vexal::test
