#pragma once
// The page settings of the printed report ("PM_", "HF_", "TG_" keys of the
// "PageSet" section). A plain value type: the page setup sheet edits a copy
// and only OK copies it back, so Cancel leaves everything as it was.
#include <span>
#include <string>
#include <string_view>

namespace vexal {

inline constexpr const char* kCentimetre = "厘米";

struct PageSettings {
    // Margins, centimetres.
    double upMargin = 2.5;
    double leftMargin = 3.2;
    double rightMargin = 3.2;
    double bottomMargin = 2.5;
    double bingMargin = 0.0;  // binding gutter
    int bingTopRadio = 0;     // 0 "顶端", 1 "左恻"
    // Header and footer.
    int headerCheck = 1;
    double headerToTop = 1.5;
    int headerIndex = 1;      // 0 left, 1 centred, 2 right
    int fooderCheck = 1;
    double fooderToBottom = 1.7;
    int fooderIndex = 4;      // what the footer shows, see FooterItems
    int numberIndex = 1;      // 0 "%d", 1 "%d-%d"
    int timeIndex = 1;        // 0 today, 1 the project file's date
    // Text grid.
    std::string printFontName = "宋体";
    double fontSize = 0.30;
    double rowSpacing = 0.15;  // used when rowSpacingIndex is 8 ("固定值")
    int rowSpacingIndex = 1;
    double gridWidth = 1.00;
    double gridHeight = 0.50;
    double systemSpacing = 0.50;
    // 1: each network's drawing on a page of its own after its table.
    int drawNetworks = 0;
    // 1: each sewer's profile or network's pressure line on a page of its own after it.
    int drawProfiles = 0;

    bool operator==(const PageSettings&) const = default;
};

enum class PageValueKind {
    Length,   // stored as text with its unit, "2.5 厘米"; read by its leading number
    Integer,  // check box, radio index or combo index
    Text,     // the font name
};

struct PageSettingKey {
    const char* key;
    PageValueKind kind;
    double PageSettings::*length = nullptr;
    int PageSettings::*integer = nullptr;
    std::string PageSettings::*text = nullptr;
    int decimals = 0;           // lengths: 1 (margins, header, footer) or 2 (text grid)
    const char* textDefault = "";
    int intDefault = 0;
    int intMin = 0;             // integers: a stored value outside min..max
    int intMax = 0;             //   (a damaged entry) takes the default
};

// The keys in the order of the "PageSet" section.
std::span<const PageSettingKey> PageSettingKeys();
const PageSettingKey* FindPageSettingKey(std::string_view key);

// The stored text of a length ("%0.1f 厘米" / "%0.2f 厘米", also how the sheet
// shows it), of the font name, or of an integer ("%d").
std::string PageSettingText(const PageSettings& s, const PageSettingKey& key);
// Takes a stored text: lengths by their leading number, integers as by
// SetPageSettingInt, the font name as it is.
void SetPageSettingText(PageSettings& s, const PageSettingKey& key, std::string_view text);
int PageSettingInt(const PageSettings& s, const PageSettingKey& key);  // 0 for non-integers
// An index outside the key's range (e.g. a hand-edited profile) takes the
// default, so every combo has a valid selection and printing never reads past
// a list.
void SetPageSettingInt(PageSettings& s, const PageSettingKey& key, int value);

}  // namespace vexal
