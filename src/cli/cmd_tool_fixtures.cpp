// vexal-cli tool units|flow|kh: the fixture-unit calculator, the simplified
// flow calculator and the hot-water Kh table without their dialogs. Each
// KEY=VALUE is a setting as the dialog keeps it in its profile section; what
// the dialog checks when a field is left is checked the same way here.
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "fixtures/fixture_units.h"
#include "fixtures/hot_water_kh.h"
#include "fixtures/simple_flow.h"
#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"
#include "text/number_reading.h"
#include "text/text.h"
#include "tool_commands.h"

namespace vexal::cli {

namespace {

using tools::FieldCheck;
using tools::KeyKind;
using tools::ToolKey;
using tools::ToolProfile;

// Adds the keys GridLine1 to GridLineN, each with the default ",,". Only the first carries the
// help text, so the grid is described once.
void AddGridLines(std::vector<ToolKey>& keys, int rows, const char* help) {
    for (int i = 1; i <= rows; ++i) keys.push_back({Format("GridLine%d", i), KeyKind::Text, ",,", 0, i == 1 ? help : ""});
}

// "GridLine12" gives 12; a key without that prefix gives 0.
int GridLineOf(std::string_view key) {
    if (key.rfind("GridLine", 0) != 0) return 0;
    return ReadInt(key.substr(8));
}

// Wraps a check's message in a FieldCheck marked known; an empty message means accepted.
FieldCheck Outcome(std::string message) {
    FieldCheck c;
    c.known = true;
    c.accepted = message.empty();
    c.message = std::move(message);
    return c;
}

// An index into a list whose length depends on another setting.
std::string CheckListIndex(const ToolProfile& p, std::string_view key, int count) {
    // Accepts only plain digits below count. With count 5, "4" passes, while "5", "-1", "" and
    // "2a" fail, and the message names 0 to 4.
    const std::string& v = p.Text(key);
    const int n = ReadInt(v);
    if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || n >= count)
        return Format("\"%s\" 不是 0 到 %d 之间的整数!", QuotedInput(v).c_str(), count - 1);
    return {};
}

// Only the settings given on the command line; the others keep the
// calculator's own defaults, which may depend on a given one (the family).
ProfileValues GivenValues(const std::vector<std::string>& args, const ToolProfile& profile) {
    // Each argument's key is the text before '=', and its value is read back from the profile,
    // which may hold the text as a key's check rewrote it rather than as typed. An argument
    // without '=' uses the whole argument as its key.
    ProfileValues v;
    for (const std::string& a : args) {
        const std::string key = a.substr(0, a.find('='));
        v[key] = profile.Text(key);
    }
    return v;
}

void PrintValue(const char* caption, const std::string& value) { std::cout << caption << '\t' << value << '\n'; }

int Fail(const char* tool, const std::string& message) {
    std::cerr << "vexal-cli tool " << tool << ": " << message << "\n";
    return kExitUnusable;
}

// ---- units -----------------------------------------------------------------

const FixtureUnitFamily& FamilyOf(const ToolProfile& p) {
    // A family number with no table falls back to 141.
    const FixtureUnitFamily* f = FixtureUnitFamilyOf(p.Int("Family"));
    return f ? *f : *FixtureUnitFamilyOf(141);
}

std::vector<ToolKey> UnitsKeys() {
    std::vector<ToolKey> k{
        {"Family", KeyKind::Text, "141", 0, "141 cold water, 201 sewage, 341 hot water"},
        {"Type", KeyKind::Text, "0", 0, "预设类型, 0 (无); given without rows, it fills them"},
        {"Times", KeyKind::Text, "12.00", 0, "当量倍数"},
        {"CalN", KeyKind::Text, "", 0, "计算当量 (computed)"},
        {"AllN", KeyKind::Text, "", 0, "总计当量 (computed)"},
        {"DayUse", KeyKind::Text, "300(升/人.d)", 0, "用水定额 (L/人.d); 80 for 341"},
        {"UseNumber", KeyKind::Text, "3.5(人)", 0, "用水人数"},
        {"UoN", KeyKind::Text, "6.45", 0, "总当量 of a dwelling; 2.50 for 341"},
        {"KH", KeyKind::Text, "2.500", 0, "变化系数; 4.00 for 341"},
        {"Uo", KeyKind::Text, "2.36", 0, "Uo (computed)"},
        {"UoType", KeyKind::Text, "1", 0, "Uo 预设类型"},
        {"UoCheck", KeyKind::Index, "1", 2, "同时写入平均出流概率"},
        {"GB", KeyKind::Index, "0", 1, "选用规范"},
        {"SaveCheck", KeyKind::Index, "1", 2, "设置保存"},
    };
    AddGridLines(k, kFixtureUnitRows, "name,units,count of rows 1 to 30");
    return k;
}

// Checks one key as the dialog does when its field is left. Family is checked first and alone,
// since the other checks read the family's preset lists.
FieldCheck CheckUnitsKey(ToolProfile& p, std::string_view key) {
    if (key == "Family") {
        const std::string& v = p.Text(key);
        return Outcome(v == "141" || v == "201" || v == "341" ? "" : "只能是 141, 201 或 341!");
    }
    const FixtureUnitFamily& family = FamilyOf(p);
    // The allowed index range comes from the chosen family's preset list, so "Type=3" may pass for
    // one family and fail for another.
    if (key == "Type") return Outcome(CheckListIndex(p, key, static_cast<int>(family.presets.size())));
    if (key == "UoType") return Outcome(CheckListIndex(p, key, static_cast<int>(family.uoPresets.size())));
    FixtureUnitState s = NewFixtureUnitState(family);
    // A grid line is checked by loading only that row into a fresh state of the family and
    // computing the sum; any error from ComputeFixtureUnits rejects the line.
    if (const int line = GridLineOf(key); line > 0) {
        ProfileValues row{{std::string(key), p.Text(key)}};
        LoadFixtureUnitSettings(s, row);
        return Outcome(ComputeFixtureUnits(s));
    }
    // Pairs each checked key with its FixtureField and the state member that holds its text.
    const std::pair<const char*, std::pair<FixtureField, std::string FixtureUnitState::*>> fields[] = {
        {"CalN", {FixtureField::CalN, &FixtureUnitState::calN}},
        {"Times", {FixtureField::Times, &FixtureUnitState::times}},
        {"AllN", {FixtureField::AllN, &FixtureUnitState::allN}},
        {"DayUse", {FixtureField::DayUse, &FixtureUnitState::dayUse}},
        {"KH", {FixtureField::Kh, &FixtureUnitState::kh}},
        {"UoN", {FixtureField::UoN, &FixtureUnitState::uoN}},
        {"UseNumber", {FixtureField::UseNumber, &FixtureUnitState::useNumber}},
    };
    for (const auto& [name, field] : fields) {
        if (key != name) continue;
        // The text goes into the state and is checked. The text, as the check may have rewritten
        // it, goes back into the profile before the outcome is returned, so later reads of the key
        // see that text.
        s.*field.second = p.Text(key);
        const std::string message = CheckFixtureField(s, field.first);
        p.Set(key, s.*field.second);
        return Outcome(message);
    }
    // Keys not listed above get a default FieldCheck, not one built by Outcome.
    return {};
}

// None of the three tools here builds a table through its definition.
tools::ToolTable NoTable(ToolProfile&, CPipeCatalogue&) { return {}; }

const tools::ToolDefinition kUnitsTool{"units", "Tool\\NCal", kFixtureUnitCaption, UnitsKeys, CheckUnitsKey, NoTable};

// Parses and checks the arguments into the profile, then loads only the given values into a fresh
// state of the family. It applies a preset, sums the units and computes Uo, then prints three
// values.
int RunUnits(const std::vector<std::string>& args) {
    ToolProfile profile;
    if (!ParseToolArguments(kUnitsTool, args, profile)) return kExitUnusable;
    const ProfileValues v = GivenValues(args, profile);
    const FixtureUnitFamily& family = FamilyOf(profile);
    FixtureUnitState s = NewFixtureUnitState(family);
    LoadFixtureUnitSettings(s, v);
    // A family without Uo keeps the Uo inputs and result empty.
    if (!family.hasUo) s.dayUse = s.kh = s.uo = s.uoN = s.useNumber = "";
    bool gridLines = false;
    // Notes whether any GridLine key was given, which decides whether a given Type fills the rows.
    for (const auto& [key, value] : v) gridLines = gridLines || GridLineOf(key) > 0;
    // Choosing a preset fills the rows, unless the rows are given.
    if (v.count("Type") && !gridLines)
        if (std::string error = ApplyFixturePreset(s, s.type); !error.empty()) return Fail("units", error);
    // What Enter does: the sum, then Uo.
    if (std::string error = ComputeFixtureUnits(s); !error.empty()) return Fail("units", error);
    // Uo follows the sum, as the comment above describes, so it is computed from the fresh totals.
    ComputeUo(s);
    // Fields that pass one by one may still give together a Uo above 100 %.
    if (const double uo = CheckedNumber(s.uo); uo > kHighestUo) return Fail("units", UoTooHighMessage(uo));
    PrintValue("计算当量", s.calN);
    PrintValue("总计当量", s.allN);
    PrintValue("Uo 值", s.uo);
    return kExitOk;
}

// ---- flow ------------------------------------------------------------------

std::vector<ToolKey> FlowKeys() {
    std::vector<ToolKey> k{
        {"Name", KeyKind::Index, "0", static_cast<int>(BuildingTypes().size()), "建筑名称, 0 住宅 … 14 生产实验室(百分比)"},
        {"Type", KeyKind::Text, "0", 0, "预设类型, 0 (无); given without rows, it fills them and computes"},
        {"UoType", KeyKind::Index, "1", static_cast<int>(SimpleFlowUoPresets().size()), "Uo 预设类型"},
        {"UoDayUse", KeyKind::Text, "300(L/人.d)", 0, "用水定额 (L/人.d)"},
        {"UoAllN", KeyKind::Text, "6.45", 0, "总当量 of a dwelling"},
        {"UoUseNumber", KeyKind::Text, "3.5(人)", 0, "用水人数"},
        {"UoKH", KeyKind::Text, "2.50", 0, "变化系数Kh"},
        {"Uo", KeyKind::Text, "2.36", 0, "Uo (%), recomputed when a Uo field is given"},
        {"UoAc", KeyKind::Text, "0.01394", 0, "αc (shown only)"},
        {"A", KeyKind::Text, "1.5", 0, "α"},
        {"PipeLength", KeyKind::Text, "100.0(m)", 0, "管长 (m)"},
        {"Material", KeyKind::Index, "0", static_cast<int>(materials::Supply().size()), "管道材质, the supply list"},
        {"CalN", KeyKind::Text, "", 0, "表格当量, used when no row holds a fitting"},
        {"Times", KeyKind::Text, "12.00", 0, "表格倍数"},
        {"AllN", KeyKind::Text, "", 0, "总 当 量 (computed)"},
        {"TimesRadio", KeyKind::Index, "0", 2, "0 按表格数据计算, 1 乘倍数后计算"},
        {"ZBFCheck", KeyKind::Index, "0", 2, "有自闭冲洗阀公式"},
        {"SaveCheck", KeyKind::Index, "1", 2, "设置保存"},
        {"Q", KeyKind::Text, "", 0, "流量 (computed)"},
        {"HighLight", KeyKind::Index, "0", static_cast<int>(VelocityHighlightItems().size()), "亮显流速"},
        {"IUnit", KeyKind::Index, "0", 3, "head-loss unit of 给水管道计算: 0 (MPa/m), 1 (m/m), 2 1000i"},
    };
    AddGridLines(k, kSimpleFlowRows, "name,units,count (types 8-14: name,percentage,count,flow) of rows 1 to 27");
    return k;
}

// Reads only the building type (Name) from the profile, and uses 0 when it is out of range; the
// other fields are checked against an otherwise fresh state.
FieldCheck CheckFlowKey(ToolProfile& p, std::string_view key) {
    SimpleFlowState s;
    s.name = p.Int("Name");
    if (s.name < 0 || s.name >= static_cast<int>(BuildingTypes().size())) s.name = 0;
    // The preset list, and so the allowed range of Type, depends on the building type.
    if (key == "Type") return Outcome(CheckListIndex(p, key, static_cast<int>(SimpleFlowPresetNames(s.name).size())));
    if (const int line = GridLineOf(key); line > 0) {
        // The row is loaded with its building type, since types 8 to 14 take rows of another
        // shape, as the grid help says.
        LoadSimpleFlowSettings(s, {{"Name", std::to_string(s.name)}, {std::string(key), p.Text(key)}}, {});
        return Outcome(ComputeDesignFlow(s));
    }
    const std::pair<const char*, std::pair<SimpleFlowField, std::string SimpleFlowState::*>> fields[] = {
        {"A", {SimpleFlowField::A, &SimpleFlowState::a}},
        {"AllN", {SimpleFlowField::AllN, &SimpleFlowState::allN}},
        {"PipeLength", {SimpleFlowField::PipeLength, &SimpleFlowState::pipeLength}},
        {"UoAllN", {SimpleFlowField::UoAllN, &SimpleFlowState::uoAllN}},
        {"UoDayUse", {SimpleFlowField::UoDayUse, &SimpleFlowState::uoDayUse}},
        {"UoKH", {SimpleFlowField::UoKH, &SimpleFlowState::uoKH}},
        {"UoUseNumber", {SimpleFlowField::UoUseNumber, &SimpleFlowState::uoUseNumber}},
    };
    for (const auto& [name, field] : fields) {
        if (key != name) continue;
        s.*field.second = p.Text(key);
        const std::string message = CheckSimpleFlowField(s, field.first);
        p.Set(key, s.*field.second);
        return Outcome(message);
    }
    // Texts the dialog does not check but computes with.
    for (const auto& [name, label] : {std::pair{"CalN", "表格当量:"}, {"Times", "表格倍数:"}, {"Uo", "Uo 值:"}, {"Q", "流量:"}}) {
        if (key != name) continue;
        double v = 0;
        std::string error;
        if (!ReadToolNumber(label, p.Text(key), v, error)) return Outcome(error);
        if (key == "Uo" && v > kHighestUo) return Outcome(UoTooHighMessage(v));
        return Outcome(v < 0 ? std::string(label) + "不能小于零!" : "");
    }
    return {};
}

const tools::ToolDefinition kFlowTool{"flow", kSimpleFlowSection, kSimpleFlowCaption, FlowKeys, CheckFlowKey, NoTable};

// Loads the given values into a fresh state and rechecks any given Uo field, then either applies
// the preset or computes the design flow. It builds the size table and prints flow values and
// table.
int RunFlow(const std::vector<std::string>& args) {
    ToolProfile profile;
    if (!ParseToolArguments(kFlowTool, args, profile)) return kExitUnusable;
    const ProfileValues v = GivenValues(args, profile);
    SimpleFlowState s;
    ProfileValues supplyTool;
    // IUnit goes into the separate second set of values handed to LoadSimpleFlowSettings, not
    // among the flow tool's own.
    if (v.count("IUnit")) supplyTool["IUnit"] = v.at("IUnit");
    LoadSimpleFlowSettings(s, v, supplyTool);
    // Read from the profile rather than the given values, so the key's default applies when it is
    // not given.
    s.highlight = profile.Int("HighLight");
    // A given Uo field recomputes Uo and αc, as leaving it does; fields that
    // pass one by one may still give together a Uo the formula cannot take.
    for (const auto& [key, field] : {std::pair{"UoAllN", SimpleFlowField::UoAllN},
                                     {"UoDayUse", SimpleFlowField::UoDayUse},
                                     {"UoKH", SimpleFlowField::UoKH},
                                     {"UoUseNumber", SimpleFlowField::UoUseNumber}}) {
        // Uo fields that were not given are not rechecked; the first given one that fails ends the
        // run.
        if (!v.count(key)) continue;
        const std::string message = CheckSimpleFlowField(s, field);
        if (!message.empty()) return Fail("flow", message);
    }
    bool gridLines = false;
    for (const auto& [key, value] : v) gridLines = gridLines || GridLineOf(key) > 0;
    // "计  算": the design flow, then the table.
    std::string error = v.count("Type") && !gridLines ? ApplySimplePreset(s, s.type) : ComputeDesignFlow(s);
    if (!error.empty()) return Fail("flow", error);
    tools::ToolTable table;
    // The table is built from the flow just computed and the catalogue that SharedCatalogue
    // returns.
    if (!BuildSimpleFlowTable(s, SharedCatalogue(), table, error)) return Fail("flow", error);
    PrintValue("表格当量", s.calN);
    PrintValue("总 当 量", s.allN);
    PrintValue("流量", s.q);
    PrintToolTable(std::cout, table);
    return kExitOk;
}

// ---- kh --------------------------------------------------------------------

std::vector<ToolKey> KhKeys() { return {{kHotWaterKhKey, KeyKind::Text, kHotWaterKhDefault, 0, "居住人数"}}; }

// Only the residents key is checked. On success the text, as CheckKhResidents may have rewritten
// it, is stored back.
FieldCheck CheckKhKey(ToolProfile& p, std::string_view key) {
    if (key != kHotWaterKhKey) return {};
    std::string residents = p.Text(key);
    const std::string message = CheckKhResidents(residents, kHotWaterKhDefault);
    // A rejected text stays in the profile as typed.
    if (message.empty()) p.Set(key, residents);
    return Outcome(message);
}

const tools::ToolDefinition kKhTool{"kh", kHotWaterKhSection, kHotWaterKhCaption, KhKeys, CheckKhKey, NoTable};

int RunKh(const std::vector<std::string>& args) {
    ToolProfile profile;
    if (!ParseToolArguments(kKhTool, args, profile)) return kExitUnusable;
    std::string kh, error;
    // The Kh is computed from the residents text, which ParseToolArguments has already checked
    // through CheckKhKey.
    if (!HotWaterKhText(profile.Text(kHotWaterKhKey), kh, error)) return Fail("kh", error);
    PrintValue("小时变化系数Kh", kh);
    return kExitOk;
}

// Each registration ties a tool name and a number to its runner and key list; they are built when
// the program starts.
const ToolRegistration kUnits({"units", 30, RunUnits, UnitsKeys});
const ToolRegistration kKh({"kh", 35, RunKh, KhKeys});
const ToolRegistration kFlow({"flow", 60, RunFlow, FlowKeys});

}  // namespace

}  // namespace vexal::cli
