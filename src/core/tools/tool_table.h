#pragma once
// The result table of a Tools menu calculator as data: captions, column
// widths and cells with their colours. The dialogs show it in a grid, the
// command line prints it, both from the same build.
#include <cstdint>
#include <string>
#include <vector>

namespace vexal::tools {

// 0xRRGGBB
inline constexpr std::uint32_t Rgb(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}
inline constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
inline constexpr std::uint32_t kBlack = Rgb(0, 0, 0);
// A value outside the chosen velocity range.
inline constexpr std::uint32_t kOutOfRangeBack = Rgb(220, 220, 220);
inline constexpr std::uint32_t kOutOfRangeText = Rgb(150, 150, 150);
// No value: the material has no such size, or the pipe cannot carry the flow.
inline constexpr std::uint32_t kNoValueBack = Rgb(180, 180, 180);
// Computed columns of a table whose other column the engineer types into.
inline constexpr std::uint32_t kReadOnlyBack = Rgb(230, 230, 230);

// Where a cell's text stands; numbers right, names left, short labels centred.
enum class CellAlign { Right, Left, Centre };

struct ToolCell {
    std::string text;
    CellAlign align = CellAlign::Right;
    std::uint32_t background = kWhite;
    std::uint32_t foreground = kBlack;
    bool greyed = false;  // shaded to tell the engineer "not this one"
};

struct ToolTable {
    // Row 0 of the grid, column 0 included; "\n" breaks a caption in two lines.
    std::vector<std::string> captions;
    std::vector<int> widths;  // per column, pixels; empty: the grid decides
    int captionHeight = 30;
    bool fixedColumn = true;  // column 0 is a header column
    // Columns the engineer may edit (the others are read-only).
    std::vector<bool> editable;
    // Data rows; each has captions.size() cells, column 0 included.
    std::vector<std::vector<ToolCell>> rows;

    int ColumnCount() const { return static_cast<int>(captions.size()); }
    int RowCount() const { return static_cast<int>(rows.size()); }
    bool Empty() const { return captions.empty(); }

    // Sets the columns and widths; every later row gets as many cells.
    void SetColumns(std::vector<std::string> caps, std::vector<int> w);
    // Appends a row of empty white cells and returns it (valid until the
    // next row is added).
    std::vector<ToolCell>& AddRow();
};

// Colours of the cells of a value that is in range or not.
void ShadeOutOfRange(ToolCell& cell, bool outOfRange);
// Grey, empty: the material has no such size.
void ShadeNoValue(ToolCell& cell);

// Values from a to b in steps of s for the rows of a table: a, a + s, … and
// finally b itself, the last step capped at b. A whole number of steps that
// reaches b within `tolerance` adds no second row showing b. Empty when s is
// not positive or b is below a.
std::vector<double> StepValues(double a, double b, double s, double tolerance = 1e-9);

// The table as tab-separated lines: the captions (a line break printed as a
// space), then each row with every cell; with `markGreyed` a greyed cell is
// printed in square brackets ("[2.31]", "[]"). Cell texts are printed as the
// grid shows them.
std::string TableText(const ToolTable& table, bool markGreyed);

}  // namespace vexal::tools
