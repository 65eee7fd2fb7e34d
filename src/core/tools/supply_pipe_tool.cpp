/*
 * Tabulates pipe velocities and unit head losses from the catalogue, using HeadLossClassic or
 * HeadLossHW. The table is laid out per size at one flow, per flow step for every size, or for
 * several materials side by side through MaterialsSideBySide. CheckSupplyField validates one field
 * at a time and resets refused ones. BuildSupplyTable runs GuardSupplyProfile, selects the
 * material and picks the layout from "MaterialRadio" and "Display". A velocity range, either from
 * the highlight class or from the kept 其它 pair, decides which cells are greyed, and "IUnit"
 * decides how losses are printed.
 */
#include "tools/supply_pipe_tool.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"
#include "text/text.h"
#include "tools/pipe_tool_fields.h"

namespace vexal::tools {

using namespace std::string_view_literals;

// Flow in L/s and bore in mm are scaled to m³/s and metres, so the result is in m/s. A bore that
// is not positive gives 0.
double PipeVelocity(double q, double d) {
    if (!(d > 0)) return 0;
    return (0.001 * q) / ((0.001 * d) * (0.001 * d) * 0.7853981634);
}

// There is one entry per size of the catalogue's current material, in catalogue order, so the
// caller must have selected the material. Hazen–Williams needs only q and the bore, while the
// other formula also uses the velocity just computed.
std::vector<SizeHydraulics> SupplySizeTable(const CPipeCatalogue& catalogue, double q,
                                            LossFormula formula) {
    std::vector<SizeHydraulics> out;
    out.reserve(static_cast<size_t>(catalogue.SizeCount()));
    for (int k = 0; k < catalogue.SizeCount(); ++k) {
        SizeHydraulics s;
        catalogue.SizeAt(k, s.dn, s.calcInner, &s.inner, &s.outer);
        s.velocity = PipeVelocity(q, s.calcInner);
        s.unitLoss = formula == LossFormula::HazenWilliams
                         ? catalogue.HeadLossHW(q, s.calcInner)
                         : catalogue.HeadLossClassic(q, s.velocity, s.calcInner);
        out.push_back(s);
    }
    return out;
}

namespace {

constexpr std::array kLossUnits{"(MPa/m)"sv, "(m/m)"sv, "1000i"sv};
constexpr std::array kFlowUnits{"(L/s)"sv, "(m3/h)"sv};
constexpr std::array kClasses{"无"sv, "给水管"sv, "消火栓"sv, "自动喷淋"sv, "其它"sv};
constexpr std::array kFormulas{"舍维列夫公式"sv, "海登-威廉公式"sv};
constexpr std::array kDisplays{"管径递增(精简)"sv, "管径递增"sv, "流量递增"sv};
constexpr std::array kSteps{"0.05(L/s)"sv, "0.10(L/s)"sv, "0.20(L/s)"sv, "0.25(L/s)"sv, "0.50(L/s)"sv,
                            "1.00(L/s)"sv, "2.00(L/s)"sv, "2.50(L/s)"sv, "5.00(L/s)"sv};

// Preset (lowest, highest) velocity of the classes 1-3.
constexpr double kClassRange[4][2] = {{0, 0}, {0.60, 2.00}, {0.60, 2.50}, {1.20, 5.00}};

// Classes 2 and 3 are reached only through kClassRange, so they have no name here.
enum Class { kNone = 0, kSupplyPipe = 1, kOther = 4 };
enum Display { kBySizeShort = 0, kBySize = 1, kByFlow = 2 };

std::string F2(double v) { return Format("%0.2f", v); }
std::string F1(double v) { return Format("%0.1f", v); }

// The lowest velocity of the class's range.
double PresetLowest(const ToolProfile& p) {
    const int cls = p.Int("HighLightType");
    // Any other class, 无 included, falls back to the kept 其它 lowest velocity.
    if (cls >= 1 && cls <= 3) return kClassRange[cls][0];
    return ReadDouble(p.Text("OtherMinV"));
}

// A refused length goes back to "5.00" without a rebuild request, unlike the velocity and
// flow-range checks.
FieldCheck CheckLength(ToolProfile& p) {
    double l;
    std::string msg;
    // 0 is accepted: the table then leaves out the loss over the length.
    if (ReadFieldNumber(p.Text("PipeLength"), "管长", l, msg)) {
        if (l < 0) msg = "管长:不能小等于零!";
        else if (l > 100000) msg = "管长:不能大于 100000 (m)!";
    }
    if (!msg.empty()) {
        p.Set("PipeLength", "5.00");
        return RejectField(msg, false);
    }
    p.Set("PipeLength", F2(l));
    return AcceptField();
}

// Only class 其它 copies an accepted value into its kept pair, so ApplySupplyClassPreset can bring
// that value back after the class is changed and then changed back.
void KeepOtherRange(ToolProfile& p, const char* key, const char* otherKey) {
    if (p.Int("HighLightType") == kOther) p.Set(otherKey, p.Text(key));
}

FieldCheck CheckHighestVelocity(ToolProfile& p, const char* key, double lowest) {
    double v;
    std::string msg;
    if (ReadFieldNumber(p.Text(key), "最大流速", v, msg)) {
        if (v <= 0.3) msg = "最大流速: 不能小等于 0.3 (m/s)!";
        else if (v > 20) msg = "最大流速: 不能大于 20 (m/s)!";
        else if (v <= lowest) msg = "最大流速: 不能小等于 最小流速!";
    }
    if (msg.empty()) {
        p.Set(key, F2(v));
        return AcceptField();
    }
    const int cls = p.Int("HighLightType");
    if (cls == kSupplyPipe && lowest < 2) p.Set(key, "2.00");
    else if (cls != kNone) p.Set(key, F2(lowest + 1));
    return RejectField(msg, true);
}

FieldCheck CheckLowestVelocity(ToolProfile& p, const char* key, double highest) {
    double v;
    std::string msg;
    if (ReadFieldNumber(p.Text(key), "最小流速", v, msg)) {
        if (v <= 0) msg = "最小流速: 不能小等于零!";
        else if (v > 15) msg = "最小流速: 不能大于 15 (m/s)!";
        else if (v >= highest) msg = "最小流速: 不能大等于 最大流速!";
    }
    if (msg.empty()) {
        p.Set(key, F2(v));
        return AcceptField();
    }
    // Back to the class's own lowest velocity, or half the highest when that
    // would not be below it, so the range stays usable.
    double lowest = PresetLowest(p);
    if (!(lowest > 0 && lowest < highest)) lowest = highest / 2;
    p.Set(key, F2(lowest));
    return RejectField(msg, true);
}

// MinQ is compared as stored, so the two flow checks only test against each other's last text. An
// accepted value keeps one decimal, so "12.34" becomes "12.3". A refused one becomes "40.0" and
// asks for a rebuild.
FieldCheck CheckHighestFlow(ToolProfile& p) {
    double b;
    std::string msg;
    if (ReadFieldNumber(p.Text("MaxQ"), "最大流量", b, msg)) {
        if (b <= 5) msg = "最大流量: 不能小等于 5.0 (L/s)!";
        else if (b > 200) msg = "最大流量: 不能大于 200 (L/s)!";
        else if (b <= ReadDouble(p.Text("MinQ"))) msg = "最大流量: 不能小等于 最小流量!";
    }
    p.Set("MaxQ", msg.empty() ? F1(b) : "40.0");
    return msg.empty() ? AcceptField() : RejectField(msg, true);
}

// This mirrors CheckHighestFlow with the range 0.1 to 35 and the reset "1.0".
FieldCheck CheckLowestFlow(ToolProfile& p) {
    double a;
    std::string msg;
    if (ReadFieldNumber(p.Text("MinQ"), "最小流量", a, msg)) {
        if (a < 0.1) msg = "最小流量: 不能小于 0.1 (L/s)!";
        else if (a > 35) msg = "最小流量: 不能大于 35 (L/s)!";
        else if (a >= ReadDouble(p.Text("MaxQ"))) msg = "最小流量: 不能大等于 最大流量!";
    }
    p.Set("MinQ", msg.empty() ? F1(a) : "1.0");
    return msg.empty() ? AcceptField() : RejectField(msg, true);
}

// The velocity range the table greys by; none with class "无".
struct Highlight {
    bool on = false;
    double lo = 0, hi = 0;
    // With the highlight off, no velocity is out of range, so nothing is greyed.
    bool Out(double v) const { return on && (v < lo || v > hi); }
};

// MinV and MaxV give the range in every class. The kept 其它 pair reaches them only when
// ApplySupplyClassPreset copies it.
Highlight HighlightOf(const ToolProfile& p) {
    Highlight h;
    h.on = p.Int("HighLightType") != kNone;
    h.lo = p.Number("MinV");
    h.hi = p.Number("MaxV");
    return h;
}

std::string LossCaption(int unit) { return "\n" + std::string(kLossUnits[static_cast<size_t>(unit)]); }

// The short display has four columns, and the full one adds the calc inner, inner and outer
// diameters. The head-loss column stays empty when the length is 0, and an outer diameter of 0 is
// left blank. Every cell of a row is shaded by that row's velocity.
void BuildBySize(const ToolProfile& p, const CPipeCatalogue& cat, ToolTable& t) {
    const bool full = p.Int("Display") == kBySize;
    const int unit = p.Int("IUnit");
    const double q = FlowOf(p);
    const double length = p.Number("PipeLength");
    std::vector<std::string> caps{"", "流速V\n(m/s)", "单位水损" + LossCaption(unit),
                                  unit == 0 ? "水头损失\n(MPa)" : "水头损失\n(m)"};
    std::vector<int> widths{50, 75, 110, 110};
    if (full) {
        caps.insert(caps.end(), {"计算内径\n(mm)", "内径\n(mm)", "外径\n(mm)"});
        widths.insert(widths.end(), {75, 75, 75});
    }
    t.SetColumns(std::move(caps), std::move(widths));
    const Highlight h = HighlightOf(p);
    for (const SizeHydraulics& s :
         SupplySizeTable(cat, q, static_cast<LossFormula>(p.Int("Formula")))) {
        auto& row = t.AddRow();
        row[0].text = Format("DN%d", s.dn);
        row[1].text = F2(s.velocity);
        row[2].text = UnitLossText(s.unitLoss, unit) + "   ";
        if (length != 0) row[3].text = HeadLossText(s.unitLoss, length, unit) + "    ";
        if (full) {
            row[4].text = F2(s.calcInner);
            row[5].text = F2(s.inner);
            if (s.outer != 0) row[6].text = F2(s.outer);
        }
        for (ToolCell& c : row) ShadeOutOfRange(c, h.Out(s.velocity));
    }
}

// There is one row per flow from MinQ to MaxQ at the chosen step, with a pair of velocity and unit
// loss for each catalogue size. The step is parsed from its label text, and the whole size table
// is recomputed for each flow.
void BuildByFlow(const ToolProfile& p, const CPipeCatalogue& cat, ToolTable& t) {
    const int unit = p.Int("IUnit");
    const auto formula = static_cast<LossFormula>(p.Int("Formula"));
    const double step = ReadDouble(kSteps[static_cast<size_t>(p.Int("StepQ"))]);
    std::vector<std::string> caps{"Q\n(L/s)"};
    std::vector<int> widths{55};
    for (int k = 0; k < cat.SizeCount(); ++k) {
        int dn;
        double calc;
        cat.SizeAt(k, dn, calc);
        caps.push_back(Format("DN%d\nv(m/s)", dn));
        caps.push_back(LossCaption(unit));
        widths.insert(widths.end(), {70, 70});
    }
    t.SetColumns(std::move(caps), std::move(widths));
    const Highlight h = HighlightOf(p);
    for (double q : StepValues(p.Number("MinQ"), p.Number("MaxQ"), step)) {
        auto& row = t.AddRow();
        row[0].text = F2(q);
        size_t c = 1;
        for (const SizeHydraulics& s : SupplySizeTable(cat, q, formula)) {
            row[c].text = F2(s.velocity);
            row[c + 1].text = UnitLossText(s.unitLoss, unit);
            ShadeOutOfRange(row[c], h.Out(s.velocity));
            ShadeOutOfRange(row[c + 1], h.Out(s.velocity));
            c += 2;
        }
    }
}

// This fills one material's pair in the several-materials table at the profile's flow. It uses the
// same formula choice as SupplySizeTable and shades both cells by the velocity.
void FillPair(const ToolProfile& p, const CPipeCatalogue& cat, double d, ToolCell& v, ToolCell& loss) {
    const double q = FlowOf(p);
    const double velocity = PipeVelocity(q, d);
    const double i = static_cast<LossFormula>(p.Int("Formula")) == LossFormula::HazenWilliams
                         ? cat.HeadLossHW(q, d)
                         : cat.HeadLossClassic(q, velocity, d);
    v.text = F2(velocity);
    loss.text = UnitLossText(i, p.Int("IUnit"));
    const Highlight h = HighlightOf(p);
    ShadeOutOfRange(v, h.Out(velocity));
    ShadeOutOfRange(loss, h.Out(velocity));
}

}  // namespace

std::span<const std::string_view> HeadLossUnits() { return kLossUnits; }
std::span<const std::string_view> SupplyFlowUnits() { return kFlowUnits; }
std::span<const std::string_view> SupplyHighlightClasses() { return kClasses; }
std::span<const std::string_view> SupplyFormulas() { return kFormulas; }
std::span<const std::string_view> SupplyDisplayModes() { return kDisplays; }
std::span<const std::string_view> SupplyFlowSteps() { return kSteps; }

// Unit 0 prints i·0.01 with seven decimals, unit 1 prints i itself with five, and any other unit
// prints i·1000 with two. For example, i = 0.02 gives "0.0002000", "0.02000" and "20.00".
std::string UnitLossText(double i, int unit) {
    switch (unit) {
        case 0: return Format("%0.7f", i * 0.01);
        case 1: return Format("%0.5f", i);
        default: return Format("%0.2f", i * 1000);
    }
}

// The loss over the length is i·length. Unit 0 scales it by 0.01 and prints four decimals, while
// units 1 and 2 both print it with two. For example, i = 0.02 over 5 m gives "0.0010" or "0.10".
std::string HeadLossText(double i, double length, int unit) {
    return unit == 0 ? Format("%0.4f", i * length * 0.01) : Format("%0.2f", i * length);
}

// The number of "Material" choices is the size of the supply list. The material tick keys follow
// the listed keys, and SaveCheck comes last.
std::vector<ToolKey> SupplyToolKeys() {
    std::vector<ToolKey> k{
        {"Q", KeyKind::Text, "10.00", 0, "流量, in the unit QUnit"},
        {"QUnit", KeyKind::Index, "0", 2, "0 (L/s), 1 (m3/h)"},
        {"PipeLength", KeyKind::Text, "5.00", 0, "管长 (m); 0 leaves out the loss over the length"},
        {"HighLightType", KeyKind::Index, "1", 5, "0 无, 1 给水管, 2 消火栓, 3 自动喷淋, 4 其它"},
        {"MinV", KeyKind::Text, "0.60", 0, "lowest velocity in range (m/s)"},
        {"MaxV", KeyKind::Text, "2.00", 0, "highest velocity in range (m/s)"},
        {"OtherMinV", KeyKind::Text, "0.60", 0, "kept lowest velocity of class 其它"},
        {"OtherMaxV", KeyKind::Text, "2.00", 0, "kept highest velocity of class 其它"},
        {"IUnit", KeyKind::Index, "0", 3, "head-loss unit: 0 (MPa/m), 1 (m/m), 2 1000i"},
        {"Formula", KeyKind::Index, "0", 2, "0 舍维列夫公式, 1 海登-威廉公式"},
        {"MaterialRadio", KeyKind::Index, "0", 2, "0 one material, 1 several materials"},
        {"Material", KeyKind::Index, "3", static_cast<int>(materials::ToolSupply().size()),
         "material, index in the supply list (3 给水塑料管0.6MPa)"},
        {"Display", KeyKind::Index, "0", 3, "0 管径递增(精简), 1 管径递增, 2 流量递增"},
        {"StepQ", KeyKind::Index, "1", static_cast<int>(kSteps.size()),
         "flow step: 0 0.05 … 8 5.00 (L/s)"},
        {"MinQ", KeyKind::Text, "1.0", 0, "lowest flow of 流量递增 (L/s)"},
        {"MaxQ", KeyKind::Text, "40.0", 0, "highest flow of 流量递增 (L/s)"},
    };
    AddMaterialChecks(k, materials::ToolSupply().size());
    k.push_back({"SaveCheck", KeyKind::Index, "1", 2, "1 keeps the settings on closing"});
    return k;
}

// MaxV and MinV are each checked against the other's stored text, and only an accepted value is
// mirrored into the kept 其它 pair. The kept pair is checked the same way but mirrors nothing. Any
// other key gets a default-constructed FieldCheck.
FieldCheck CheckSupplyField(ToolProfile& p, std::string_view key) {
    if (key == "Q") return CheckFlowField(p);
    if (key == "PipeLength") return CheckLength(p);
    if (key == "MaxQ") return CheckHighestFlow(p);
    if (key == "MinQ") return CheckLowestFlow(p);
    if (key == "MaxV") {
        FieldCheck c = CheckHighestVelocity(p, "MaxV", ReadDouble(p.Text("MinV")));
        if (c.accepted) KeepOtherRange(p, "MaxV", "OtherMaxV");
        return c;
    }
    if (key == "MinV") {
        FieldCheck c = CheckLowestVelocity(p, "MinV", ReadDouble(p.Text("MaxV")));
        if (c.accepted) KeepOtherRange(p, "MinV", "OtherMinV");
        return c;
    }
    if (key == "OtherMaxV") return CheckHighestVelocity(p, "OtherMaxV", ReadDouble(p.Text("OtherMinV")));
    if (key == "OtherMinV") return CheckLowestVelocity(p, "OtherMinV", ReadDouble(p.Text("OtherMaxV")));
    return {};
}

// Classes 1 to 3 load their fixed range and 其它 loads its kept pair, while 无 leaves MinV and MaxV
// as they are.
void ApplySupplyClassPreset(ToolProfile& p) {
    const int cls = p.Int("HighLightType");
    if (cls >= 1 && cls <= 3) {
        p.Set("MinV", F2(kClassRange[cls][0]));
        p.Set("MaxV", F2(kClassRange[cls][1]));
    } else if (cls == kOther) {
        p.Set("MinV", p.Text("OtherMinV"));
        p.Set("MaxV", p.Text("OtherMaxV"));
    }
}

void GuardSupplyProfile(ToolProfile& p) {
    GuardIndexes(p, SupplyToolKeys());
    // The same limits as the field checks, so what a field accepted is never
    // replaced here; what they would refuse (a damaged profile) takes the
    // defaults, a related pair both of them.
    auto refused = [&p](const char* key) {
        ToolProfile trial = p;
        return !CheckSupplyField(trial, key).accepted;
    };
    // A refused Q or PipeLength goes through the real check on p, which writes that field's own
    // reset value.
    for (const char* key : {"Q", "PipeLength"})
        if (refused(key)) CheckSupplyField(p, key);
    if (refused("MaxQ") || refused("MinQ")) {
        p.Set("MinQ", "1.0");
        p.Set("MaxQ", "40.0");
    }
    // A refused pair, whether the shown or the kept 其它 range, resets to the 给水管 range.
    for (auto [lo, hi] : {std::pair{"MinV", "MaxV"}, std::pair{"OtherMinV", "OtherMaxV"}}) {
        if (refused(hi) || refused(lo)) {
            p.Set(lo, "0.60");
            p.Set(hi, "2.00");
        }
    }
}

// With several materials, "Material" and "Display" are not used. Otherwise, a material the
// catalogue cannot select gives an empty table.
ToolTable BuildSupplyTable(ToolProfile& p, CPipeCatalogue& cat) {
    GuardSupplyProfile(p);
    ToolTable t;
    if (p.Int("MaterialRadio") == 1)
        return MaterialsSideBySide(p, cat, materials::ToolSupply(), 50, 88,
                                   LossCaption(p.Int("IUnit")), FillPair);
    if (!cat.SelectMaterial(materials::ToolSupply()[static_cast<size_t>(p.Int("Material"))])) return t;
    if (p.Int("Display") == kByFlow)
        BuildByFlow(p, cat, t);
    else
        BuildBySize(p, cat, t);
    return t;
}

const ToolDefinition& SupplyTool() {
    static const ToolDefinition tool{"supply", kSupplyToolSection, kSupplyToolCaption,
                                     SupplyToolKeys, CheckSupplyField, BuildSupplyTable};
    return tool;
}

}  // namespace vexal::tools
