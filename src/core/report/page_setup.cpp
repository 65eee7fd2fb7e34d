/*
 * Describes the page setup sheet as tables and pure functions, so the UI only moves text. Each of
 * the 12 length fields carries its page, key, member, spin scale, accepted range, message and
 * reset text. Text goes to a spin position through SpinPositionOf, and a field that loses focus
 * goes through CheckLengthField, which returns either a canonical text or the reset text. "缺 省"
 * writes lengths through the same key parsing that stored texts use.
 */
#include "report/page_setup.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "text/text.h"

namespace vexal {
namespace {

using P = PageSettings;
using Page = PageSetupPage;

// The "网格高度:" message follows the pattern of its siblings. The footer's
// reset text "1.7厘米" (no space) is what that field has always put back; it
// reads as 1.7 like any other and is rewritten canonically on the next check.
constexpr std::array<LengthField, 12> kFields{{
    {Page::Margins, "上边距:", "PM_UpMargin", &P::upMargin, 10, 0.1, 10.0, 1, 100,
     "上边距范围: 0.1 厘米 - 10.0 厘米。", "2.5 厘米"},
    {Page::Margins, "底边距:", "PM_BottomMargin", &P::bottomMargin, 10, 0.1, 10.0, 1, 100,
     "底边距范围: 0.1 厘米 - 10.0 厘米。", "2.5 厘米"},
    {Page::Margins, "左边距:", "PM_LeftMargin", &P::leftMargin, 10, 0.1, 10.0, 1, 100,
     "左边距范围: 0.1 厘米 - 10.0 厘米。", "1.2 厘米"},
    {Page::Margins, "右边距:", "PM_RightMargin", &P::rightMargin, 10, 0.1, 10.0, 1, 100,
     "右边距范围: 0.1 厘米 - 10.0 厘米。", "1.2 厘米"},
    {Page::Margins, "装订线:", "PM_BingMargin", &P::bingMargin, 10, 0.0, 10.0, 0, 100,
     "装订线范围: 0.0 厘米 - 10.0 厘米。", "0.0 厘米"},
    {Page::HeaderFooter, "页眉距顶:", "HF_HeaderToTop", &P::headerToTop, 10, 0.0, 10.0, 0, 100,
     "页眉距顶范围: 0.0 厘米 - 10.0 厘米。", "1.5 厘米"},
    {Page::HeaderFooter, "页脚距底:", "HF_FooderToBottom", &P::fooderToBottom, 10, 0.0, 10.0, 0,
     100, "页脚距底范围: 0.0 厘米 - 10.0 厘米。", "1.7厘米"},
    {Page::TextGrid, "字高:", "TG_FontSize", &P::fontSize, 100, 0.0, 2.0, 0, 200,
     "字高范围: 0.00 厘米 - 2.00 厘米。", "0.25 厘米"},
    {Page::TextGrid, "设定值:", "TG_RowSpacing", &P::rowSpacing, 100, 0.0, 2.0, 0, 200,
     "设定值范围: 0.00 厘米 - 2.00 厘米。", "0.25 厘米"},
    {Page::TextGrid, "网格宽度:", "TG_GridWidth", &P::gridWidth, 100, 0.5, 8.0, 50, 800,
     "网格宽度范围: 0.50 厘米 - 8.00 厘米。", "1.00 厘米"},
    {Page::TextGrid, "网格高度:", "TG_GridHeight", &P::gridHeight, 100, 0.25, 4.0, 25, 400,
     "网格高度范围: 0.25 厘米 - 4.00 厘米。", "0.50 厘米"},
    {Page::TextGrid, "系统间隔:", "TG_SystemSpacing", &P::systemSpacing, 100, 0.25, 4.0, 25, 400,
     "系统间隔范围: 0.25 厘米 - 4.00 厘米。", "0.50 厘米"},
}};

// In each list the item index is the stored integer, and the list sizes (2, 3, 6, 2, 2, 9) match
// the 0..max ranges of the keys in page_settings.cpp.
constexpr std::array<const char*, 2> kBinding{"顶端", "左恻"};
constexpr std::array<const char*, 3> kHeaderContent{"文件名(左对齐)", "文件名(居中对齐)",
                                                    "文件名(右对齐)"};
constexpr std::array<const char*, 6> kFooterContent{"页码(居中)",          "页码(右)",
                                                    "时间(居中)",          "时间(右)",
                                                    "页码(居中)+时间(右)", "时间(居中)+页码(右)"};
constexpr std::array<const char*, 2> kTimeContent{"当前时间", "文档时间"};
constexpr std::array<const char*, 2> kNumberContent{"当前页码", "总页码-当前页码"};
constexpr std::array<const char*, 9> kRowSpacing{"0.25倍字高", "0.50倍字高", "0.75倍字高",
                                                 "1.00倍字高", "1.25倍字高", "1.50倍字高",
                                                 "1.75倍字高", "2.00倍字高", "固定值"};

// A typed 0.29 is 28.999999999999996 hundredths in binary; the small lift
// keeps truncation from turning it into 0.28.
constexpr double kLift = 1e-6;

// The lookup result is dereferenced directly, so `key` must be one of the PageSettingKeys names.
void SetLength(PageSettings& s, const char* key, std::string_view text) {
    SetPageSettingText(s, *FindPageSettingKey(key), text);
}

}  // namespace

const char* PageSetupCaption(PageSetupPage page) {
    switch (page) {
        case Page::Margins: return "页边距";
        case Page::HeaderFooter: return "页眉页脚";
        case Page::TextGrid: return "文字网格";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

std::span<const LengthField> LengthFields() { return kFields; }

// Matches either the stored key or the visible label, and the first field that matches wins.
const LengthField* FindLengthField(std::string_view keyOrLabel) {
    for (const auto& f : kFields)
        if (keyOrLabel == f.key || keyOrLabel == f.label) return &f;
    return nullptr;
}

std::string LengthFieldText(const LengthField& field, const PageSettings& s) {
    // Tenths fields print one decimal; any other scale prints two.
    return Format(field.scale == 10 ? "%0.1f %s" : "%0.2f %s", s.*field.member, kCentimetre);
}

void TakeLengthFieldText(const LengthField& field, PageSettings& s, std::string_view text) {
    s.*field.member = ReadDouble(text);
}

// Tenths: position 25 gives "2.5 厘米". Hundredths: 125 gives "1.25 厘米", and 5 takes the zero-padded
// branch to give "0.05 厘米".
std::string CanonicalLengthText(const LengthField& field, int position) {
    if (field.scale == 10) return Format("%d.%d %s", position / 10, position % 10, kCentimetre);
    int whole = position / 100;
    int hundredths = position % 100;
    if (hundredths >= 10) return Format("%d.%d %s", whole, hundredths, kCentimetre);
    return Format("%d.0%d %s", whole, hundredths, kCentimetre);
}

std::optional<int> SpinPositionOf(const LengthField& field, std::string_view text) {
    // For "0.29 厘米" on a hundredths field, scaled is 28.999999999999996; the lift makes the
    // truncation 29.
    double scaled = ReadDouble(text) * field.scale;
    // Written so that a NaN read from "nan" fails the test too.
    if (!(scaled + kLift >= field.spinMin && scaled - kLift <= field.spinMax)) return std::nullopt;
    // The test allows kLift of slack at each end, so a value a hair beyond a limit is clamped onto
    // it rather than rejected.
    return std::clamp(static_cast<int>(scaled + kLift), field.spinMin, field.spinMax);
}

// Accepts within min..max in centimetres, without lift, unlike the spin test. A rejected value
// keeps the field's message and reset text. An accepted one is rounded down to the field's step:
// "2.54" on a tenths field gives 25, shown as "2.5 厘米".
LengthFieldCheck CheckLengthField(const LengthField& field, std::string_view text) {
    LengthFieldCheck out;
    double value = ReadDouble(text);
    if (!(value >= field.min && value <= field.max)) {
        out.accepted = false;
        out.message = field.message;
        out.text = field.reset;
        return out;
    }
    out.text = CanonicalLengthText(field, static_cast<int>(value * field.scale + kLift));
    return out;
}

std::span<const char* const> BindingPositionItems() { return kBinding; }
std::span<const char* const> HeaderContentItems() { return kHeaderContent; }
std::span<const char* const> FooterContentItems() { return kFooterContent; }
std::span<const char* const> TimeContentItems() { return kTimeContent; }
std::span<const char* const> NumberContentItems() { return kNumberContent; }
std::span<const char* const> RowSpacingItems() { return kRowSpacing; }

// Only the members of the chosen page change. Lengths go through SetLength, so each default is
// parsed exactly as a stored text would be.
void ApplyPageDefaults(PageSetupPage page, PageSettings& s) {
    switch (page) {
        case Page::Margins:
            SetLength(s, "PM_UpMargin", "2.5 厘米");
            SetLength(s, "PM_BottomMargin", "2.5 厘米");
            SetLength(s, "PM_LeftMargin", "1.2 厘米");
            SetLength(s, "PM_RightMargin", "1.2 厘米");
            SetLength(s, "PM_BingMargin", "0.0 厘米");
            s.bingTopRadio = 0;
            break;
        case Page::HeaderFooter:
            s.headerCheck = 1;
            s.fooderCheck = 1;
            s.headerIndex = 1;
            s.fooderIndex = 4;
            s.timeIndex = 1;
            s.numberIndex = 1;
            SetLength(s, "HF_HeaderToTop", "1.5 厘米");
            SetLength(s, "HF_FooderToBottom", "1.7 厘米");
            break;
        case Page::TextGrid:
            s.printFontName = "宋体";
            SetLength(s, "TG_FontSize", "0.30 厘米");
            s.rowSpacingIndex = 1;
            SetLength(s, "TG_RowSpacing", "0.15 厘米");
            SetLength(s, "TG_GridHeight", "0.50 厘米");
            SetLength(s, "TG_GridWidth", "1.00 厘米");
            SetLength(s, "TG_SystemSpacing", "0.50 厘米");
            s.drawNetworks = 0;
            s.drawProfiles = 0;
            break;
    }
}

// Each distance and content control follows only its own check box. Time and page-number content
// also need the footer item to show them: with the footer checked, item 3 enables time but not
// number.
HeaderFooterEnabling HeaderFooterEnabled(bool headerCheck, bool footerCheck, int footerIndex) {
    HeaderFooterEnabling e;
    e.headerToTop = e.headerContent = headerCheck;
    e.footerToBottom = e.footerContent = footerCheck;
    // Items 0-1 show the page number, 2-3 the date, 4-5 both.
    bool number = footerIndex == 0 || footerIndex == 1 || footerIndex == 4 || footerIndex == 5;
    bool date = footerIndex >= 2 && footerIndex <= 5;
    e.numberContent = footerCheck && number;
    e.timeContent = footerCheck && date;
    return e;
}

bool RowSpacingValueEnabled(int rowSpacingIndex) {
    return rowSpacingIndex == kFixedRowSpacingIndex;
}

// An exact, case-sensitive match returns the installed spelling. An empty list or an unknown name
// returns `previous`.
std::string AcceptFontName(std::span<const std::string> installed, std::string_view typed,
                           std::string_view previous) {
    for (const auto& name : installed)
        if (name == typed) return name;
    return std::string(previous);
}

}  // namespace vexal
