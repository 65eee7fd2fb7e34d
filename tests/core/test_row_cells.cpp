// A row keeps its cell texts in one buffer that starts inside the row and
// moves to the heap as it grows; every edit must leave the same texts a
// plain column-to-text map would hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "network/name_index.h"
#include "network/node_name.h"
#include "project/segment_row.h"
#include "text/text.h"

namespace vexal {
namespace {

void ExpectSameTexts(const RowCells& cells, const std::map<size_t, std::string>& model, int step) {
    size_t width = 0;
    for (size_t c = 0; c < RowCells::kColumns; ++c) {
        auto it = model.find(c);
        const std::string want = it == model.end() ? "" : it->second;
        ASSERT_EQ(cells[c], want) << "column " << c << " after step " << step;
        if (!want.empty()) width = c;
    }
    std::map<size_t, std::string> visited;
    size_t last = 0;
    cells.ForEachHeld([&](size_t c, std::string_view text) {
        EXPECT_GT(c, last) << "columns out of order after step " << step;
        last = c;
        visited[c] = std::string(text);
    });
    EXPECT_EQ(visited, model) << "after step " << step;
    EXPECT_EQ(cells.Held(), model.size());
    EXPECT_EQ(cells.Width(), width);
    EXPECT_EQ(cells.AllEmpty(), model.empty());
}

TEST(RowCells, RandomEditsKeepTheSameTextsAsAMap) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> column(1, 29), length(0, 40), action(0, 9);
    for (int round = 0; round < 200; ++round) {
        RowCells cells;
        std::map<size_t, std::string> model;
        for (int step = 0; step < 60; ++step) {
            const auto c = static_cast<size_t>(column(rng));
            const int a = action(rng);
            if (a < 5) {
                // Lengths around 127/128 change the length prefix to two bytes.
                const int n = a == 0 ? 120 + length(rng) / 4 : length(rng);
                std::string text(static_cast<size_t>(n), static_cast<char>('a' + step % 26));
                cells.Set(c, text);
                if (text.empty()) model.erase(c); else model[c] = text;
            } else if (a < 7) {
                const double v = std::ldexp(static_cast<double>(rng()) - 2147483648.0, -static_cast<int>(rng() % 40));
                const int precision = static_cast<int>(rng() % 7);
                cells.SetFixed(c, v, precision);
                model[c] = Format("%.*f", precision, v);
            } else if (a < 8) {
                const int v = static_cast<int>(rng());
                cells.SetInt(c, v);
                model[c] = std::to_string(v);
            } else if (!model.empty()) {
                // A view of the row itself, written to another column.
                auto it = model.begin();
                std::advance(it, static_cast<long>(rng() % model.size()));
                cells.Set(c, cells[it->first]);
                model[c] = it->second;
            }
            ExpectSameTexts(cells, model, step);
            if (HasFatalFailure()) return;
        }
        // Copies and moves carry the texts; the source of a move is empty.
        RowCells copy(cells);
        EXPECT_EQ(copy, cells);
        RowCells assigned;
        assigned.Set(3, "x");
        assigned = copy;
        EXPECT_EQ(assigned, cells);
        RowCells moved(std::move(copy));
        EXPECT_EQ(moved, cells);
        EXPECT_TRUE(copy.AllEmpty());  // NOLINT(bugprone-use-after-move): a moved-from row is empty
        copy.Set(1, "again");          // and usable
        EXPECT_EQ(copy[1], "again");
        moved.Clear();
        EXPECT_TRUE(moved.AllEmpty());
        EXPECT_EQ(moved[1], "");
    }
}

// Results are written left to right by number; the texts are printf's.
TEST(RowCells, NumbersWrittenInPlaceAreThePrintedTexts) {
    struct Case {
        double v;
        int precision;
        const char* text;
    } cases[] = {
        {0.0, 2, "0.00"},       {-0.0, 2, "-0.00"},   {-0.001, 2, "-0.00"},     {2.5, 0, "2"},
        {3.5, 0, "4"},          {0.125, 2, "0.12"},   {0.375, 2, "0.38"},       {1.005, 2, "1.00"},
        {1.999, 2, "2.00"},     {0.01234, 5, "0.01234"}, {99999999.996, 2, "100000000.00"},
        {123456.78, 4, "123456.7800"}, {1e9, 2, "1000000000.00"}, {1e20, 1, "100000000000000000000.0"},
        {0.000123456789, 9, "0.000123457"}, {7.0, 12, "7.000000000000"},
    };
    RowCells cells;
    size_t c = 1;
    for (const Case& k : cases) {
        cells.SetFixed(c, k.v, k.precision);
        EXPECT_EQ(cells[c], k.text) << k.v << " at " << k.precision;
        ++c;
    }
    // Written again in the middle of the row, they stay the same.
    c = 1;
    for (const Case& k : cases) {
        cells.SetFixed(c, k.v, k.precision);
        EXPECT_EQ(cells[c], k.text);
        ++c;
    }
    cells.SetFixed(c, std::nan(""), 2);
    EXPECT_EQ(cells[c], "nan");
}

// The in-line way of writing a result cell must give printf's "%.*f" text
// byte for byte: random values at every precision a row uses, exact binary
// ties, values a hair either side of a printed half, negative zero and the
// edges of eight printed digits.
TEST(RowCells, NumbersWrittenInPlaceMatchPrintfOverRandomValues) {
    std::mt19937_64 rng(17);
    std::uniform_real_distribution<double> unit(0, 1);
    auto check = [](double v, int precision) {
        RowCells cells;
        cells.SetFixed(3, v, precision);
        cells.SetFixed(4, -v, precision);
        char want[512];
        for (size_t c : {3, 4}) {
            std::snprintf(want, sizeof want, "%.*f", precision, c == 3 ? v : -v);
            ASSERT_EQ(cells[c], std::string_view(want)) << std::hexfloat << v << " at " << precision;
        }
    };
    for (int i = 0; i < 40000; ++i) {
        const int precision = static_cast<int>(rng() % 10);
        const double scale = std::pow(10.0, static_cast<double>(rng() % 12) - 4);
        const double tie = (static_cast<double>(rng() % 2000001) + 0.5) / std::pow(10.0, precision);
        const double values[] = {
            unit(rng) * scale,
            std::ldexp(static_cast<double>(rng() % 1000000), -static_cast<int>(rng() % 24)),  // binary ties
            tie,                                     // a decimal half, as close as a double gets
            std::nextafter(tie, 0.0),                // and its neighbours
            std::nextafter(tie, 1e300),
            static_cast<double>(rng() % 100000000) / std::pow(10.0, precision),
        };
        for (double v : values) {
            check(v, precision);
            if (HasFatalFailure()) return;
        }
    }
    for (double v : {0.0, 5e-324, 0.5, 1.5, 0.05, 0.005, 9999999.5, 99999999.5, 99999999.49999999, 1e8, 12345678.9,
                     0.99999999, 0.999999995, 4294967296.5})
        for (int precision = 0; precision <= 9; ++precision) check(v, precision);
}

// The index answers by name, keeps the first segment of a name and grows
// past the room it was given.
TEST(NameIndex, FindsEveryNameItWasGivenAndNoOther) {
    NameIndex index;
    index.Reset(4);
    std::map<std::string, int> model;
    for (int k = 0; k < 5000; ++k) {
        const std::string name = (k % 3 ? "N" : "J") + std::to_string(k * 7 % 1301);
        const auto [segment, added] = index.TryAdd(name, k);
        auto [it, fresh] = model.try_emplace(name, k);
        EXPECT_EQ(added, fresh) << name;
        EXPECT_EQ(segment, it->second) << name;
    }
    for (const auto& [name, segment] : model) EXPECT_EQ(index.Find(name), segment);
    EXPECT_EQ(index.Find("N1302"), NameIndex::kNone);
    EXPECT_EQ(index.Find(""), NameIndex::kNone);
    index.Reset(0);
    EXPECT_EQ(index.Find("J0"), NameIndex::kNone);
}

// Names up to 15 bytes stay in place and longer ones go to the heap; both
// read back upper-cased, NUL-terminated, and survive copies and moves.
TEST(NodeName, KeepsShortAndLongNamesUpperCased) {
    const std::string cases[] = {"", "j1", "N12", "abcdefghijklmn", "abcdefghijklmno", "abcdefghijklmnop",
                                 "节点一号", "管段a-长名称的节点编号", std::string(300, 'q')};
    for (const std::string& text : cases) {
        const std::string upper = UpperAscii(text);
        NodeName n = NodeName::Upper(text);
        EXPECT_EQ(n.view(), upper);
        EXPECT_EQ(n.size(), upper.size());
        EXPECT_EQ(n.empty(), upper.empty());
        EXPECT_EQ(std::strlen(n.c_str()), upper.size()) << text;
        NodeName copy(n);
        EXPECT_EQ(copy, n);
        NodeName moved(std::move(copy));
        EXPECT_EQ(moved, n);
        EXPECT_TRUE(copy.empty());  // NOLINT(bugprone-use-after-move): a moved-from name is empty
        NodeName assigned("x");
        assigned = moved;
        EXPECT_EQ(assigned.str(), upper);
        assigned = std::move(moved);
        EXPECT_EQ(assigned.str(), upper);
        NodeName plain(text);  // as given, not upper-cased
        EXPECT_EQ(plain.view(), text);
    }
}

}  // namespace
}  // namespace vexal
