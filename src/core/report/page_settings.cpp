/*
 * Maps the stored keys of the "PageSet" section onto PageSettings members and converts values
 * between stored text and those members. Each of the 23 table entries holds a pointer to one
 * member of one kind, and its kind decides which pointer the accessors read or write. Integer
 * writes, including those that come from text, go through SetPageSettingInt, so a stored index
 * outside its range falls back to the key's default. FindPageSettingKey turns a key name into an
 * entry for the other calls to use.
 */
#include "report/page_settings.h"

#include <array>

#include "text/text.h"

namespace vexal {
namespace {

using P = PageSettings;

// Fills only the double member pointer; the integer default and range stay 0, and `def` is the
// stored default text with its unit.
constexpr PageSettingKey Length(const char* key, double P::*m, int decimals, const char* def) {
    return {key, PageValueKind::Length, m, nullptr, nullptr, decimals, def, 0, 0, 0};
}
// Fills only the int member pointer, with no text default; min and max are inclusive bounds
// checked by SetPageSettingInt.
constexpr PageSettingKey Integer(const char* key, int P::*m, int def, int min, int max) {
    return {key, PageValueKind::Integer, nullptr, m, nullptr, 0, "", def, min, max};
}

// Entries follow the section's order, since PageSettingKeys hands out this array as it is; the
// font name has no helper, so its entry is written out in full.
constexpr std::array<PageSettingKey, 23> kKeys{{
    Length("PM_UpMargin", &P::upMargin, 1, "2.5 厘米"),
    Length("PM_LeftMargin", &P::leftMargin, 1, "3.2 厘米"),
    Length("PM_RightMargin", &P::rightMargin, 1, "3.2 厘米"),
    Length("PM_BottomMargin", &P::bottomMargin, 1, "2.5 厘米"),
    Length("PM_BingMargin", &P::bingMargin, 1, "0.0 厘米"),
    Integer("PM_BingTopRadio", &P::bingTopRadio, 0, 0, 1),
    Integer("HF_HeaderCheck", &P::headerCheck, 1, 0, 1),
    Length("HF_HeaderToTop", &P::headerToTop, 1, "1.5 厘米"),
    Integer("HF_HeaderIndex", &P::headerIndex, 1, 0, 2),
    Integer("HF_FooderCheck", &P::fooderCheck, 1, 0, 1),
    Length("HF_FooderToBottom", &P::fooderToBottom, 1, "1.7 厘米"),
    Integer("HF_FooderIndex", &P::fooderIndex, 4, 0, 5),
    Integer("HF_NumberIndex", &P::numberIndex, 1, 0, 1),
    Integer("HF_TimeIndex", &P::timeIndex, 1, 0, 1),
    {"TG_PrintFontName", PageValueKind::Text, nullptr, nullptr, &P::printFontName, 0, "宋体", 0, 0, 0},
    Length("TG_FontSize", &P::fontSize, 2, "0.30 厘米"),
    Length("TG_RowSpacing", &P::rowSpacing, 2, "0.15 厘米"),
    Integer("TG_RowSpacingIndex", &P::rowSpacingIndex, 1, 0, 8),
    Length("TG_GridWidth", &P::gridWidth, 2, "1.00 厘米"),
    Length("TG_GridHeight", &P::gridHeight, 2, "0.50 厘米"),
    Length("TG_SystemSpacing", &P::systemSpacing, 2, "0.50 厘米"),
    Integer("TG_DrawNetwork", &P::drawNetworks, 0, 0, 1),
    Integer("TG_DrawProfile", &P::drawProfiles, 0, 0, 1),
}};

}  // namespace

std::span<const PageSettingKey> PageSettingKeys() { return kKeys; }

const PageSettingKey* FindPageSettingKey(std::string_view key) {
    // A linear scan with exact comparison that returns the first match; an unknown key gives
    // nullptr.
    for (const auto& k : kKeys)
        if (key == k.key) return &k;
    return nullptr;
}

std::string PageSettingText(const PageSettings& s, const PageSettingKey& key) {
    switch (key.kind) {
        case PageValueKind::Length:
            // A margin of 2.5 with 1 decimal gives "2.5 厘米"; any decimals value other than 1
            // prints two places.
            return Format(key.decimals == 1 ? "%0.1f %s" : "%0.2f %s", s.*key.length, kCentimetre);
        case PageValueKind::Integer:
            return Format("%d", s.*key.integer);
        case PageValueKind::Text:
            return s.*key.text;
    }
    return {};
}

void SetPageSettingText(PageSettings& s, const PageSettingKey& key, std::string_view text) {
    switch (key.kind) {
        case PageValueKind::Length:
            s.*key.length = ReadDouble(text);
            break;
        case PageValueKind::Integer:
            // Routed through the range check: "7" for HF_HeaderIndex (0..2) stores its default 1.
            SetPageSettingInt(s, key, ReadInt(text));
            break;
        case PageValueKind::Text:
            s.*key.text = std::string(text);
            break;
    }
}

int PageSettingInt(const PageSettings& s, const PageSettingKey& key) {
    return key.kind == PageValueKind::Integer ? s.*key.integer : 0;
}

void SetPageSettingInt(PageSettings& s, const PageSettingKey& key, int value) {
    if (key.kind != PageValueKind::Integer) return;
    // An out-of-range value, for example 9 for HF_FooderIndex (0..5), stores the default 4 instead
    // of being clamped to 5.
    s.*key.integer = (value >= key.intMin && value <= key.intMax) ? value : key.intDefault;
}

}  // namespace vexal
