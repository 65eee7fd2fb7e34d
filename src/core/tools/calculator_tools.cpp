/*
 * Defines the settings, field checks and runners of the three value calculators (units, flow, kh)
 * and the list of every Tools-menu calculator. A field check builds a fresh state from the
 * computing module, copies in the one text being left, runs that module's own check and writes the
 * possibly rewritten text back into the profile. A run loads the state from the given settings,
 * fills the grid from a preset only when no grid row is given, computes, and returns caption/value
 * pairs or the message that stopped it. RunCalculator calls `run` when a calculator has one and
 * otherwise builds the tool's table with a fresh catalogue.
 */
#include "tools/calculator_tools.h"

#include <iterator>

#include "refdata/material_lists.h"
#include "refdata/pipe_catalogue.h"
#include "text/number_reading.h"
#include "text/text.h"
#include "tools/drain_pipe_tool.h"
#include "tools/fixture_units.h"
#include "tools/hot_water_kh.h"
#include "tools/orifice_tool.h"
#include "tools/simple_flow.h"
#include "tools/supply_pipe_tool.h"

namespace vexal::tools {

namespace {

// Adds keys GridLine1 to GridLine<rows>, each defaulting to ",,"; only the first carries the help
// text. For example, rows 3 gives GridLine1 (with help), GridLine2 and GridLine3.
void AddGridLines(std::vector<ToolKey>& keys, int rows, const char* help) {
    for (int i = 1; i <= rows; ++i) keys.push_back({Format("GridLine%d", i), KeyKind::Text, ",,", 0, i == 1 ? help : ""});
}

// Returns 0 for any key without the "GridLine" prefix. Otherwise it returns the number after the
// prefix: "GridLine12" gives 12, and "GridLineX" gives 0 because ReadInt finds no digits.
int GridLineOf(std::string_view key) {
    if (key.rfind("GridLine", 0) != 0) return 0;
    return ReadInt(key.substr(8));
}

// True when a setting was given for at least one grid row, which tells a run not to let a preset
// overwrite those rows.
bool AnyGridLine(const ProfileValues& given) {
    for (const auto& [key, value] : given)
        if (GridLineOf(key) > 0) return true;
    return false;
}

// Always sets `known`, unlike the empty FieldCheck returned for keys no check handles. An empty
// message means the value is accepted.
FieldCheck Outcome(std::string message) {
    FieldCheck c;
    c.known = true;
    c.accepted = message.empty();
    c.message = std::move(message);
    return c;
}

// A result holding only the error, with no values and no table.
ToolResult Failed(std::string message) {
    ToolResult r;
    r.error = std::move(message);
    return r;
}

// An index into a list whose length depends on another setting.
std::string CheckListIndex(const ToolProfile& p, std::string_view key, int count) {
    // Refuses an empty text, any character other than a digit (so signs and blanks too) and any
    // number not below `count`. With count 5, "7" is refused and the message names the range 0 to
    // 4. A very long run of digits is clamped by ReadInt, so it is refused as well.
    const std::string& v = p.Text(key);
    const int n = ReadInt(v);
    if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || n >= count)
        return Format("\"%s\" 不是 0 到 %d 之间的整数!", QuotedInput(v).c_str(), count - 1);
    return {};
}

// The value tools build no table through their definition; their output comes from their run
// function.
ToolTable NoTable(ToolProfile&, CPipeCatalogue&) { return {}; }

// ---- units -----------------------------------------------------------------

const FixtureUnitFamily& FamilyOf(const ToolProfile& p) {
    // An unknown family number falls back to family 141, so the rest of the checks always have a
    // family to work with.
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
    // Adds one GridLine key per fixture-unit row.
    AddGridLines(k, kFixtureUnitRows, "name,units,count of rows 1 to 30");
    return k;
}

FieldCheck CheckUnitsKey(ToolProfile& p, std::string_view key) {
    // Family is checked before anything reads the family, because the other checks depend on it.
    if (key == "Family") {
        const std::string& v = p.Text(key);
        return Outcome(v == "141" || v == "201" || v == "341" ? "" : "只能是 141, 201 或 341!");
    }
    const FixtureUnitFamily& family = FamilyOf(p);
    if (key == "Type") return Outcome(CheckListIndex(p, key, static_cast<int>(family.presets.size())));
    if (key == "UoType") return Outcome(CheckListIndex(p, key, static_cast<int>(family.uoPresets.size())));
    // A fresh state holds the family's defaults. Each check therefore sees only the one text being
    // left, not the rest of the profile.
    FixtureUnitState s = NewFixtureUnitState(family);
    // A grid row is checked by loading only that row and running the whole sum, so the row's
    // message is the one the sum would give.
    if (const int line = GridLineOf(key); line > 0) {
        ProfileValues row{{std::string(key), p.Text(key)}};
        LoadFixtureUnitSettings(s, row);
        return Outcome(ComputeFixtureUnits(s));
    }
    // Maps each checked key to the module's field id and to the state member that holds its text.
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
        // The module's check may rewrite the text. The rewritten text is stored back whether or
        // not the value is accepted.
        s.*field.second = p.Text(key);
        const std::string message = CheckFixtureField(s, field.first);
        p.Set(key, s.*field.second);
        return Outcome(message);
    }
    // Keys not handled above (such as Uo, GB and SaveCheck) get no check.
    return {};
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

FieldCheck CheckFlowKey(ToolProfile& p, std::string_view key) {
    SimpleFlowState s;
    s.name = p.Int("Name");
    // An out-of-range building type is treated as 0, so the preset list and the row layout below
    // are always valid.
    if (s.name < 0 || s.name >= static_cast<int>(BuildingTypes().size())) s.name = 0;
    if (key == "Type") return Outcome(CheckListIndex(p, key, static_cast<int>(SimpleFlowPresetNames(s.name).size())));
    if (const int line = GridLineOf(key); line > 0) {
        // Name is passed with the row so the row is read in the layout of that building type. The
        // supply-tool settings are left empty.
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

// ---- kh --------------------------------------------------------------------

std::vector<ToolKey> KhKeys() { return {{kHotWaterKhKey, KeyKind::Text, kHotWaterKhDefault, 0, "居住人数"}}; }

FieldCheck CheckKhKey(ToolProfile& p, std::string_view key) {
    // Unlike the other checks, the rewritten residents text is stored only when it is accepted.
    if (key != kHotWaterKhKey) return {};
    std::string residents = p.Text(key);
    const std::string message = CheckKhResidents(residents, kHotWaterKhDefault);
    if (message.empty()) p.Set(key, residents);
    return Outcome(message);
}

}  // namespace

const ToolDefinition& UnitsTool() {
    // Each definition is built once, on the first call, and shared afterwards.
    static const ToolDefinition tool{"units", "Tool\\NCal", kFixtureUnitCaption, UnitsKeys, CheckUnitsKey, NoTable};
    return tool;
}

const ToolDefinition& FlowTool() {
    static const ToolDefinition tool{"flow", kSimpleFlowSection, kSimpleFlowCaption, FlowKeys, CheckFlowKey, NoTable};
    return tool;
}

const ToolDefinition& KhTool() {
    static const ToolDefinition tool{"kh", kHotWaterKhSection, kHotWaterKhCaption, KhKeys, CheckKhKey, NoTable};
    return tool;
}

ToolResult RunUnitsTool(const ToolProfile& profile, const ProfileValues& given) {
    const FixtureUnitFamily& family = FamilyOf(profile);
    FixtureUnitState s = NewFixtureUnitState(family);
    LoadFixtureUnitSettings(s, given);
    // For a family without Uo, the Uo inputs and result are cleared before anything is computed.
    if (!family.hasUo) s.dayUse = s.kh = s.uo = s.uoN = s.useNumber = "";
    // Choosing a preset fills the rows, unless the rows are given.
    if (given.count("Type") && !AnyGridLine(given))
        if (std::string error = ApplyFixturePreset(s, s.type); !error.empty()) return Failed(error);
    // What Enter does: the sum, then Uo.
    if (std::string error = ComputeFixtureUnits(s); !error.empty()) return Failed(error);
    // Uo is computed only after the sum has succeeded, in the same order as pressing Enter.
    ComputeUo(s);
    // Fields that pass one by one may still give together a Uo above 100 %.
    if (const double uo = CheckedNumber(s.uo); uo > kHighestUo) return Failed(UoTooHighMessage(uo));
    ToolResult r;
    r.values = {{"计算当量", s.calN}, {"总计当量", s.allN}, {"Uo 值", s.uo}};
    return r;
}

ToolResult RunFlowTool(const ToolProfile& profile, const ProfileValues& given) {
    SimpleFlowState s;
    ProfileValues supplyTool;
    // Only IUnit is passed on as a supply-tool setting, and only when it was given.
    if (given.count("IUnit")) supplyTool["IUnit"] = given.at("IUnit");
    LoadSimpleFlowSettings(s, given, supplyTool);
    // The highlight always comes from the profile, whether or not it was given.
    s.highlight = profile.Int("HighLight");
    // A given Uo field recomputes Uo and αc, as leaving it does; fields that
    // pass one by one may still give together a Uo the formula cannot take.
    for (const auto& [key, field] : {std::pair{"UoAllN", SimpleFlowField::UoAllN},
                                     {"UoDayUse", SimpleFlowField::UoDayUse},
                                     {"UoKH", SimpleFlowField::UoKH},
                                     {"UoUseNumber", SimpleFlowField::UoUseNumber}}) {
        // Each given Uo field is checked again against the loaded state. The first refusal stops
        // the run.
        if (!given.count(key)) continue;
        const std::string message = CheckSimpleFlowField(s, field);
        if (!message.empty()) return Failed(message);
    }
    // "计  算": the design flow, then the table.
    std::string error =
        given.count("Type") && !AnyGridLine(given) ? ApplySimplePreset(s, s.type) : ComputeDesignFlow(s);
    if (!error.empty()) return Failed(error);
    ToolResult r;
    // A fresh catalogue serves each run, and the table is built only after the flow has been
    // computed.
    CPipeCatalogue catalogue;
    if (!BuildSimpleFlowTable(s, catalogue, r.table, error)) return Failed(error);
    r.values = {{"表格当量", s.calN}, {"总 当 量", s.allN}, {"流量", s.q}};
    return r;
}

// Reads only the residents text from the profile; the given settings are not used.
ToolResult RunKhTool(const ToolProfile& profile, const ProfileValues&) {
    std::string kh, error;
    if (!HotWaterKhText(profile.Text(kHotWaterKhKey), kh, error)) return Failed(error);
    ToolResult r;
    r.values = {{"小时变化系数Kh", kh}};
    return r;
}

namespace {

// The order here is the order --help lists. Supply, drainage and orifice have no run function, so
// their result is only their table.
const Calculator kCalculators[] = {
    {SupplyTool, nullptr}, {DrainTool, nullptr}, {UnitsTool, RunUnitsTool},
    {KhTool, RunKhTool},   {OrificeTool, nullptr}, {FlowTool, RunFlowTool},
};

}  // namespace

std::span<const Calculator> Calculators() { return kCalculators; }

// A linear search on each definition's name. For example, "drainage" finds DrainTool, and an
// unknown name gives nullptr.
const Calculator* CalculatorNamed(std::string_view name) {
    for (const Calculator& c : kCalculators)
        if (name == c.tool().name) return &c;
    return nullptr;
}

ProfileValues GivenSettings(const std::vector<std::string>& args, const ToolProfile& profile) {
    ProfileValues v;
    for (const std::string& a : args) {
        // The key is the text before the first '='. An argument without '=' uses its whole text as
        // the key, and a repeated key is kept once.
        const std::string key = a.substr(0, a.find('='));
        // The value is taken from the profile rather than from the argument, so a text rewritten
        // by a field check is what the run sees.
        v[key] = profile.Text(key);
    }
    return v;
}

ToolResult RunCalculator(const Calculator& calculator, ToolProfile& profile, const ProfileValues& given) {
    // A calculator without a run function gives just its table, with no values and no error.
    if (calculator.run) return calculator.run(profile, given);
    ToolResult r;
    CPipeCatalogue catalogue;
    r.table = calculator.tool().build(profile, catalogue);
    return r;
}

}  // namespace vexal::tools
