/*
 * Holds the fixed lists of the older editions and the field checks their forms share. The velocity
 * lists and the preset tables are static arrays exposed as spans, and the building name lists are
 * built once from the presets. OlderSupplyForm passes the edits and list choices of a raw record
 * to the edition's CheckField, Lists and ApplyPreset, and ignores them in any other role. Each
 * Check helper reads a field's text and stores it back in a normal form when accepted. Otherwise
 * it writes the preset or a default into the field, with a message only when the text was a number
 * out of range.
 */
#include "families/older_supply.h"

#include <array>

#include "text/text.h"

namespace vexal {

namespace older {
namespace {
using namespace std::string_view_literals;
// Item 0 is the DN-class rule; the 16 items after it are fixed velocities.
constexpr std::array kColdVelocities{
    "DN15-DN20≤1.2m/s DN25-DN40≤1.5m/s DN50-DN70≤1.8m/s DN80-≤2.0m/s"sv,
    "0.6(m/s)"sv, "0.7(m/s)"sv, "0.8(m/s)"sv, "0.9(m/s)"sv, "1.0(m/s)"sv, "1.1(m/s)"sv,
    "1.2(m/s)"sv, "1.3(m/s)"sv, "1.4(m/s)"sv, "1.5(m/s)"sv, "1.6(m/s)"sv, "1.7(m/s)"sv,
    "1.8(m/s)"sv, "1.9(m/s)"sv, "2.0(m/s)"sv, "2.5(m/s)"sv};
// ComputeOlderHotWater reads the chosen item with ReadDouble, and the form stores its index
// through the MaxV binding.
constexpr std::array kHotVelocities{
    "DN15-DN20≤1m/s DN25-DN40≤1.2m/s DN50-≤1.6m/s"sv, "0.6(m/s)"sv, "0.7(m/s)"sv, "0.8(m/s)"sv,
    "0.9(m/s)"sv, "1.0(m/s)"sv, "1.1(m/s)"sv, "1.2(m/s)"sv, "1.3(m/s)"sv, "1.4(m/s)"sv,
    "1.5(m/s)"sv, "2.0(m/s)"sv, "2.5(m/s)"sv};
}  // namespace
std::span<const std::string_view> ColdVelocities() { return kColdVelocities; }
std::span<const std::string_view> HotVelocities() { return kHotVelocities; }
}  // namespace older

namespace draft {
namespace {
using namespace std::string_view_literals;
// Each row is building, 分界当量, β and mo as text, so the values go into the form fields unchanged;
// the row position is the building index the form stores.
constexpr std::array<Preset, 11> kPresets{{
    {"普通住宅Ⅰ"sv, "643"sv, "0.00313"sv, "0.0405"sv},
    {"普通住宅Ⅱ"sv, "1143"sv, "0.0192"sv, "0.0355"sv},
    {"普通住宅Ⅲ"sv, "1500"sv, "0.004"sv, "0.027"sv},
    {"别墅"sv, "2000"sv, "0.00334"sv, "0.0233"sv},
    {"办公楼"sv, "100"sv, "0.0091"sv, "1.042"sv},
    {"商场"sv, "44"sv, "0.32"sv, "0.3175"sv},
    {"公共盥洗室的集体宿舍、幼儿园、老人院"sv, "200"sv, "0.1441"sv, "0.1302"sv},
    {"公共盥洗室的旅馆、招待所、普通病房"sv, "150"sv, "0.0343"sv, "0.0965"sv},
    {"宾馆客房、高级病房、疗养院"sv, "1000"sv, "0.0373"sv, "0.0434"sv},
    {"客运站、会展中心、体育场馆"sv, "80"sv, "0.49"sv, "0.347"sv},
    {"教学楼、影剧院"sv, "50"sv, "0.23"sv, "0.2604"sv},
}};
// Built once from kPresets, so the names keep the order of the presets; the size 11 must match
// kPresets.
const std::array<std::string_view, 11> kBuildings = [] {
    std::array<std::string_view, 11> b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = kPresets[i].building;
    return b;
}();
}  // namespace
std::span<const std::string_view> BuildingTypes() { return kBuildings; }
Preset PresetOf(int building) {
    // An out-of-range index gives empty views, and CheckDraftEdit then leaves a refused field as
    // it was instead of resetting it.
    if (building < 0 || building >= static_cast<int>(kPresets.size())) return {};
    return kPresets[static_cast<size_t>(building)];
}
}  // namespace draft

namespace gbj {
namespace {
using namespace std::string_view_literals;
constexpr std::array<Preset, 11> kPresets{{
    {"住宅1(有大便器、洗脸盆、无淋浴设备)"sv, "1.05"sv, "0.0050"sv},
    {"住宅2(有大便器、洗脸盆和淋浴设备)"sv, "1.02"sv, "0.0045"sv},
    {"住宅3(有大便器、洗脸盆、淋浴设备和热水供应)"sv, "1.10"sv, "0.0050"sv},
    {"高级住宅和别墅"sv, "1.10"sv, "0.0050"sv},
    {"幼儿园、托儿所"sv, "1.2"sv, "0"sv},
    {"门诊部、诊疗所"sv, "1.4"sv, "0"sv},
    {"办公楼、商场"sv, "1.5"sv, "0"sv},
    {"学  校"sv, "1.8"sv, "0"sv},
    {"医院、疗养院、休养所"sv, "2.0"sv, "0"sv},
    {"集体宿舍、旅馆、招待所、宾馆"sv, "2.5"sv, "0"sv},
    {"部队营房"sv, "3.0"sv, "0"sv},
}};
// The only building without a hot-water entry; hot-list indices at or past it are shifted up by
// one in kPresets.
constexpr size_t kNoHotWater = 3;  // "高级住宅和别墅"
const std::array<std::string_view, 11> kCold = [] {
    std::array<std::string_view, 11> b{};
    for (size_t i = 0; i < b.size(); ++i) b[i] = kPresets[i].building;
    return b;
}();
const std::array<std::string_view, 10> kHot = [] {
    std::array<std::string_view, 10> b{};
    // For example, hot index 3 reads kPresets[4] "幼儿园、托儿所", which skips row 3.
    for (size_t i = 0; i < b.size(); ++i) b[i] = kPresets[i < kNoHotWater ? i : i + 1].building;
    return b;
}();
}  // namespace
std::span<const std::string_view> ColdBuildingTypes() { return kCold; }
std::span<const std::string_view> HotBuildingTypes() { return kHot; }
Preset ColdPresetOf(int building) {
    if (building < 0 || building >= static_cast<int>(kPresets.size())) return {};
    return kPresets[static_cast<size_t>(building)];
}
Preset HotPresetOf(int building) {
    // The range is the 10 items of the hot list, and index 9 maps to kPresets[10], the last row.
    if (building < 0 || building >= static_cast<int>(kHot.size())) return {};
    const auto i = static_cast<size_t>(building);
    return kPresets[i < kNoHotWater ? i : i + 1];
}
}  // namespace gbj

FieldCheck OlderSupplyForm::CheckEdit(CManageData& data, const std::string& key, const std::string& text) const {
    // Results and print copies are read-only: the form shows the stored values again.
    if (data.GetRole() != Role::Raw) return {};
    FieldCheck check;
    CheckField(data, key, text, check);
    return check;
}

void OlderSupplyForm::ChooseItem(CManageData& data, const std::string& key, int index) const {
    if (data.GetRole() != Role::Raw) return;
    // The preset is applied only after a valid building index has been stored, so an out-of-range
    // choice changes nothing.
    if (ChooseFromLists(Lists(data), key, index) && key == "Name") ApplyPreset(data, index);
}

bool ChooseFromLists(const std::vector<ListBinding>& lists, const std::string& key, int index) {
    for (const ListBinding& b : lists) {
        if (key != b.key) continue;
        // The first binding with the key decides, and an out-of-range index returns false with the
        // member untouched.
        if (index < 0 || index >= static_cast<int>(b.items.size())) return false;
        *b.index = index;
        // Only bindings with a text pointer, such as strMaterial, also keep the item text.
        if (b.text) *b.text = std::string(b.items[static_cast<size_t>(index)]);
        return true;
    }
    return false;
}

std::string WithoutTrailingZeros(const char* format, double value) {
    std::string s = Format(format, value);
    // Zeros are stripped only when there is a decimal point, so "100" keeps its zeros; the point
    // itself stays, as in "2.".
    if (s.find('.') != std::string::npos)
        while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

bool CheckDraftEdit(const FormDescription& form, const std::string& key, const std::string& text, int building,
                    const char* moFormat, DraftFields f, FieldCheck& check) {
    const draft::Preset preset = draft::PresetOf(building);
    // Resetting check first keeps an earlier refusal from showing on an accepted edit.
    check = {};
    // A refused text, out of range or no usable number, gets the building's preset.
    auto refuse = [&](bool usable, const char* message, std::string& field, std::string_view reset) {
        if (usable) check = {false, message};
        if (!reset.empty()) field = std::string(reset);
    };
    if (key == "SperateN") {
        int n = 0;
        const bool usable = form.ReadWholeNumber(key, text, n, check);
        // For example, "12" is stored as "12", while "-1" gives the message and the building's
        // 分界当量.
        if (usable && n >= 0)
            f.sperateN = Format("%d", n);
        else
            refuse(usable, "分界当量:不能小于零!", f.sperateN, preset.sperateN);
        return true;
    }
    if (key == "B" || key == "Mo") {
        double v = 0;
        const bool usable = form.ReadNumber(key, text, v, check);
        if (key == "B") {
            // β keeps five decimals without trailing zeros: 0.0405 gives "0.04050" and then
            // "0.0405".
            if (usable && v >= 0)
                f.beta = WithoutTrailingZeros("%0.5f", v);
            else
                refuse(usable, "β值:不能小于零!", f.beta, preset.beta);
        } else {
            // mo must be strictly positive, whereas 分界当量 and β accept zero.
            if (usable && v > 0)
                f.mo = WithoutTrailingZeros(moFormat, v);
            else
                refuse(usable, "mo 值:不能小等于零!", f.mo, preset.mo);
        }
        return true;
    }
    return false;
}

void ApplyDraftPreset(int building, DraftFields f) {
    const draft::Preset p = draft::PresetOf(building);
    // All three fields are overwritten, with empty text when the building index is out of range.
    f.sperateN = std::string(p.sperateN);
    f.beta = std::string(p.beta);
    f.mo = std::string(p.mo);
}

bool CheckAlphaKEdit(const FormDescription& form, const std::string& key, const std::string& text,
                     const char* alphaKey, const char* kKey, std::string& alpha, std::string& k,
                     const gbj::Preset& preset, FieldCheck& check) {
    if (key != alphaKey && key != kKey) return false;
    check = {};
    double v = 0;
    const bool usable = form.ReadNumber(key, text, v, check);
    if (key == alphaKey) {
        if (usable && v > 0) {
            // For example, 1.1 gives "1.10000", then "1.1", rewritten as "1.10"; 2 gives "2." and
            // becomes "2.0".
            alpha = WithoutTrailingZeros("%0.5f", v);
            // Coefficients read as printed in the code's table.
            if (alpha == "1.1") alpha = "1.10";
            if (alpha == "2.") alpha = "2.0";
            if (alpha == "3.") alpha = "3.0";
        } else {
            if (usable) check = {false, "α :不能小等于零!"};
            alpha = std::string(preset.alpha);
        }
    } else {
        if (usable && v >= 0) {
            // K keeps four decimals with their zeros, except zero itself, which is stored as "0"
            // like the table's entries.
            k = Format("%0.4f", v);
            if (k == "0.0000") k = "0";
        } else {
            if (usable) check = {false, "K 值:不能小于零!"};
            k = std::string(preset.k);
        }
    }
    return true;
}

bool CheckOlderHotTemperature(const FormDescription& form, const std::string& key, const std::string& text,
                              TemperatureFields f, FieldCheck& check) {
    struct Rule {
        const char* key;
        std::string* field;
        int low, high;
        const char* message;
        const char* reset;
    };
    // Whole-degree fields with inclusive ranges, each with the default written on refusal; only
    // KeepRatio is a real number.
    const Rule whole[] = {
        {"MaxTemp", &f.maxTemp, 50, 75, "最高水温: 50℃ - 75℃ ", "60℃"},
        {"MinTemp", &f.minTemp, 40, 75, "回水温度: 40℃ - 75℃ ", "50℃"},
        {"EnvTemp", &f.envTemp, 0, 40, "环境温度: 0℃ - 40℃ ", "20℃"},
    };
    check = {};
    for (const Rule& r : whole) {
        if (key != r.key) continue;
        int t = 0;
        const bool usable = form.ReadWholeNumber(key, text, t, check);
        // An accepted value is stored with the ℃ sign, so 60 becomes "60℃".
        if (usable && t >= r.low && t <= r.high) {
            *r.field = Format("%d℃", t);
        } else {
            if (usable) check = {false, r.message};
            *r.field = r.reset;
        }
        return true;
    }
    if (key != "KeepRatio") return false;
    double v = 0;
    const bool usable = form.ReadNumber(key, text, v, check);
    // The range 0 to 1 is inclusive: 0.7 gives "0.70" and is stored as "0.7", and 1 is stored as
    // "1.".
    if (usable && v >= 0 && v <= 1) {
        f.keepRatio = WithoutTrailingZeros("%0.2f", v);
    } else {
        if (usable) check = {false, "保温系数: 0 - 1 "};
        f.keepRatio = "0.7";
    }
    return true;
}

}  // namespace vexal
