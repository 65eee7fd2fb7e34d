/*
 * These are small pieces the pipe calculators share: FieldCheck constructors, the flow check with
 * its unit conversion, the index guard, the material tick keys and the several-materials table.
 * The table selects each ticked material on the catalogue in turn, so it changes the catalogue's
 * current material.
 */
#include "tools/pipe_tool_fields.h"

#include <set>

#include "refdata/pipe_catalogue.h"
#include "text/text.h"

namespace vexal::tools {

FieldCheck AcceptField() {
    FieldCheck c;
    c.known = true;
    return c;
}

FieldCheck RejectField(std::string message, bool rebuild) {
    FieldCheck c;
    c.known = true;
    c.accepted = false;
    c.message = std::move(message);
    c.rebuild = rebuild;
    return c;
}

namespace {
double FlowFactor(const ToolProfile& p) {
    return p.Int("QUnit") == 1 ? kCubicMetresPerHourToLitresPerSecond : 1.0;
}
}  // namespace

double FlowOf(const ToolProfile& p) { return p.Number("Q") * FlowFactor(p); }

// The limits apply to q, the flow in L/s, while the text keeps x in the unit shown, so the same
// 10000 L/s ceiling holds when the unit is m3/h. A refused value is reset to a text without a unit
// suffix.
FieldCheck CheckFlowField(ToolProfile& p) {
    double x;
    std::string msg;
    const bool finite = ReadFieldNumber(p.Text("Q"), "流量", x, msg);
    const double q = x * FlowFactor(p);
    if (finite && !(q > 0)) msg = "流量:不能小等于零!";
    else if (finite && q > 10000) msg = "流量:不能大于10000 (L/s)!";
    if (!msg.empty()) {
        p.Set("Q", p.Int("QUnit") == 1 ? "36.00" : "10.00");
        return RejectField(msg, false);
    }
    p.Set("Q", Format("%0.2f", x));
    return AcceptField();
}

// Text keys are not checked here; each tool guards its own numbers.
void GuardIndexes(ToolProfile& p, const std::vector<ToolKey>& keys) {
    for (const ToolKey& k : keys) {
        if (k.kind != KeyKind::Index) continue;
        const int n = p.Int(k.key);
        if (n < 0 || n >= k.choices) p.Set(k.key, k.def);
    }
}

void AddMaterialChecks(std::vector<ToolKey>& keys, size_t count) {
    for (size_t m = 0; m < count; ++m)
        keys.push_back({"MaterialCheck" + std::to_string(m), KeyKind::Index, "1", 2,
                        m == 0 ? "1 compares the material of that index (several materials), up to "
                                 "MaterialCheck" + std::to_string(count - 1)
                               : ""});
}

// A set of DNs both removes sizes that several materials share and sorts the rows. The catalogue
// holds one current material, so each ticked material is selected again before its columns are
// filled, and a material that cannot be selected leaves its whole pair grey. c moves two columns
// for each ticked material, in the same order as the captions.
ToolTable MaterialsSideBySide(const ToolProfile& p, CPipeCatalogue& cat,
                              std::span<const std::string_view> names, int headerWidth,
                              int pairWidth, const std::string& secondCaption, PairFill fill) {
    ToolTable t;
    std::vector<size_t> ticked;
    for (size_t m = 0; m < names.size(); ++m)
        if (p.Flag("MaterialCheck" + std::to_string(m))) ticked.push_back(m);
    if (ticked.empty()) return t;
    std::set<int> dns;
    for (size_t m : ticked) {
        if (!cat.SelectMaterial(names[m])) continue;
        for (int k = 0; k < cat.SizeCount() && dns.size() < 90; ++k) {
            int dn;
            double calc;
            cat.SizeAt(k, dn, calc);
            dns.insert(dn);
        }
    }
    std::vector<std::string> caps{""};
    std::vector<int> widths{headerWidth};
    for (size_t m : ticked) {
        caps.push_back(std::string(names[m]) + "\nv(m/s)");
        caps.push_back(secondCaption);
        widths.insert(widths.end(), {pairWidth, pairWidth});
    }
    t.SetColumns(std::move(caps), std::move(widths));
    for (int dn : dns) t.AddRow()[0].text = Format("DN%d", dn);
    size_t c = 1;
    for (size_t m : ticked) {
        const bool selected = cat.SelectMaterial(names[m]);
        size_t r = 0;
        for (int dn : dns) {
            auto& row = t.rows[r++];
            double d = 0;
            if (selected && cat.HasExactSize(dn) && cat.CalcDiameterOf(dn, d)) {
                fill(p, cat, d, row[c], row[c + 1]);
            } else {
                ShadeNoValue(row[c]);
                ShadeNoValue(row[c + 1]);
            }
        }
        c += 2;
    }
    return t;
}

}  // namespace vexal::tools
