/*
 * Tests the helpers that build a printed page's header and footer. The header text comes from the
 * project path, and its alignment from a setting index. The footer uses the page-number and date
 * strings and a content setting that chooses which items appear and where. The last test chains
 * FooterPageText and FooterDateText into FooterItems, the way a page footer is built.
 */
#include <gtest/gtest.h>

#include "report/page_texts.h"

using namespace vexal;

TEST(PageTexts, HeaderIsTheFileNameWithoutFolderAndExtension) {
    // Both '/' and '\\' count as folder separators, and CJK characters pass through the
    // upper-casing unchanged.
    const struct {
        const char* path;
        const char* header;
    } cases[] = {
        {"/home/li/工程/办公楼.VXL", "办公楼"},
        {"/home/li/办公楼.vxl", "办公楼"},          // upper-cased first, so ".vxl" goes too
        {"C:\\工程\\办公楼.VXL", "办公楼"},          // a stored Windows path
        {"/home/li/dorm-b.vxl", "DORM-B"},         // ASCII letters are shown upper-case
        {"办公楼.VXL", "办公楼"},
        {"/home/li/a.vxl.bak", "A.VXL.BAK"},       // only the extension is removed
        {"/home/li/noext", "NOEXT"},
        {"", ""},                                   // not saved yet
    };
    // Streaming c.path names the failing path, since one loop checks every case.
    for (const auto& c : cases) EXPECT_EQ(PageHeaderText(c.path), c.header) << c.path;
}

TEST(PageTexts, HeaderAlignment) {
    EXPECT_EQ(PageHeaderAlign(0), HAlign::Left);
    EXPECT_EQ(PageHeaderAlign(1), HAlign::Center);
    EXPECT_EQ(PageHeaderAlign(2), HAlign::Right);
}

TEST(PageTexts, PageNumberForms) {
    // Form 0 prints only the page number, and form 1 prints the second argument, a dash, then the
    // third: (1, 3, 2) gives "3-2".
    EXPECT_EQ(FooterPageText(0, 3, 2), "2");
    EXPECT_EQ(FooterPageText(1, 3, 2), "3-2");
    EXPECT_EQ(FooterPageText(1, 12, 10), "12-10");
}

TEST(PageTexts, DateFormAndChoice) {
    const CalendarDate today{2024, 5, 6};
    const CalendarDate saved{2023, 11, 20};
    // Month and day are zero-padded to two digits, so May 6 becomes "05-06".
    EXPECT_EQ(FooterDateText(today), "2024-05-06");
    EXPECT_EQ(FooterDateText(saved), "2023-11-20");
    // Choice 0 takes today, choice 1 the saved date, and choice 1 falls back to today when there
    // is no saved date.
    EXPECT_EQ(FooterDateText(FooterDate(0, today, saved)), "2024-05-06");
    EXPECT_EQ(FooterDateText(FooterDate(1, today, saved)), "2023-11-20");
    EXPECT_EQ(FooterDateText(FooterDate(1, today, std::nullopt)), "2024-05-06")
        << "a project without a file takes today";
}

TEST(PageTexts, FooterItemsByContent) {
    struct Item {
        const char* text;
        HAlign align;
    };
    const struct {
        int content;
        std::vector<Item> items;
    } cases[] = {
        {0, {{"P", HAlign::Center}}},
        {1, {{"P", HAlign::Right}}},
        {2, {{"D", HAlign::Center}}},
        {3, {{"D", HAlign::Right}}},
        {4, {{"P", HAlign::Center}, {"D", HAlign::Right}}},
        {5, {{"D", HAlign::Center}, {"P", HAlign::Right}}},
        {6, {}},
    };
    for (const auto& c : cases) {
        auto items = FooterItems(c.content, "P", "D");
        // Asserting the size first ends a case before the loop could index past the shorter
        // vector.
        ASSERT_EQ(items.size(), c.items.size()) << c.content;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(items[i].text, c.items[i].text) << c.content;
            EXPECT_EQ(items[i].align, c.items[i].align) << c.content;
        }
    }
}

TEST(PageTexts, ContentFourWithTotalFormOnPageTwoOfThree) {
    // Traced: form 1 on page 2 of 3 gives "3-2", which content 4 centres, with the date on the
    // right.
    auto items = FooterItems(4, FooterPageText(1, 3, 2), FooterDateText({2024, 5, 6}));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "3-2");
    EXPECT_EQ(items[0].align, HAlign::Center);
    EXPECT_EQ(items[1].text, "2024-05-06");
    EXPECT_EQ(items[1].align, HAlign::Right);
}
