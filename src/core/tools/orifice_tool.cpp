/*
 * Computes pressure-reducing orifice plates from the pipe catalogue's bores. CheckOrificeField
 * validates one field at a time, and BuildOrificeTable runs GuardOrificeProfile before building
 * the pipe-mode or floor-mode grid that "Radio" chooses. Both grids share OrificeCoefficient,
 * OrificeVelocity and OrificeLoss, and they get their bores through DiameterOf, which changes the
 * catalogue's selected material. Floor levels are stored in the profile as packed "FloorHigh%d"
 * entries, and FloorLevels and SetFloorLevels convert these to and from one string per grid row.
 */
#include "tools/orifice_tool.h"

#include <algorithm>
#include <array>
#include <set>

#include "refdata/pipe_catalogue.h"
#include "text/number_reading.h"
#include "text/text.h"
#include "tools/pipe_tool_fields.h"

namespace vexal::tools {

using namespace std::string_view_literals;

namespace {

constexpr std::array kMaterials{"普通镀锌钢管"sv, "加厚镀锌钢管"sv};
// Position k here is both the suffix of "DNCheck%d" and the value of "DN" and "ListSel".
// DiameterOf reads the size number after the first two characters of each label.
constexpr std::array kSizes{"DN50"sv, "DN70"sv, "DN80"sv, "DN100"sv, "DN125"sv, "DN150"sv, "DN200"sv};
constexpr std::array kPresets{"(无)"sv, "消火栓减压"sv, "自动喷淋减压"sv};

// A number field: accepted within [low, high] (a bound marked open excludes
// itself), shown with `unit` after "%0.2f", refused back to `reset`.
struct NumberField {
    const char* key;
    const char* label;
    double low;
    bool lowOpen;
    double high;
    const char* below;
    const char* above;
    const char* unit;
    const char* reset;
};

// Each reset value lies inside its own limits, so a refused field goes back to a value that would
// be accepted. "FloorHigh" here is the 增减层高 step, not one of the "FloorHigh%d" floor entries.
constexpr NumberField kFields[] = {
    {"Q", "流量", 0, true, 10000, "流量:不能小等于零!", "流量:不能大于10000 (L/s)!", "(L/s)",
     "5.00(L/s)"},
    {"Press", "起端压力", 0, true, 1000, "起端压力:不能小等于0(m)!", "起端压力:不能大于1000 (m)!",
     "(m)", "80.00(m)"},
    {"LessP", "减后压力", 0, true, 100, "减后压力:不能小等于0(m)!", "减后压力:不能大于100 (m)!",
     "(m)", "40.00(m)"},
    {"FloorHigh", "增减层高", -20, false, 20, "增减层高:不能小于-20(m)!", "增减层高:不能大于 20(m)!",
     "(m)", "3.00(m)"},
    {"Elevation", "起端标高", -100, false, 1000, "起端标高:不能小于-100(m)!",
     "起端标高:不能大于1000 (m)!", "(m)", "-5.00(m)"},
};

// The field is checked and rewritten in place. Accepted text is rewritten with two decimals and
// its unit, so Q "5" becomes "5.00(L/s)" and Q "0" is refused by the open low bound. Refused text
// takes the field's reset value, and the result asks for a rebuild.
FieldCheck CheckNumber(ToolProfile& p, const NumberField& f) {
    double v;
    std::string msg;
    if (ReadFieldNumber(p.Text(f.key), f.label, v, msg)) {
        if (f.lowOpen ? !(v > f.low) : v < f.low) msg = f.below;
        else if (v > f.high) msg = f.above;
    }
    if (!msg.empty()) {
        p.Set(f.key, f.reset);
        return RejectField(msg, true);
    }
    p.Set(f.key, Format("%0.2f", v) + f.unit);
    return AcceptField();
}

std::string FloorKey(int i) { return "FloorHigh" + std::to_string(i); }

// "%3d,%s" read back: the grid row and the level text.
bool ParseFloorEntry(std::string_view entry, int& row, std::string& level) {
    // Everything before the first comma is the row and the rest, possibly empty, is the level. An
    // entry without a comma, or with a row that does not read as an integer, returns false and
    // leaves row and level untouched.
    const size_t comma = entry.find(',');
    if (comma == std::string_view::npos) return false;
    int r;
    if (ReadFiniteInt(entry.substr(0, comma), r) != NumberReading::Ok) return false;
    row = r;
    level = std::string(entry.substr(comma + 1));
    return true;
}

// The profile's "Material" must be 0 or 1 here, because it indexes kMaterials unchecked. substr(2)
// skips the "DN" of the label.
double DiameterOf(CPipeCatalogue& cat, const ToolProfile& p, std::string_view size) {
    // A size the material has not gives no bore, so no column is filled.
    double d = 0;
    if (!cat.SelectMaterial(kMaterials[static_cast<size_t>(p.Int("Material"))]) ||
        !cat.CalcDiameterOf(ReadInt(size.substr(2)), d))
        return 0;
    return d;
}

// For a calc bore d, the candidate bores run from int(0.3·d)+1 up to below int(0.95·d); for
// example, d = 50 gives 16 to 46. The union over all ticked sizes, ascending and capped at 190,
// makes the rows.
void BuildPipeMode(const ToolProfile& p, CPipeCatalogue& cat, ToolTable& t) {
    std::vector<size_t> ticked;
    std::vector<double> diameters;
    std::set<int> bores;
    for (size_t k = 0; k < kSizes.size(); ++k) {
        if (!p.Flag("DNCheck" + std::to_string(k))) continue;
        const double d = DiameterOf(cat, p, kSizes[k]);
        ticked.push_back(k);
        diameters.push_back(d);
        for (int dk = static_cast<int>(0.3 * d) + 1; dk < static_cast<int>(0.95 * d) && bores.size() < 190;
             ++dk)
            bores.insert(dk);
    }
    t = ToolTable();
    if (bores.empty()) return;  // nothing ticked: an empty grid
    std::vector<std::string> caps{"孔板孔径\n(mm)"};
    std::vector<int> widths{80};
    for (size_t k : ticked) {
        caps.push_back(std::string(kSizes[k]) + "\n局部阻力系数ξ");
        caps.push_back("\n损失(m)");
        widths.insert(widths.end(), {110, 75});
    }
    t.SetColumns(std::move(caps), std::move(widths));
    const double q = p.Number("Q");
    for (int dk : bores) t.AddRow()[0].text = Format("%d", dk);
    // Rows follow the set's ascending order, so r tracks dk's row. A bore above 0.95 of this
    // size's d ends the column, because every later bore is larger. A bore below 0.3 of d keeps
    // its row but leaves the pair empty. A size with no bore (d = 0) gives an infinite ratio and
    // an empty column.
    for (size_t j = 0; j < ticked.size(); ++j) {
        const double d = diameters[j];
        const double v = OrificeVelocity(q, d);
        const size_t c = 1 + 2 * j;
        size_t r = 0;
        for (int dk : bores) {
            const double ratio = dk / d;
            if (ratio > 0.95) break;
            auto& row = t.rows[r++];
            if (ratio < 0.3) continue;
            const double xi = OrificeCoefficient(dk, d);
            row[c].text = Format("%0.3f", xi);
            row[c + 1].text = Format("%0.3f", OrificeLoss(xi, v));
        }
    }
}

// A usable level gives the pressure there as Press − (level − Elevation), and where that exceeds
// LessP, ChooseBore picks the plate. For example, Press 80, Elevation −5 and level 10 give 65.00,
// an excess of 25 over LessP 40. The residual shown is 65 minus the chosen bore's loss.
void BuildFloorMode(const ToolProfile& p, CPipeCatalogue& cat, ToolTable& t) {
    t.SetColumns({"楼层高度\n(m)", "孔板孔径\n(mm)", "局部阻力系数\nξ", "楼层处压力\n(m)", "损失\n(m)",
                  "减后余压\n(m)"},
                 {80, 80, 100, 90, 75, 80});
    t.fixedColumn = false;
    t.editable[0] = true;
    const double d =
        DiameterOf(cat, p, kSizes[static_cast<size_t>(p.Int("DN"))]);
    const double v = OrificeVelocity(p.Number("Q"), d);
    const double ps = p.Number("Press"), zs = p.Number("Elevation"), pr = p.Number("LessP");
    const std::vector<std::string> levels = FloorLevels(p);
    for (int r = 0; r < kFloorRows; ++r) {
        auto& row = t.AddRow();
        for (size_t c = 1; c < row.size(); ++c) row[c].background = kReadOnlyBack;
        row[0].text = levels[static_cast<size_t>(r)];
        double level;
        // A level that is not a number (typed into the grid and not yet
        // refused) gives no result rather than a wrong one.
        if (row[0].text.empty() || !CheckFloorLevel(row[0].text).empty()) continue;
        level = CheckedNumber(row[0].text);
        const double pf = ps - (level - zs);
        const double excess = pf - pr;
        row[3].text = Format("%0.2f", pf);
        if (excess <= 0) continue;
        const BoreChoice b = ChooseBore(d, v, excess);
        // A zero bore from a pipe too small to leave any bore to try also leaves the plate columns
        // empty.
        if (b.bore <= 0) continue;
        row[1].text = Format("%d", b.bore);
        row[2].text = Format("%0.3f", b.xi);
        row[4].text = Format("%0.3f", b.loss);
        row[5].text = Format("%0.3f", pf - b.loss);
    }
}

}  // namespace

std::span<const std::string_view> OrificeMaterials() { return kMaterials; }
std::span<const std::string_view> OrificePipeSizes() { return kSizes; }
std::span<const std::string_view> OrificePresets() { return kPresets; }

// m is (dk/D)², so ξ depends only on the ratio dk/D. For example, dk = D/2 gives m = 0.25, an
// inner term of 5.43 and ξ of about 29.5.
double OrificeCoefficient(double dk, double D) {
    const double m = (dk / D) * (dk / D);
    const double x = (1.1 - m) * (1 / m) * 1.75 / (1.175 - m) - 1;
    return x * x;
}

// q in L/s times 0.001 gives m³/s, and D in mm times 0.001 gives metres. A D that is not positive
// returns 0 instead of dividing by zero.
double OrificeVelocity(double q, double D) {
    if (!(D > 0)) return 0;
    return q * 0.001 / ((D * 0.001) * (D * 0.001) * 0.785398163395);
}

double OrificeLoss(double xi, double velocity) { return xi * velocity * velocity * 0.0509683995922528; }

// b is overwritten on every step, which is what leaves the last tried bore in it when no loss
// exceeds the excess. For example, D = 100 tries 95 down to 31, and D = 1 tries none.
BoreChoice ChooseBore(double D, double velocity, double excess) {
    BoreChoice b;
    const int lowest = static_cast<int>(0.3 * D) + 1;
    for (int dk = static_cast<int>(0.95 * D); dk >= lowest; --dk) {
        b.bore = dk;
        b.xi = OrificeCoefficient(dk, D);
        b.loss = OrificeLoss(b.xi, velocity);
        if (b.loss > excess) break;
    }
    return b;
}

// Only the first FloorHighSize entries are read, with the count clamped to 0..19. An entry that
// does not parse, or that names a row outside 1..19, is skipped, and of two entries for the same
// row the later one wins.
std::vector<std::string> FloorLevels(const ToolProfile& p) {
    std::vector<std::string> levels(kFloorRows);
    const int count = std::clamp(p.Int("FloorHighSize"), 0, kFloorRows);
    for (int i = 0; i < count; ++i) {
        int row;
        std::string level;
        if (ParseFloorEntry(p.Text(FloorKey(i)), row, level) && row >= 1 && row <= kFloorRows)
            levels[static_cast<size_t>(row - 1)] = level;
    }
    return levels;
}

// The prefix test allows leading blanks, one sign and one point before the first digit, so "-.5"
// passes and "+" or "." alone fail. The whole original text then goes to ReadFiniteNumber.
std::string CheckFloorLevel(std::string_view text) {
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return {};
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    double v;
    // A level is a number: "abc" is not floor 0.
    if (i >= text.size() || text[i] < '0' || text[i] > '9' ||
        ReadFiniteNumber(text, v) != NumberReading::Ok)
        return "楼层高度:不是有效的数字!";
    return {};
}

// Only non-empty rows are stored, packed from FloorHigh0 upward, and each entry carries its own
// grid row so gaps survive. For example, "6.00" in row index 2 becomes FloorHigh0 = "  3,6.00".
// Every later key is cleared so that no stale entry remains.
void SetFloorLevels(ToolProfile& p, const std::vector<std::string>& levels) {
    int count = 0;
    for (size_t r = 0; r < levels.size() && r < static_cast<size_t>(kFloorRows); ++r)
        if (!levels[r].empty())
            p.Set(FloorKey(count++), Format("%3d,%s", static_cast<int>(r) + 1, levels[r].c_str()));
    for (int i = count; i < kFloorRows; ++i) p.Set(FloorKey(i), "");
    p.SetInt("FloorHighSize", count);
}

// A range outside the vector, or one with first after last, changes nothing. For example, first 2,
// last 4, step 3 and level "6" in row 2 give "6.00", "9.00" and "12.00".
void FillFloorLevels(std::vector<std::string>& levels, int first, int last, double step) {
    if (first < 0 || last >= static_cast<int>(levels.size()) || first > last) return;
    const double start = CheckedNumber(levels[static_cast<size_t>(first)]);
    for (int i = first; i <= last; ++i)
        levels[static_cast<size_t>(i)] = Format("%0.2f", start + (i - first) * step);
}

// The index is clamped to the seven sizes. The velocity expression equals OrificeVelocity's, with
// its 0.001 factors folded into the constant.
OrificeDisplay OrificeDisplayOf(const ToolProfile& p, CPipeCatalogue& cat) {
    const int k = p.Int("Radio") == 1 ? p.Int("DN") : p.Int("ListSel");
    const double d = DiameterOf(cat, p, kSizes[static_cast<size_t>(std::clamp(k, 0, 6))]);
    return {Format("%0.2f", d), Format("%0.2f", p.Number("Q") / ((d * 0.001) * (d * 0.001) * 785.398163395))};
}

std::vector<ToolKey> OrificeToolKeys() {
    std::vector<ToolKey> k{
        {"Q", KeyKind::Text, "5.00(L/s)", 0, "流量 (L/s)"},
        {"Material", KeyKind::Index, "0", 2, "0 普通镀锌钢管, 1 加厚镀锌钢管"},
        {"Radio", KeyKind::Index, "0", 2, "0 管道减压, 1 楼层减压"},
    };
    for (size_t i = 0; i < kSizes.size(); ++i)
        k.push_back({"DNCheck" + std::to_string(i), KeyKind::Index, i == 1 ? "1" : "0", 2,
                     i == 0 ? "1 ticks the size of that index (管道减压), DNCheck0 DN50 … DNCheck6 DN200" : ""});
    const std::vector<ToolKey> rest{
        {"ListSel", KeyKind::Index, "1", 7, "selected size of the list, for the diameter shown"},
        {"Press", KeyKind::Text, "80.00(m)", 0, "起端压力 (m)"},
        {"Elevation", KeyKind::Text, "-5.00(m)", 0, "起端标高 (m)"},
        {"FloorHigh", KeyKind::Text, "3.00(m)", 0, "增减层高 (m)"},
        {"LessP", KeyKind::Text, "40.00(m)", 0, "减后压力 (m)"},
        {"DN", KeyKind::Index, "0", 7, "孔后管径: 0 DN50 … 6 DN200"},
        {"SaveCheck", KeyKind::Index, "1", 2, "1 keeps the settings on closing"},
        {"FloorHighSize", KeyKind::Index, "0", kFloorRows + 1, "how many FloorHigh%d entries"},
    };
    k.insert(k.end(), rest.begin(), rest.end());
    for (int i = 0; i < kFloorRows; ++i)
        k.push_back({FloorKey(i), KeyKind::Text, "", 0,
                     i == 0 ? "floor levels FloorHigh0…FloorHigh18: \"%3d,%s\", grid row (1-19) and level (m)" : ""});
    return k;
}

// The number fields are matched first, so "FloorHigh" itself goes to the 增减层高 check and the
// starts_with branch takes only the floor entries. A refused floor entry is never reset and asks
// for no rebuild. A key of neither kind gets a default-constructed FieldCheck.
FieldCheck CheckOrificeField(ToolProfile& p, std::string_view key) {
    for (const NumberField& f : kFields)
        if (key == f.key) return CheckNumber(p, f);
    if (key.starts_with("FloorHigh") && key != "FloorHighSize") {
        const std::string entry = p.Text(key);
        if (entry.empty()) return AcceptField();
        int row = 0;
        std::string level;
        if (!ParseFloorEntry(entry, row, level) || row < 1 || row > kFloorRows)
            return RejectField("楼层高度:应为 \"行号,标高\", 行号 1 到 19!", false);
        const std::string message = level.empty() ? "楼层高度:不是有效的数字!" : CheckFloorLevel(level);
        return message.empty() ? AcceptField() : RejectField(message, false);
    }
    return {};
}

// Each number field is tried on a copy, so an accepted value keeps its stored text and only a
// refused one takes its reset value. Floor entries are left to FloorLevels, which skips bad ones.
void GuardOrificeProfile(ToolProfile& p) {
    GuardIndexes(p, OrificeToolKeys());
    for (const NumberField& f : kFields) {
        ToolProfile trial = p;
        if (!CheckNumber(trial, f).accepted) p.Set(f.key, f.reset);
    }
}

ToolTable BuildOrificeTable(ToolProfile& p, CPipeCatalogue& cat) {
    GuardOrificeProfile(p);
    ToolTable t;
    if (p.Int("Radio") == 1)
        BuildFloorMode(p, cat, t);
    else
        BuildPipeMode(p, cat, t);
    return t;
}

const ToolDefinition& OrificeTool() {
    static const ToolDefinition tool{"orifice", kOrificeToolSection, kOrificeToolCaption,
                                     OrificeToolKeys, CheckOrificeField, BuildOrificeTable};
    return tool;
}

}  // namespace vexal::tools
