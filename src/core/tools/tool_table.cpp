/*
 * Builds and prints a calculator's result table. SetColumns fixes the column count and clears the
 * rows, and AddRow then appends rows of that width. The shading helpers set a cell's colours and
 * its greyed flag, which TableText marks with brackets. StepValues supplies the row values of a
 * stepped table.
 */
#include "tools/tool_table.h"

#include <algorithm>
#include <cmath>

namespace vexal::tools {

void ToolTable::SetColumns(std::vector<std::string> caps, std::vector<int> w) {
    captions = std::move(caps);
    widths = std::move(w);
    // Widths are padded with 0 or cut to one per caption, and editable and rows are reset, so
    // SetColumns must come before any AddRow.
    widths.resize(captions.size(), 0);
    editable.assign(captions.size(), false);
    rows.clear();
}

std::vector<ToolCell>& ToolTable::AddRow() {
    rows.emplace_back(captions.size());
    return rows.back();
}

void ShadeOutOfRange(ToolCell& cell, bool outOfRange) {
    cell.background = outOfRange ? kOutOfRangeBack : kWhite;
    cell.foreground = outOfRange ? kOutOfRangeText : kBlack;
    cell.greyed = outOfRange;
}

void ShadeNoValue(ToolCell& cell) {
    cell.background = kNoValueBack;
    // The foreground colour and the text are left as they were.
    cell.greyed = true;
}

std::vector<double> StepValues(double a, double b, double s, double tolerance) {
    std::vector<double> values;
    // The negated comparisons also turn away NaN for s, a or b.
    if (!(s > 0) || !(b >= a)) return values;
    const double steps = (b - a) / s;
    if (!(steps < 1e6)) return values;  // no table has a million rows
    int n = static_cast<int>(steps);
    // (b - a) / s just below a whole number is that number of steps.
    if (std::fabs(a + (n + 1) * s - b) <= tolerance) ++n;
    values.reserve(static_cast<size_t>(n) + 2);
    for (int k = 0; k <= n; ++k) values.push_back(std::min(a + k * s, b));
    // Example: a=0, b=1, s=0.3 gives n=3 and rows 0, 0.3, 0.6, 0.9, and then 1 is appended.
    if (std::fabs(a + n * s - b) > tolerance) values.push_back(b);
    return values;
}

namespace {

// Tabs and line breaks inside a text would split a cell or a row.
void AppendField(std::string& out, const std::string& text) {
    for (char c : text) out += (c == '\n' || c == '\t' || c == '\r') ? ' ' : c;
}

}  // namespace

std::string TableText(const ToolTable& table, bool markGreyed) {
    std::string out;
    // A table without captions prints nothing, even if it has rows.
    if (table.Empty()) return out;
    for (size_t c = 0; c < table.captions.size(); ++c) {
        if (c) out += '\t';
        AppendField(out, table.captions[c]);
    }
    out += '\n';
    for (const auto& row : table.rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c) out += '\t';
            const bool mark = markGreyed && row[c].greyed;
            if (mark) out += '[';
            AppendField(out, row[c].text);
            if (mark) out += ']';
        }
        out += '\n';
    }
    return out;
}

}  // namespace vexal::tools
