/*
 * Tests the page-setup settings and the dialog rules behind them, entirely through free functions
 * over a plain `PageSettings` value. Each stored key is read and written as text, and each length
 * field is found by label or key. A typed text is checked against the field's range, giving an
 * accepted flag, the text to show and any message. Spin positions map to and from texts through
 * the field's scale. The defaults button resets one page, and the enabling rules and list items
 * feed the dialog's controls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/app_settings.h"
#include "report/page_settings.h"
#include "report/page_setup.h"
#include "text/text.h"

using namespace vexal;

namespace {

// Looks the field up by its label. On a miss it records a failure and hands back the first field,
// so the caller goes on without a null dereference.
const LengthField& Field(const char* label) {
    const LengthField* f = FindLengthField(label);
    if (!f) ADD_FAILURE() << "no field " << label;
    return f ? *f : LengthFields()[0];
}

}  // namespace

TEST(PageSettings, DefaultsAreTheStoredDefaultsOfThePageSection) {
    // The value type and the application's key list must agree key by key.
    PageSettings s;
    // The two key lists are matched by position, so they must agree in count and order as well as
    // in names.
    ASSERT_EQ(PageSettingKeys().size(), PageKeys().size());
    for (size_t i = 0; i < PageKeys().size(); ++i) {
        const PageKey& stored = PageKeys()[i];
        const PageSettingKey& k = PageSettingKeys()[i];
        EXPECT_STREQ(k.key, stored.key);
        if (stored.isText) {
            EXPECT_EQ(PageSettingText(s, k), stored.textDefault) << k.key;
            EXPECT_STREQ(k.textDefault, stored.textDefault) << k.key;
        } else {
            EXPECT_EQ(PageSettingInt(s, k), stored.intDefault) << k.key;
            EXPECT_EQ(k.intDefault, stored.intDefault) << k.key;
        }
    }
}

TEST(PageSettings, TextsRoundTripThroughTheStore) {
    PageSettings s;
    // Each case is set and read back at once. The checks after the loop see only the last value
    // written per key: upMargin 3.0 from the first case and fooderToBottom 1.7 from the third.
    const struct {
        const char* key;
        const char* stored;
        const char* shown;
    } cases[] = {
        {"PM_UpMargin", "3.0 厘米", "3.0 厘米"},
        {"PM_LeftMargin", " 1.2厘米", "1.2 厘米"},    // leading number only
        {"HF_FooderToBottom", "1.7厘米", "1.7 厘米"},
        {"TG_FontSize", "0.3 厘米", "0.30 厘米"},
        {"TG_GridHeight", "abc", "0.00 厘米"},        // no number reads as 0
        {"TG_PrintFontName", "黑体", "黑体"},
        {"HF_FooderIndex", "5", "5"},
        {"HF_FooderIndex", "9", "4"},                 // outside the list: the default
        {"TG_RowSpacingIndex", "-1", "1"},
        {"PM_BingTopRadio", "1", "1"},
    };
    for (const auto& c : cases) {
        const PageSettingKey* k = FindPageSettingKey(c.key);
        ASSERT_NE(k, nullptr) << c.key;
        SetPageSettingText(s, *k, c.stored);
        EXPECT_EQ(PageSettingText(s, *k), c.shown) << c.key << " " << c.stored;
    }
    EXPECT_DOUBLE_EQ(s.upMargin, 3.0);
    EXPECT_DOUBLE_EQ(s.fooderToBottom, 1.7);
    EXPECT_EQ(FindPageSettingKey("PM_Nothing"), nullptr);
}

// Edits go to a copy. The applied value still compares equal to a default-built `PageSettings`, so
// cancelling only has to drop the copy.
TEST(PageSettings, IsAValueTheSheetEditsACopyOf) {
    PageSettings applied;
    PageSettings edited = applied;
    TakeLengthFieldText(Field("上边距:"), edited, "3.0 厘米");
    edited.fooderIndex = 2;
    EXPECT_NE(edited, applied);
    EXPECT_DOUBLE_EQ(applied.upMargin, 2.5) << "cancel: the original is untouched";
    EXPECT_EQ(applied, PageSettings{});
}

TEST(PageSetup, EveryLengthFieldWithItsRangeMessageAndReset) {
    const struct {
        const char* label;
        const char* key;
        PageSetupPage page;
        int scale, spinMin, spinMax;
        const char* message;
        const char* reset;
    } cases[] = {
        {"上边距:", "PM_UpMargin", PageSetupPage::Margins, 10, 1, 100,
         "上边距范围: 0.1 厘米 - 10.0 厘米。", "2.5 厘米"},
        {"底边距:", "PM_BottomMargin", PageSetupPage::Margins, 10, 1, 100,
         "底边距范围: 0.1 厘米 - 10.0 厘米。", "2.5 厘米"},
        {"左边距:", "PM_LeftMargin", PageSetupPage::Margins, 10, 1, 100,
         "左边距范围: 0.1 厘米 - 10.0 厘米。", "1.2 厘米"},
        {"右边距:", "PM_RightMargin", PageSetupPage::Margins, 10, 1, 100,
         "右边距范围: 0.1 厘米 - 10.0 厘米。", "1.2 厘米"},
        {"装订线:", "PM_BingMargin", PageSetupPage::Margins, 10, 0, 100,
         "装订线范围: 0.0 厘米 - 10.0 厘米。", "0.0 厘米"},
        {"页眉距顶:", "HF_HeaderToTop", PageSetupPage::HeaderFooter, 10, 0, 100,
         "页眉距顶范围: 0.0 厘米 - 10.0 厘米。", "1.5 厘米"},
        {"页脚距底:", "HF_FooderToBottom", PageSetupPage::HeaderFooter, 10, 0, 100,
         "页脚距底范围: 0.0 厘米 - 10.0 厘米。", "1.7厘米"},
        {"字高:", "TG_FontSize", PageSetupPage::TextGrid, 100, 0, 200,
         "字高范围: 0.00 厘米 - 2.00 厘米。", "0.25 厘米"},
        {"设定值:", "TG_RowSpacing", PageSetupPage::TextGrid, 100, 0, 200,
         "设定值范围: 0.00 厘米 - 2.00 厘米。", "0.25 厘米"},
        {"网格宽度:", "TG_GridWidth", PageSetupPage::TextGrid, 100, 50, 800,
         "网格宽度范围: 0.50 厘米 - 8.00 厘米。", "1.00 厘米"},
        {"网格高度:", "TG_GridHeight", PageSetupPage::TextGrid, 100, 25, 400,
         "网格高度范围: 0.25 厘米 - 4.00 厘米。", "0.50 厘米"},
        {"系统间隔:", "TG_SystemSpacing", PageSetupPage::TextGrid, 100, 25, 400,
         "系统间隔范围: 0.25 厘米 - 4.00 厘米。", "0.50 厘米"},
    };
    // The count check plus one lookup per case means every field appears in this table exactly
    // once.
    ASSERT_EQ(LengthFields().size(), std::size(cases));
    for (const auto& c : cases) {
        const LengthField& f = Field(c.label);
        // Comparing addresses proves the label and key lookups reach the same table entry, not
        // just an equal one.
        EXPECT_EQ(&f, FindLengthField(c.key));
        EXPECT_EQ(f.page, c.page) << c.label;
        EXPECT_EQ(f.scale, c.scale) << c.label;
        EXPECT_EQ(f.spinMin, c.spinMin) << c.label;
        EXPECT_EQ(f.spinMax, c.spinMax) << c.label;
        // Just outside either end of the range: the message and the reset text.
        for (double outside : {f.min - 0.01, f.max + 0.01}) {
            // Four decimals keep the 0.01 step outside the range from being rounded back onto the
            // boundary.
            auto check = CheckLengthField(f, Format("%.4f", outside));
            EXPECT_FALSE(check.accepted) << c.label << " " << outside;
            EXPECT_EQ(check.message, c.message) << c.label;
            EXPECT_EQ(check.text, c.reset) << c.label;
        }
        // Both ends themselves are accepted.
        EXPECT_TRUE(CheckLengthField(f, Format("%.4f", f.min)).accepted) << c.label;
        EXPECT_TRUE(CheckLengthField(f, Format("%.4f", f.max)).accepted) << c.label;
    }
}

// On focus loss the typed text is either rewritten to the field's canonical form or reset to its
// default, with a range message in the reset case.
TEST(PageSetup, FocusLossRewritesOrResets) {
    const struct {
        const char* label;
        const char* typed;
        bool accepted;
        const char* shown;
    } cases[] = {
        {"上边距:", "12", false, "2.5 厘米"},
        {"上边距:", "3.25", true, "3.2 厘米"},      // tenths are truncated
        {"上边距:", "3.29 厘米", true, "3.2 厘米"},
        {"上边距:", "0.05", false, "2.5 厘米"},
        {"上边距:", "", false, "2.5 厘米"},         // no number reads as 0
        {"上边距:", "nan", false, "2.5 厘米"},
        {"左边距:", "10", true, "10.0 厘米"},
        {"装订线:", "0", true, "0.0 厘米"},
        {"页脚距底:", "-1", false, "1.7厘米"},
        {"页眉距顶:", "0.7", true, "0.7 厘米"},      // 0.7 x 10 is 7.000000000000001
        {"字高:", "0.3", true, "0.30 厘米"},
        {"字高:", "0.05", true, "0.05 厘米"},        // "%d.0%d 厘米": 0, point, 0 and 5
        {"字高:", "0.29", true, "0.29 厘米"},        // 28.999999999999996 hundredths in binary
        {"字高:", "1.999", true, "1.99 厘米"},
        {"字高:", "2.01", false, "0.25 厘米"},
        {"网格宽度:", "0.57", true, "0.57 厘米"},
        {"网格宽度:", "8", true, "8.00 厘米"},
        {"网格高度:", "0.2", false, "0.50 厘米"},
        {"网格高度:", "4.08", false, "0.50 厘米"},
        {"系统间隔:", "1.1 厘米", true, "1.10 厘米"},
        {"设定值:", "0.15", true, "0.15 厘米"},
    };
    for (const auto& c : cases) {
        const LengthField& f = Field(c.label);
        auto check = CheckLengthField(f, c.typed);
        EXPECT_EQ(check.accepted, c.accepted) << c.label << " " << c.typed;
        EXPECT_EQ(check.text, c.shown) << c.label << " " << c.typed;
        // A message appears exactly when the text is refused, so an empty message and acceptance
        // must agree.
        EXPECT_EQ(check.message.empty(), c.accepted) << c.label << " " << c.typed;
    }
    // The message is the same whichever side of the range the value falls on; compare the
    // below-minimum messages in the range table above.
    EXPECT_EQ(CheckLengthField(Field("上边距:"), "12").message, "上边距范围: 0.1 厘米 - 10.0 厘米。");
}

TEST(PageSetup, MessagesAreCaptionedByTheirPage) {
    EXPECT_STREQ(PageSetupCaption(PageSetupPage::Margins), "页边距");
    EXPECT_STREQ(PageSetupCaption(PageSetupPage::HeaderFooter), "页眉页脚");
    EXPECT_STREQ(PageSetupCaption(PageSetupPage::TextGrid), "文字网格");
    EXPECT_STREQ(kPageSetupTitle, "页面设置");
    EXPECT_STREQ(kPageDefaultsButton, "缺 省");
}

// A spin position is the value times the field's scale. 字高 has scale 100, so position 105 shows
// "1.05 厘米". 上边距 has scale 10, so position 25 shows "2.5 厘米".
TEST(PageSetup, SpinPositionsAndTheirTexts) {
    const struct {
        const char* label;
        int position;
        const char* text;
    } texts[] = {
        {"上边距:", 1, "0.1 厘米"},   {"上边距:", 25, "2.5 厘米"}, {"上边距:", 100, "10.0 厘米"},
        {"装订线:", 0, "0.0 厘米"},   {"字高:", 0, "0.00 厘米"},   {"字高:", 5, "0.05 厘米"},
        {"字高:", 10, "0.10 厘米"},   {"字高:", 30, "0.30 厘米"},  {"字高:", 105, "1.05 厘米"},
        {"字高:", 200, "2.00 厘米"},  {"网格宽度:", 800, "8.00 厘米"},
    };
    for (const auto& c : texts)
        EXPECT_EQ(CanonicalLengthText(Field(c.label), c.position), c.text) << c.label << c.position;

    const struct {
        const char* label;
        const char* text;
        int position;  // -1: outside the spin's range, the spin stays
    } positions[] = {
        {"上边距:", "2.5 厘米", 25}, {"上边距:", "3.25", 32},     {"上边距:", "0.05", -1},
        {"上边距:", "0.1", 1},       {"上边距:", "10", 100},      {"上边距:", "10.5", -1},
        {"装订线:", "0", 0},         {"页脚距底:", "1.7厘米", 17}, {"字高:", "0.29", 29},
        {"字高:", "2", 200},         {"字高:", "-0.01", -1},      {"网格宽度:", "0.49", -1},
        {"网格宽度:", "0.5", 50},    {"网格高度:", "4", 400},     {"系统间隔:", "0.24", -1},
    };
    // The optional is empty when the value times the scale falls outside spinMin..spinMax.
    // Example: 网格宽度 "0.49" gives 49, below spinMin 50. "3.25" for 上边距 gives 32, truncated like the
    // shown text.
    for (const auto& c : positions) {
        auto p = SpinPositionOf(Field(c.label), c.text);
        if (c.position < 0)
            EXPECT_FALSE(p.has_value()) << c.label << " " << c.text;
        else
            EXPECT_EQ(p.value_or(-1), c.position) << c.label << " " << c.text;
    }
}

// The number of decimals follows the scale: 10 gives one decimal and 100 gives two.
TEST(PageSetup, FieldTextsAreHandedWithOneOrTwoDecimals) {
    PageSettings s;
    EXPECT_EQ(LengthFieldText(Field("上边距:"), s), "2.5 厘米");
    EXPECT_EQ(LengthFieldText(Field("页脚距底:"), s), "1.7 厘米");
    EXPECT_EQ(LengthFieldText(Field("字高:"), s), "0.30 厘米");
    EXPECT_EQ(LengthFieldText(Field("网格宽度:"), s), "1.00 厘米");
    // Taking a text writes its number into the matching member of the settings.
    TakeLengthFieldText(Field("网格高度:"), s, "0.75 厘米");
    EXPECT_DOUBLE_EQ(s.gridHeight, 0.75);
}

// Every field is moved off its default first, so each reset can be told apart from fields owned by
// other pages.
TEST(PageSetup, DefaultsButtonSetsItsOwnPageOnly) {
    PageSettings changed;
    changed.upMargin = changed.bottomMargin = changed.leftMargin = changed.rightMargin = 5.0;
    changed.bingMargin = 1.0;
    changed.bingTopRadio = 1;
    changed.headerCheck = changed.fooderCheck = 0;
    changed.headerIndex = 2;
    changed.fooderIndex = changed.timeIndex = changed.numberIndex = 0;
    changed.headerToTop = changed.fooderToBottom = 3.0;
    changed.printFontName = "黑体";
    changed.fontSize = changed.rowSpacing = 1.0;
    changed.rowSpacingIndex = 8;
    changed.gridWidth = changed.gridHeight = changed.systemSpacing = 2.0;

    PageSettings m = changed;
    // The Margins page resets only margins and the binding position; the header and font checks
    // below show the rest kept.
    ApplyPageDefaults(PageSetupPage::Margins, m);
    EXPECT_DOUBLE_EQ(m.upMargin, 2.5);
    EXPECT_DOUBLE_EQ(m.bottomMargin, 2.5);
    EXPECT_DOUBLE_EQ(m.leftMargin, 1.2) << "the button's value, not the first-start default 3.2";
    EXPECT_DOUBLE_EQ(m.rightMargin, 1.2);
    EXPECT_DOUBLE_EQ(m.bingMargin, 0.0);
    EXPECT_EQ(m.bingTopRadio, 0);
    EXPECT_EQ(m.headerIndex, 2) << "other pages untouched";
    EXPECT_EQ(m.printFontName, "黑体");

    PageSettings h = changed;
    // The header/footer page restores its two checks, the four list indexes and both distances,
    // and leaves margins and font size as changed.
    ApplyPageDefaults(PageSetupPage::HeaderFooter, h);
    EXPECT_EQ(h.headerCheck, 1);
    EXPECT_EQ(h.fooderCheck, 1);
    EXPECT_EQ(h.headerIndex, 1);
    EXPECT_EQ(h.fooderIndex, 4);
    EXPECT_EQ(h.timeIndex, 1);
    EXPECT_EQ(h.numberIndex, 1);
    EXPECT_DOUBLE_EQ(h.headerToTop, 1.5);
    EXPECT_DOUBLE_EQ(h.fooderToBottom, 1.7);
    EXPECT_DOUBLE_EQ(h.upMargin, 5.0);
    EXPECT_DOUBLE_EQ(h.fontSize, 1.0);

    PageSettings t = changed;
    // The text grid page also restores the row spacing index to 1, which is not the fixed-value
    // index, along with its value.
    ApplyPageDefaults(PageSetupPage::TextGrid, t);
    EXPECT_EQ(t.printFontName, "宋体");
    EXPECT_DOUBLE_EQ(t.fontSize, 0.30);
    EXPECT_EQ(t.rowSpacingIndex, 1);
    EXPECT_DOUBLE_EQ(t.rowSpacing, 0.15);
    EXPECT_DOUBLE_EQ(t.gridHeight, 0.50);
    EXPECT_DOUBLE_EQ(t.gridWidth, 1.00);
    EXPECT_DOUBLE_EQ(t.systemSpacing, 0.50);
    EXPECT_DOUBLE_EQ(t.upMargin, 5.0);
    EXPECT_EQ(t.fooderIndex, 0);
}

// HeaderFooterEnabled yields six flags compared as one value. An unchecked header disables its
// distance and content; an unchecked footer also disables the time and number lists.
TEST(PageSetup, HeaderAndFooterEnabling) {
    const struct {
        bool header, footer;
        int content;
        HeaderFooterEnabling e;  // headerToTop, headerContent, footerToBottom, footerContent, time, number
    } cases[] = {
        {true, true, 0, {true, true, true, true, false, true}},
        {true, true, 1, {true, true, true, true, false, true}},
        {true, true, 2, {true, true, true, true, true, false}},
        {true, true, 3, {true, true, true, true, true, false}},  // "时间(右)": no page number
        {true, true, 4, {true, true, true, true, true, true}},
        {true, true, 5, {true, true, true, true, true, true}},
        {false, true, 4, {false, false, true, true, true, true}},
        {true, false, 4, {true, true, false, false, false, false}},
        {false, false, 0, {false, false, false, false, false, false}},
    };
    // Example: header and footer on with content 3 enables time but not the page number.
    for (const auto& c : cases)
        EXPECT_EQ(HeaderFooterEnabled(c.header, c.footer, c.content), c.e)
            << c.header << c.footer << c.content;
    EXPECT_STREQ(FooterContentItems()[3], "时间(右)");
}

// Only the item whose text is "固定值" enables the spacing value, and that item must sit at
// kFixedRowSpacingIndex.
TEST(PageSetup, FixedSpacingValueOnlyWithFixedValue) {
    ASSERT_EQ(RowSpacingItems().size(), 9u);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(RowSpacingValueEnabled(i), std::string(RowSpacingItems()[i]) == "固定值") << i;
    EXPECT_EQ(kFixedRowSpacingIndex, 8);
}

TEST(PageSetup, ListItems) {
    // Joining with a trailing "|" makes each comparison check the item count and order as well as
    // the texts.
    auto texts = [](std::span<const char* const> items) {
        std::string out;
        for (const char* i : items) out += std::string(i) + "|";
        return out;
    };
    EXPECT_EQ(texts(BindingPositionItems()), "顶端|左恻|");
    EXPECT_EQ(texts(HeaderContentItems()), "文件名(左对齐)|文件名(居中对齐)|文件名(右对齐)|");
    EXPECT_EQ(texts(FooterContentItems()),
              "页码(居中)|页码(右)|时间(居中)|时间(右)|页码(居中)+时间(右)|时间(居中)+页码(右)|");
    EXPECT_EQ(texts(TimeContentItems()), "当前时间|文档时间|");
    EXPECT_EQ(texts(NumberContentItems()), "当前页码|总页码-当前页码|");
    EXPECT_EQ(texts(RowSpacingItems()),
              "0.25倍字高|0.50倍字高|0.75倍字高|1.00倍字高|1.25倍字高|1.50倍字高|1.75倍字高|"
              "2.00倍字高|固定值|");
}

// A font name is taken only if it is in the installed list; otherwise, including the empty name,
// the previous name comes back.
TEST(PageSetup, UnknownFontNameGivesThePreviousBack) {
    const std::vector<std::string> fonts{"宋体", "黑体", "楷体"};
    EXPECT_EQ(AcceptFontName(fonts, "黑体", "宋体"), "黑体");
    EXPECT_EQ(AcceptFontName(fonts, "无此字体", "宋体"), "宋体");
    EXPECT_EQ(AcceptFontName(fonts, "", "楷体"), "楷体");
}
