#pragma once
// The page setup sheet "页面设置" as data: its three pages, the length fields
// with their ranges, messages and reset texts, the canonical texts, the spin
// positions, the "缺 省" values and the enabling rules. The ui builds the
// widgets from this and only moves texts between them and a PageSettings copy.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "report/page_settings.h"

namespace vexal {

inline constexpr const char* kPageSetupTitle = "页面设置";
inline constexpr const char* kPageDefaultsButton = "缺 省";

enum class PageSetupPage { Margins, HeaderFooter, TextGrid };

// The page's tab title, also the caption of its messages: "页边距",
// "页眉页脚", "文字网格".
const char* PageSetupCaption(PageSetupPage page);

// A length edited as text with its unit and a spin button.
struct LengthField {
    PageSetupPage page;
    const char* label;     // "上边距:"
    const char* key;       // "PM_UpMargin"
    double PageSettings::*member;
    int scale;             // spin steps per centimetre: 10 (tenths) or 100 (hundredths)
    double min, max;       // accepted, centimetres
    int spinMin, spinMax;  // spin range in steps
    const char* message;   // shown when the value is outside min..max
    const char* reset;     // put back then
};

// Every length field of the sheet, page by page in the order of the pages.
std::span<const LengthField> LengthFields();
const LengthField* FindLengthField(std::string_view keyOrLabel);

// The text a field shows for a value ("%0.1f 厘米" or "%0.2f 厘米").
std::string LengthFieldText(const LengthField& field, const PageSettings& s);
// OK: the field's text back into the settings (its leading number).
void TakeLengthFieldText(const LengthField& field, PageSettings& s, std::string_view text);

// Canonical text of a spin position: "%d.%d 厘米" in tenths; in hundredths
// "%d.%d 厘米" when the hundredths are 10 or more, "%d.0%d 厘米" otherwise.
std::string CanonicalLengthText(const LengthField& field, int position);

// The text changed: the spin position it stands for (leading number times the
// scale, truncated), or nothing when that lies outside the spin's range.
std::optional<int> SpinPositionOf(const LengthField& field, std::string_view text);

struct LengthFieldCheck {
    bool accepted = true;
    std::string message;  // empty when accepted; shown with PageSetupCaption(field.page)
    std::string text;     // what the field shows afterwards
};
// The field lost the focus holding `text`.
LengthFieldCheck CheckLengthField(const LengthField& field, std::string_view text);

// Labels and list items of the non-length controls.
inline constexpr const char* kBindingPositionLabel = "装订位置:";
std::span<const char* const> BindingPositionItems();  // "顶端", "左恻"
inline constexpr const char* kHeaderCheckLabel = "打印页眉";
inline constexpr const char* kDrawNetworksLabel = "在每个管网的表格后打印其网络图";
inline constexpr const char* kDrawProfilesLabel = "在每个管网的表格后打印其纵断面图或压力线";
inline constexpr const char* kHeaderContentLabel = "页眉内容:";
std::span<const char* const> HeaderContentItems();
inline constexpr const char* kFooterCheckLabel = "打印页脚";
inline constexpr const char* kFooterContentLabel = "页脚内容:";
std::span<const char* const> FooterContentItems();
inline constexpr const char* kTimeContentLabel = "时间内容:";
std::span<const char* const> TimeContentItems();
inline constexpr const char* kNumberContentLabel = "页码内容:";
std::span<const char* const> NumberContentItems();
inline constexpr const char* kFontLabel = "字体:";
inline constexpr const char* kRowSpacingLabel = "行距:";
std::span<const char* const> RowSpacingItems();
inline constexpr int kFixedRowSpacingIndex = 8;  // "固定值"

// "缺 省" of a page: sets that page's values only.
void ApplyPageDefaults(PageSetupPage page, PageSettings& s);

// Header and footer page: which controls are enabled.
struct HeaderFooterEnabling {
    bool headerToTop = false;    // "页眉距顶:" and its spin
    bool headerContent = false;  // "页眉内容:"
    bool footerToBottom = false; // "页脚距底:" and its spin
    bool footerContent = false;  // "页脚内容:"
    bool timeContent = false;    // "时间内容:"
    bool numberContent = false;  // "页码内容:"
    bool operator==(const HeaderFooterEnabling&) const = default;
};
HeaderFooterEnabling HeaderFooterEnabled(bool headerCheck, bool footerCheck, int footerIndex);

// "设定值:" and its spin are enabled only while "固定值" is chosen.
bool RowSpacingValueEnabled(int rowSpacingIndex);

// Font list: a typed name that is not in the list gives the previous name back.
std::string AcceptFontName(std::span<const std::string> installed, std::string_view typed,
                           std::string_view previous);

}  // namespace vexal
