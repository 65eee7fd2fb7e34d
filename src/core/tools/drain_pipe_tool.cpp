/*
 * Provides the drainage pipe tool: its keys and defaults, per-field checks, a guard that repairs a
 * whole profile, and the table builders. Each check writes back either the accepted value,
 * formatted, or a fallback text, so the profile never keeps a refused entry. BuildDrainTable
 * guards the profile first, then either lays several materials side by side through FillPair or
 * selects one material and builds rows by size, fill or flow. Highlight colours each cell by its
 * velocity against MinV/MaxV. Class 其它 keeps its own range in OtherMinV/OtherMaxV: the MinV/MaxV
 * checks copy into it and ApplyDrainClassPreset copies it back.
 */
#include "tools/drain_pipe_tool.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "network/gravity.h"
#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"
#include "text/number_reading.h"
#include "text/text.h"
#include "tools/pipe_tool_fields.h"

namespace vexal::tools {

using namespace std::string_view_literals;

namespace {

// The index of each class is its HighLightType value, which is the numbering the Class enum uses.
constexpr std::array kClasses{"无"sv, "排水铸铁管"sv, "混凝土管"sv, "塑料管"sv, "其它"sv};
constexpr std::array kDisplays{"管径递增(精简)"sv, "管径递增"sv, "充满度递增"sv, "流量递增"sv};
// Indexed by StephD and read with ReadDouble.
constexpr std::array kFillSteps{"0.01"sv, "0.02"sv, "0.05"sv, "0.10"sv, "0.15"sv, "0.20"sv};
// Indexed by StepQ. ReadDouble reads only the leading number, so "0.5(L/s)" gives 0.5.
constexpr std::array kFlowSteps{"0.5(L/s)"sv, "1.0(L/s)"sv, "2.0(L/s)"sv, "5.0(L/s)"sv,
                                "10.0(L/s)"sv, "20.0(L/s)"sv, "50.0(L/s)"sv};
// BuildByFill makes one Q and v column pair per slope. These 35 slopes give 71 columns, counting
// the fill column.
constexpr std::array kSlopes{
    "0.0006"sv, "0.0007"sv, "0.0008"sv, "0.0009"sv, "0.0010"sv, "0.0012"sv, "0.0014"sv,
    "0.0016"sv, "0.0018"sv, "0.0020"sv, "0.0025"sv, "0.0030"sv, "0.0035"sv, "0.0040"sv,
    "0.0045"sv, "0.0050"sv, "0.0055"sv, "0.0060"sv, "0.0065"sv, "0.0070"sv, "0.0075"sv,
    "0.0080"sv, "0.0085"sv, "0.0090"sv, "0.010"sv,  "0.011"sv,  "0.012"sv,  "0.013"sv,
    "0.014"sv,  "0.016"sv,  "0.018"sv,  "0.020"sv,  "0.025"sv,  "0.030"sv,  "0.035"sv};
// Indexed by the Material setting; the six entries match the six drainage materials.
constexpr std::array kRoughness{"0.013"sv, "0.009"sv, "0.014"sv, "0.010"sv, "0.010"sv, "0.010"sv};

// Only the classes tested by name are listed here; classes 2 and 3 appear as plain numbers in
// ApplyDrainClassPreset.
enum Class { kNone = 0, kCastIron = 1, kOther = 4 };
enum Display { kBySizeShort = 0, kBySize = 1, kByFill = 2, kByFlow = 3 };

// Fixed-decimal texts in the "C" locale, as used for both field values and table cells.
std::string F1(double v) { return Format("%0.1f", v); }
std::string F2(double v) { return Format("%0.2f", v); }
std::string F3(double v) { return Format("%0.3f", v); }
std::string F4(double v) { return Format("%0.4f", v); }

void KeepOther(ToolProfile& p, const char* key, const char* otherKey) {
    // Applies only while class 其它 is selected; under any other class the kept range is left alone.
    if (p.Int("HighLightType") == kOther) p.Set(otherKey, p.Text(key));
}

FieldCheck Checked(ToolProfile& p, const char* key, const std::string& msg, std::string accepted,
                   std::string refused) {
    // An accepted value is written back as its formatted text; a refused one is replaced by the
    // fallback text.
    p.Set(key, msg.empty() ? std::move(accepted) : std::move(refused));
    return msg.empty() ? AcceptField() : RejectField(msg, true);
}

FieldCheck CheckGrade(ToolProfile& p) {
    double i;
    std::string msg;
    if (ReadFieldNumber(p.Text("Grade"), "坡度", i, msg)) {
        // For example, "0.004" is stored as "0.0040", while "1.5" is refused and the field is
        // reset to "0.0200".
        if (i < 0.0001) msg = "坡度:不能小等于 0.0001 !";
        else if (i >= 1) msg = "坡度:不能大等于 1.0 !";
    }
    return Checked(p, "Grade", msg, F4(i), "0.0200");
}

FieldCheck CheckRoughness(ToolProfile& p) {
    double n;
    std::string msg;
    if (ReadFieldNumber(p.Text("Roughness"), "粗糙系数", n, msg)) {
        if (!(n > 0)) msg = "粗糙系数:不能小等于零!";
        else if (n > 0.5) msg = "粗糙系数:不能大于 0.5 !";
    }
    // A refused roughness falls back to the current material's preset rather than to a fixed
    // number.
    return Checked(p, "Roughness", msg, F3(n), DrainRoughnessPreset(p.Int("Material")));
}

FieldCheck CheckHighestFlow(ToolProfile& p) {
    double b;
    std::string msg;
    const double a = ReadDouble(p.Text("MinQ"));
    if (ReadFieldNumber(p.Text("MaxQ"), "最大流量", b, msg)) {
        if (b < 10) msg = "最大流量: 不能小等于 10.0 (L/s)!";
        else if (b > 2000) msg = "最大流量: 不能大于 2000 (L/s)!";
        else if (b <= a) msg = "最大流量: 不能小等于 最小流量!";
    }
    // The fallback stays above the lowest flow: MinQ 50 gives "90.0", and MinQ 1 gives "40.0".
    return Checked(p, "MaxQ", msg, F1(b), F1(a >= 40 ? a + 40 : 40));
}

FieldCheck CheckLowestFlow(ToolProfile& p) {
    double a;
    std::string msg;
    if (ReadFieldNumber(p.Text("MinQ"), "最小流量", a, msg)) {
        if (a < 0.1) msg = "最小流量: 不能小于 0.1 (L/s)!";
        else if (a > 1500) msg = "最小流量: 不能大于 1500 (L/s)!";
        else if (a >= ReadDouble(p.Text("MaxQ"))) msg = "最小流量: 不能大等于 最大流量!";
    }
    return Checked(p, "MinQ", msg, F1(a), "1.0");
}

// `lowest` is the paired lowest velocity, so the highest velocity must stay above it.
FieldCheck CheckHighestVelocity(ToolProfile& p, const char* key, double lowest) {
    double v;
    std::string msg;
    const std::string typed = p.Text(key);
    if (ReadFieldNumber(typed, "最大流速", v, msg)) {
        if (!(v > 0.6)) msg = "最大流速: 不能小等于 0.6 (m/s)!";
        else if (v > 20) msg = "最大流速: 不能大于 20 (m/s)!";
        else if (v <= lowest) msg = "最大流速: 不能小等于 最小流速!";
    }
    double shown = v;
    if (!msg.empty()) {
        const int cls = p.Int("HighLightType");
        // A refusal under 排水铸铁管 puts 7 (or lowest + 1 when lowest is 6 or more); any other class
        // except 无 puts lowest + 1. With lowest 0.70 under 混凝土管, this gives "1.70".
        if (cls == kCastIron) shown = lowest < 6 ? 7 : lowest + 1;
        else if (cls != kNone) shown = lowest + 1;
    }
    return Checked(p, key, msg, F2(v), F2(shown));
}

// The class's own lowest velocity, or half the highest when that is not
// below it, so a refused entry leaves a usable range.
double FallbackLowest(const ToolProfile& p, double highest) {
    const int cls = p.Int("HighLightType");
    double lowest = cls == kOther ? ReadDouble(p.Text("OtherMinV")) : 0.70;
    // For example, highest 0.6 with the 0.70 default gives 0.30, keeping the lowest velocity below
    // the highest.
    if (!(lowest >= 0 && lowest < highest)) lowest = highest / 2;
    return lowest;
}

FieldCheck CheckLowestVelocity(ToolProfile& p, const char* key, double highest) {
    double v;
    std::string msg;
    if (ReadFieldNumber(p.Text(key), "最小流速", v, msg)) {
        if (v < 0) msg = "最小流速: 不能小于零!";
        else if (v > 15) msg = "最小流速: 不能大于 15 (m/s)!";
        else if (v >= highest) msg = "最小流速: 不能大等于 最大流速!";
    }
    return Checked(p, key, msg, F2(v), F2(FallbackLowest(p, highest)));
}

FieldCheck CheckLength(ToolProfile& p) {
    double l;
    std::string msg;
    if (ReadFieldNumber(p.Text("PipeLength"), "管长", l, msg)) {
        // Zero is accepted; a zero length leaves the fall column empty in BuildBySize.
        if (l < 0) msg = "管长:不能小等于零!";
        else if (l > 10000) msg = "管长:不能大于10000 (m)!";
    }
    return Checked(p, "PipeLength", msg, F2(l), "30.00");
}

FieldCheck CheckSizeIndex(ToolProfile& p) {
    // Uses a fresh catalogue. When the material is invalid the count is 0, so every index is
    // refused; the stored index is not rewritten.
    CPipeCatalogue cat;
    const int count = static_cast<int>(DrainPipeSizes(cat, p.Int("Material")).size());
    const int k = p.Int("DNIndex");
    if (k >= 0 && k < count) return AcceptField();
    return RejectField("管径: 第 " + std::to_string(k) + " 项不存在, 该管材有 " +
                           std::to_string(count) + " 种管径!",
                       true);
}

// Keeps a value when its text reads as a finite number within the limits;
// otherwise puts `text` (and so its value) in its place.
void Guard(ToolProfile& p, const char* key, bool (*keep)(double), const char* text) {
    double v;
    // The value must read fully as a finite number (Ok) and pass `keep`; the lambdas passed in
    // capture nothing, so they convert to this function pointer.
    if (ReadFiniteNumber(p.Text(key), v) != NumberReading::Ok || !keep(v)) p.Set(key, text);
}

// Shades one cell by a velocity against [lo, hi]. With class 无 (`none`), nothing is ever out of
// range.
struct Highlight {
    bool none = false;
    bool multi = false;
    double lo = 0, hi = 0;
    void Shade(ToolCell& c, double v) const {
        // With lo 0.70 and hi 7.00, a velocity of 0.5 gets the out-of-range colours and 3.0 stays
        // white.
        const bool out = !none && (v < lo || v > hi);
        c.background = out ? kOutOfRangeBack : kWhite;
        c.foreground = out ? kOutOfRangeText : kBlack;
        // A negative velocity marks a cell with no result. With several materials it uses the
        // out-of-range background instead, and any cell that is not white is greyed.
        if (v < 0) c.background = multi ? kOutOfRangeBack : kNoValueBack;
        c.greyed = c.background != kWhite;
    }
};

Highlight HighlightOf(const ToolProfile& p) {
    Highlight h;
    h.none = p.Int("HighLightType") == kNone;
    h.multi = p.Int("MaterialRadio") == 1;
    h.lo = p.Number("MinV");
    h.hi = p.Number("MaxV");
    return h;
}

struct Inputs {
    double q, n, i, length;
};

Inputs InputsOf(const ToolProfile& p) {
    return {FlowOf(p), p.Number("Roughness"), p.Number("Grade"), p.Number("PipeLength")};
}

void BuildBySize(const ToolProfile& p, const CPipeCatalogue& cat, ToolTable& t) {
    // Display 0 gives 4 columns and Display 1 adds 5 more. Every column is 65 wide except the size
    // column, which is 57.
    const bool full = p.Int("Display") == kBySize;
    std::vector<std::string> caps{"", "流速V\n(m/s)", "充满度\n", "坡降\n(m)"};
    if (full)
        caps.insert(caps.end(), {"内径\n(mm)", "外径\n(mm)", "水流断面\n(m2)", "湿周\n(m)",
                                 "水力半径\n(m)"});
    std::vector<int> widths(caps.size(), 65);
    widths[0] = 57;
    t.SetColumns(std::move(caps), std::move(widths));
    const Inputs in = InputsOf(p);
    const Highlight h = HighlightOf(p);
    for (int k = 0; k < cat.SizeCount(); ++k) {
        int dn;
        double d, inner, outer;
        cat.SizeAt(k, dn, d, &inner, &outer);
        const PartialFillEx f = CalcPartialFillEx(in.q, d, in.n, in.i);
        auto& row = t.AddRow();
        row[0].text = Format("DN%d", dn);
        // Cells are shaded before the no-result skip, so a size the flow cannot use still shows as
        // marked.
        for (size_t c = 1; c < row.size(); ++c) h.Shade(row[c], f.velocity);
        if (f.velocity < 0) continue;
        row[1].text = F2(f.velocity);
        row[2].text = F3(f.fill);
        // The fall is length times grade, for example 30 × 0.004 gives "0.120". It is left empty
        // when the length is 0.
        if (in.length != 0) row[3].text = F3(in.length * in.i);
        if (full) {
            row[4].text = F1(d);
            row[5].text = F1(outer);
            row[6].text = F4(f.area);
            row[7].text = F4(f.perimeter);
            row[8].text = F4(f.radius);
        }
    }
}

int SelectedDn(CPipeCatalogue& cat, const ToolProfile& p) {
    const std::vector<std::string> sizes = DrainPipeSizes(cat, p.Int("Material"));
    const int k = p.Int("DNIndex");
    if (sizes.empty()) return 0;
    // Each size text is "DN" followed by a number, so substr(2) of "DN150" reads 150. An index out
    // of range uses the first size, and no sizes at all gives 0.
    return ReadInt(std::string_view(sizes[k >= 0 && k < static_cast<int>(sizes.size()) ? k : 0]).substr(2));
}

void BuildByFill(const ToolProfile& p, CPipeCatalogue& cat, ToolTable& t) {
    const int dn = SelectedDn(cat, p);
    const double step = ReadDouble(kFillSteps[static_cast<size_t>(p.Int("StephD"))]);
    std::vector<std::string> caps{Format("DN%d\nh/D", dn)};
    std::vector<int> widths{55};
    for (std::string_view s : kSlopes) {
        caps.push_back(std::string(s) + "\nQ(L/s)");
        caps.push_back("\nv(m/s)");
        widths.insert(widths.end(), {70, 70});
    }
    t.SetColumns(std::move(caps), std::move(widths));
    double d = 0;
    // d stays 0 when the catalogue has no calculation diameter for this DN.
    cat.CalcDiameterOf(dn, d);
    const double n = p.Number("Roughness");
    const Highlight h = HighlightOf(p);
    // Rows run over fill ratios from 0.1 to 1.0 in the chosen step; each slope adds its flow and
    // its velocity.
    for (double f : StepValues(0.1, 1.0, step, 0.0001)) {
        auto& row = t.AddRow();
        row[0].text = F2(f);
        size_t c = 1;
        for (std::string_view s : kSlopes) {
            const FlowAtFill r = CalcFlowAtFill(f, d, ReadDouble(s), n);
            h.Shade(row[c], r.velocity);
            h.Shade(row[c + 1], r.velocity);
            row[c].text = F2(r.flow);
            row[c + 1].text = F2(r.velocity);
            c += 2;
        }
    }
}

void BuildByFlow(const ToolProfile& p, const CPipeCatalogue& cat, ToolTable& t) {
    std::vector<std::string> caps{"Q\n(L/s)"};
    std::vector<int> widths{57};
    std::vector<double> diameters;
    for (int k = 0; k < cat.SizeCount(); ++k) {
        int dn;
        double calc;
        // The header comes from SizeAt, but the diameter used for computing is looked up by DN
        // through CalcDiameterOf.
        cat.SizeAt(k, dn, calc);
        caps.push_back(Format("DN%d\nv(m/s)", dn));
        caps.push_back("\nh/D");
        widths.insert(widths.end(), {70, 70});
        double d = 0;
        cat.CalcDiameterOf(dn, d);
        diameters.push_back(d);
    }
    t.SetColumns(std::move(caps), std::move(widths));
    const Inputs in = InputsOf(p);
    const double step = ReadDouble(kFlowSteps[static_cast<size_t>(p.Int("StepQ"))]);
    const Highlight h = HighlightOf(p);
    // One search table per size: the rows only differ in the flow.
    std::vector<PartialFillSearch> searches;
    searches.reserve(diameters.size());
    for (double d : diameters) searches.emplace_back(d, in.n, in.i);
    // One row per flow from MinQ to MaxQ in the chosen step; GuardDrainProfile has already made
    // MinQ lower than MaxQ.
    for (double q : StepValues(p.Number("MinQ"), p.Number("MaxQ"), step)) {
        auto& row = t.AddRow();
        row[0].text = F1(q);
        size_t c = 1;
        for (const PartialFillSearch& search : searches) {
            const PartialFillEx f = search.Find(q);
            h.Shade(row[c], f.velocity);
            h.Shade(row[c + 1], f.velocity);
            if (f.velocity >= 0) {
                row[c].text = F2(f.velocity);
                row[c + 1].text = F3(f.fill);
            }
            c += 2;
        }
    }
}

// Fills the velocity and fill cells of one size for the side-by-side layout; the catalogue
// argument is not used.
void FillPair(const ToolProfile& p, const CPipeCatalogue&, double d, ToolCell& v, ToolCell& fill) {
    const Inputs in = InputsOf(p);
    const PartialFillEx f = CalcPartialFillEx(in.q, d, in.n, in.i);
    const Highlight h = HighlightOf(p);
    h.Shade(v, f.velocity);
    h.Shade(fill, f.velocity);
    if (f.velocity >= 0) {
        v.text = F2(f.velocity);
        fill.text = F3(f.fill);
    }
}

}  // namespace

std::span<const std::string_view> DrainHighlightClasses() { return kClasses; }
std::span<const std::string_view> DrainDisplayModes() { return kDisplays; }
std::span<const std::string_view> DrainFillSteps() { return kFillSteps; }
std::span<const std::string_view> DrainFlowSteps() { return kFlowSteps; }
std::span<const std::string_view> DrainTableSlopes() { return kSlopes; }

std::string DrainRoughnessPreset(int material) {
    // A material outside the list gets "0.010".
    if (material < 0 || material >= static_cast<int>(kRoughness.size())) return "0.010";
    return std::string(kRoughness[static_cast<size_t>(material)]);
}

// Leaves `cat` on the selected material. The list is empty when the material index is out of range
// or cannot be selected.
std::vector<std::string> DrainPipeSizes(CPipeCatalogue& cat, int material) {
    std::vector<std::string> sizes;
    const auto names = materials::DrainageTool();
    if (material < 0 || material >= static_cast<int>(names.size())) return sizes;
    if (!cat.SelectMaterial(names[static_cast<size_t>(material)])) return sizes;
    for (int k = 0; k < cat.SizeCount(); ++k) {
        int dn;
        double calc;
        cat.SizeAt(k, dn, calc);
        sizes.push_back(Format("DN%d", dn));
    }
    return sizes;
}

std::vector<ToolKey> DrainToolKeys() {
    const int materialCount = static_cast<int>(materials::DrainageTool().size());
    std::vector<ToolKey> k{
        {"Q", KeyKind::Text, "10.00", 0, "流量, in the unit QUnit"},
        {"QUnit", KeyKind::Index, "0", 2, "0 (L/s), 1 (m3/h)"},
        {"PipeLength", KeyKind::Text, "30.00", 0, "管长 (m); 0 leaves out the fall"},
        {"Grade", KeyKind::Text, "0.0040", 0, "坡度"},
        {"HighLightType", KeyKind::Index, "1", 5, "0 无, 1 排水铸铁管, 2 混凝土管, 3 塑料管, 4 其它"},
        {"MinV", KeyKind::Text, "0.70", 0, "lowest velocity in range (m/s)"},
        {"MaxV", KeyKind::Text, "7.00", 0, "highest velocity in range (m/s)"},
        {"OtherMinV", KeyKind::Text, "0.60", 0, "kept lowest velocity of class 其它"},
        {"OtherMaxV", KeyKind::Text, "3.00", 0, "kept highest velocity of class 其它"},
        {"MaterialRadio", KeyKind::Index, "0", 2, "0 one material, 1 several materials"},
        {"Material", KeyKind::Index, "3", materialCount,
         "0 排水铸铁管, 1 排水塑料管, 2 钢筋混凝土管, 3 双壁波纹管, 4 加筋塑料管, 5 硬聚氯乙烯平壁管"},
        {"Roughness", KeyKind::Text, "0.010", 0, "粗糙系数 n"},
        {"Display", KeyKind::Index, "0", 4, "0 管径递增(精简), 1 管径递增, 2 充满度递增, 3 流量递增"},
        {"StephD", KeyKind::Index, "2", static_cast<int>(kFillSteps.size()),
         "fill step: 0 0.01, 1 0.02, 2 0.05, 3 0.10, 4 0.15, 5 0.20"},
        {"DNIndex", KeyKind::Index, "2", 100, "pipe size of 充满度递增, index in the material's sizes"},
        {"StepQ", KeyKind::Index, "1", static_cast<int>(kFlowSteps.size()),
         "flow step: 0 0.5, 1 1.0, 2 2.0, 3 5.0, 4 10.0, 5 20.0, 6 50.0 (L/s)"},
        {"MinQ", KeyKind::Text, "1.0", 0, "lowest flow of 流量递增 (L/s)"},
        {"MaxQ", KeyKind::Text, "200.0", 0, "highest flow of 流量递增 (L/s)"},
    };
    // The per-material check keys come after the main keys, and SaveCheck is added last.
    AddMaterialChecks(k, materials::DrainageTool().size());
    k.push_back({"SaveCheck", KeyKind::Index, "1", 2, "1 keeps the settings on closing"});
    return k;
}

FieldCheck CheckDrainField(ToolProfile& p, std::string_view key) {
    if (key == "Q") return CheckFlowField(p);
    if (key == "Grade") return CheckGrade(p);
    if (key == "Roughness") return CheckRoughness(p);
    if (key == "MaxQ") return CheckHighestFlow(p);
    if (key == "MinQ") return CheckLowestFlow(p);
    if (key == "PipeLength") return CheckLength(p);
    if (key == "DNIndex") return CheckSizeIndex(p);
    if (key == "MaxV") {
        // Whatever the check writes back is also the kept "其它" range.
        FieldCheck c = CheckHighestVelocity(p, "MaxV", ReadDouble(p.Text("MinV")));
        KeepOther(p, "MaxV", "OtherMaxV");
        return c;
    }
    if (key == "MinV") {
        FieldCheck c = CheckLowestVelocity(p, "MinV", ReadDouble(p.Text("MaxV")));
        KeepOther(p, "MinV", "OtherMinV");
        return c;
    }
    // The kept 其它 range is checked against its own pair, not against MinV/MaxV.
    if (key == "OtherMaxV") return CheckHighestVelocity(p, "OtherMaxV", ReadDouble(p.Text("OtherMinV")));
    if (key == "OtherMinV") return CheckLowestVelocity(p, "OtherMinV", ReadDouble(p.Text("OtherMaxV")));
    // Keys not handled here get no check.
    return {};
}

void ApplyDrainClassPreset(ToolProfile& p) {
    // Class 0 (无) leaves the range unchanged. Class 其它 restores its kept range.
    switch (p.Int("HighLightType")) {
        case 1: p.Set("MinV", "0.70"); p.Set("MaxV", "7.00"); break;
        case 2:
        case 3: p.Set("MinV", "0.70"); p.Set("MaxV", "4.00"); break;
        case kOther: p.Set("MinV", p.Text("OtherMinV")); p.Set("MaxV", p.Text("OtherMaxV")); break;
        default: break;
    }
}

// `before` is the previous DN. The new index is the size nearest to it, and a tie keeps the
// smaller index: with DN250 and DN350 and before 300, DN250 is chosen.
void ApplyDrainMaterialChange(ToolProfile& p, int before, CPipeCatalogue& cat) {
    p.Set("Roughness", DrainRoughnessPreset(p.Int("Material")));
    const std::vector<std::string> sizes = DrainPipeSizes(cat, p.Int("Material"));
    int best = 0;
    for (size_t k = 0; k < sizes.size(); ++k)
        if (std::abs(ReadInt(std::string_view(sizes[k]).substr(2)) - before) <
            std::abs(ReadInt(std::string_view(sizes[static_cast<size_t>(best)]).substr(2)) - before))
            best = static_cast<int>(k);
    // When the new material has no sizes, the index becomes 0.
    p.SetInt("DNIndex", best);
}

void GuardDrainProfile(ToolProfile& p) {
    // Indexes are repaired first, because the value checks below read QUnit and Material.
    GuardIndexes(p, DrainToolKeys());
    double q;
    if (ReadFiniteNumber(p.Text("Q"), q) != NumberReading::Ok || !(FlowOf(p) > 0 && FlowOf(p) <= 10000))
        p.Set("Q", p.Int("QUnit") == 1 ? "36.00" : "10.00");
    Guard(p, "MaxQ", [](double b) { return b >= 10 && b <= 2000; }, "200.00");
    Guard(p, "MinQ", [](double a) { return a >= 0.1 && a <= 1500; }, "1.00");
    // Each value is first bounded on its own; if the pair is then out of order, both are reset
    // together.
    if (!(p.Number("MinQ") < p.Number("MaxQ"))) {
        p.Set("MaxQ", "200.00");
        p.Set("MinQ", "1.00");
    }
    Guard(p, "MaxV", [](double v) { return v >= 0.6 && v <= 20; }, "7.00");
    Guard(p, "MinV", [](double v) { return v >= 0 && v <= 15; }, "0.70");
    if (!(p.Number("MinV") < p.Number("MaxV"))) {
        p.Set("MaxV", "7.00");
        p.Set("MinV", "0.70");
    }
    Guard(p, "PipeLength", [](double l) { return l >= 0 && l <= 10000; }, "30.00");
    Guard(p, "Grade", [](double i) { return i >= 0.0001 && i < 1; }, "0.0040");
    Guard(p, "Roughness", [](double n) { return n > 0 && n <= 0.5; }, "0.010");
    CPipeCatalogue cat;
    // An index past the sizes of the current material is reset to 0.
    if (p.Int("DNIndex") >= static_cast<int>(DrainPipeSizes(cat, p.Int("Material")).size()))
        p.SetInt("DNIndex", 0);
}

ToolTable BuildDrainTable(ToolProfile& p, CPipeCatalogue& cat) {
    // The guard runs first so the Material index used below is valid.
    GuardDrainProfile(p);
    ToolTable t;
    if (p.Int("MaterialRadio") == 1)
        return MaterialsSideBySide(p, cat, materials::DrainageTool(), 57, 86, "\nh/D", FillPair);
    // A material that cannot be selected gives an empty table.
    if (!cat.SelectMaterial(materials::DrainageTool()[static_cast<size_t>(p.Int("Material"))])) return t;
    switch (p.Int("Display")) {
        case kByFill: BuildByFill(p, cat, t); break;
        case kByFlow: BuildByFlow(p, cat, t); break;
        // Both 管径递增 modes use BuildBySize, which reads Display itself to decide whether to add the
        // full columns.
        default: BuildBySize(p, cat, t); break;
    }
    return t;
}

const ToolDefinition& DrainTool() {
    // Built once, on the first call, and shared afterwards.
    static const ToolDefinition tool{"drainage", kDrainToolSection, kDrainToolCaption,
                                     DrainToolKeys, CheckDrainField, BuildDrainTable};
    return tool;
}

}  // namespace vexal::tools
