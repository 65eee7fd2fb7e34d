// vexal-cli tool units|flow|kh: the fixture-unit calculator, the simplified
// flow calculator and the hot-water Kh table without their dialogs. Each
// KEY=VALUE is a setting as the dialog keeps it in its profile section; the
// fields the dialog checks on leaving them are checked the same way here.
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "fixtures/fixture_units.h"
#include "fixtures/hot_water_kh.h"
#include "fixtures/simple_flow.h"
#include "refdata/pipe_catalogue.h"
#include "text/text.h"

namespace vexal::cli {

namespace {

// KEY=VALUE arguments; false (after the message) for any other form.
bool ParseSettings(const std::vector<std::string>& args, ProfileValues& values) {
    for (const std::string& a : args) {
        const size_t eq = a.find('=');
        if (eq == std::string::npos || eq == 0) {
            std::cerr << "tool: " << a << ": expected KEY=VALUE\n";
            return false;
        }
        values[a.substr(0, eq)] = a.substr(eq + 1);
    }
    return true;
}

// Keys the tool does not know are refused rather than silently ignored.
bool OnlyKnownKeys(const ProfileValues& values, const std::vector<std::string>& known, int gridLines) {
    for (const auto& [key, value] : values) {
        bool ok = false;
        for (const std::string& k : known) ok = ok || k == key;
        for (int i = 1; i <= gridLines && !ok; ++i) ok = key == Format("GridLine%d", i);
        if (!ok) {
            std::cerr << "tool: unknown setting " << key << "\n";
            return false;
        }
    }
    return true;
}

bool HasGridLines(const ProfileValues& values) {
    for (const auto& [key, value] : values)
        if (key.rfind("GridLine", 0) == 0) return true;
    return false;
}

void PrintValue(const char* caption, const std::string& value) { std::cout << caption << '\t' << value << '\n'; }

int Fail(const std::string& message) {
    std::cerr << message << "\n";
    return kExitFailed;
}

}  // namespace

int ToolFixtureUnits(const std::vector<std::string>& args) {
    ProfileValues v;
    if (!ParseSettings(args, v)) return kExitUnusable;
    const std::string familyText = ProfileText(v, "Family", "141");
    const FixtureUnitFamily* family = familyText == "141" || familyText == "201" || familyText == "341"
                                          ? FixtureUnitFamilyOf(std::stoi(familyText))
                                          : nullptr;
    if (!family) {
        std::cerr << "tool units: Family must be 141, 201 or 341\n";
        return kExitUnusable;
    }
    if (!OnlyKnownKeys(v, {"Family", "Times", "AllN", "CalN", "DayUse", "KH", "Uo", "UoN", "UseNumber", "Type", "GB",
                           "SaveCheck", "UoCheck", "UoType"},
                       kFixtureUnitRows))
        return kExitUnusable;
    FixtureUnitState s = NewFixtureUnitState(*family);
    LoadFixtureUnitSettings(s, v);
    if (!family->hasUo) s.dayUse = s.kh = s.uo = s.uoN = s.useNumber = "";
    // A preset without rows of its own fills the selection as choosing it does.
    if (v.count("Type") && !HasGridLines(v)) {
        if (std::string error = ApplyFixturePreset(s, s.type); !error.empty()) return Fail(error);
    }
    const std::pair<const char*, FixtureField> checked[] = {
        {"Times", FixtureField::Times},   {"DayUse", FixtureField::DayUse}, {"KH", FixtureField::Kh},
        {"UoN", FixtureField::UoN},       {"UseNumber", FixtureField::UseNumber}};
    for (const auto& [key, field] : checked)
        if (v.count(key) && (family->hasUo || field == FixtureField::Times))
            if (std::string message = CheckFixtureField(s, field); !message.empty()) return Fail(message);
    // What Enter does: compute the units, then Uo.
    if (std::string error = ComputeFixtureUnits(s); !error.empty()) return Fail(error);
    ComputeUo(s);
    PrintValue("计算当量", s.calN);
    PrintValue("总计当量", s.allN);
    PrintValue("Uo 值", s.uo);
    return kExitOk;
}

int ToolSimpleFlow(const std::vector<std::string>& args) {
    ProfileValues v;
    if (!ParseSettings(args, v)) return kExitUnusable;
    if (!OnlyKnownKeys(v, {"Name", "Type", "UoType", "UoDayUse", "UoAllN", "UoUseNumber", "UoKH", "Uo", "UoAc", "A",
                           "PipeLength", "Material", "CalN", "Times", "AllN", "TimesRadio", "ZBFCheck", "SaveCheck",
                           "Q", "HighLight", "IUnit"},
                       kSimpleFlowRows))
        return kExitUnusable;
    SimpleFlowState s;
    ProfileValues supplyTool;
    if (v.count("IUnit")) supplyTool["IUnit"] = v["IUnit"];
    LoadSimpleFlowSettings(s, v, supplyTool);
    s.highlight = ProfileInt(v, "HighLight", 0);
    if (s.highlight < 0 || s.highlight >= static_cast<int>(VelocityHighlightItems().size())) {
        std::cerr << "tool flow: HighLight must be 0 to 3\n";
        return kExitUnusable;
    }
    const std::pair<const char*, SimpleFlowField> checked[] = {
        {"A", SimpleFlowField::A},
        {"AllN", SimpleFlowField::AllN},
        {"PipeLength", SimpleFlowField::PipeLength},
        {"UoAllN", SimpleFlowField::UoAllN},
        {"UoDayUse", SimpleFlowField::UoDayUse},
        {"UoKH", SimpleFlowField::UoKH},
        {"UoUseNumber", SimpleFlowField::UoUseNumber}};
    for (const auto& [key, field] : checked)
        if (v.count(key))
            if (std::string message = CheckSimpleFlowField(s, field); !message.empty()) return Fail(message);
    std::string error = v.count("Type") && !HasGridLines(v) ? ApplySimplePreset(s, s.type) : ComputeDesignFlow(s);
    if (!error.empty()) return Fail(error);
    SizeTable table;
    if (!BuildSimpleFlowTable(s, SharedCatalogue(), table, error)) return Fail(error);
    PrintValue("表格当量", s.calN);
    PrintValue("总 当 量", s.allN);
    PrintValue("流量", s.q);
    std::cout << SizeTableText(table, true);
    return kExitOk;
}

int ToolHotWaterKh(const std::vector<std::string>& args) {
    ProfileValues v;
    if (!ParseSettings(args, v)) return kExitUnusable;
    if (!OnlyKnownKeys(v, {kHotWaterKhKey}, 0)) return kExitUnusable;
    std::string residents = ProfileText(v, kHotWaterKhKey, kHotWaterKhDefault);
    if (v.count(kHotWaterKhKey))
        if (std::string message = CheckKhResidents(residents, kHotWaterKhDefault); !message.empty())
            return Fail(message);
    std::string kh, error;
    if (!HotWaterKhText(residents, kh, error)) return Fail(error);
    PrintValue("小时变化系数Kh", kh);
    return kExitOk;
}

}  // namespace vexal::cli
