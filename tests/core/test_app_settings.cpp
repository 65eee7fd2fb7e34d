/*
 * Checks the interface and page settings tables and how stored or typed values are taken from
 * them. Interface keys carry a pointer to the InterfaceSettings field they fill and a default, and
 * TakeStoredInterfaceValue decides what a value read back from storage becomes. Dialog fields run
 * typed text through CheckInterfaceField, which returns whether it was accepted, the value, a
 * range message and the text to show. Keys and fields are found by their key string or label, so
 * renaming either in the tables breaks these lookups.
 */
#include <gtest/gtest.h>

#include "app/app_settings.h"
#include "app/left_pane.h"

using namespace vexal;

TEST(AppSettings, DefaultsOfTheInterfaceKeys) {
    InterfaceSettings s;
    // k.member is a pointer to a member, so this compares each table default with the initializer
    // of the field that key fills.
    for (const auto& k : InterfaceKeys()) EXPECT_EQ(s.*k.member, k.def) << k.key;
    EXPECT_EQ(InterfaceKeys().size(), 7u);
    EXPECT_EQ(s.rowNumber, 200);
    EXPECT_EQ(s.leftSpace, 150);
    EXPECT_EQ(s.upSpace, 105);
}

TEST(AppSettings, StoredRowNumberIsKeptWithin10And2000) {
    const InterfaceKey* rows = nullptr;
    for (const auto& k : InterfaceKeys())
        if (std::string(k.key) == "IS_RowNumber") rows = &k;
    ASSERT_NE(rows, nullptr);
    // The row count is clamped rather than reset: 5000 and 2001 read as 2000, while 5 and -3 read
    // as 10.
    const struct { int stored, taken; } cases[] = {
        {5000, 2000}, {2001, 2000}, {2000, 2000}, {11, 11}, {10, 10}, {5, 10}, {-3, 10}, {300, 300}};
    for (auto c : cases) EXPECT_EQ(TakeStoredInterfaceValue(*rows, c.stored), c.taken) << c.stored;
}

TEST(AppSettings, DamagedSizesTakeTheDefault) {
    for (const auto& k : InterfaceKeys()) {
        // The row count is skipped because it is clamped, as the previous test shows, instead of
        // falling back to its default.
        if (std::string(k.key) == "IS_RowNumber") continue;
        EXPECT_EQ(TakeStoredInterfaceValue(k, 0), k.def) << k.key;
        EXPECT_EQ(TakeStoredInterfaceValue(k, -20), k.def) << k.key;
        // A positive stored value is kept even past the dialog range: 400 exceeds the left space
        // limit of 300 checked below.
        EXPECT_EQ(TakeStoredInterfaceValue(k, 400), 400) << k.key;  // e.g. a wide left pane
    }
}

TEST(AppSettings, DialogFieldsCheckTheirRanges) {
    auto fields = InterfaceDialogFields();
    ASSERT_EQ(fields.size(), 7u);
    // On a missing label this records a failure and hands back fields[0], so the loop can go on
    // and report every case.
    auto find = [&](const char* label) -> const InterfaceField& {
        for (const auto& f : fields)
            if (std::string(f.label) == label) return f;
        ADD_FAILURE() << label;
        return fields[0];
    };
    // A refused text leaves the field's number and shows it again. For left and top space that
    // number is 155 and 98, not the InterfaceSettings defaults of 150 and 105. " 12px" is accepted
    // as 12 and keeps the typed text.
    const struct {
        const char* label;
        const char* text;
        bool accepted;
        int value;
        const char* message;
        const char* shown;
    } cases[] = {
        {"网格行数:", "5", false, 200, "网格行数: 10 - 1000", "200"},
        {"网格行数:", "1000", true, 1000, "", "1000"},
        {"网格行数:", "1001", false, 200, "网格行数: 10 - 1000", "200"},
        {"标题高度:", "200", false, 28, "标题高度: 8 - 100", "28"},
        {"左部空间:", "29", false, 155, "左部空间: 30 - 300", "155"},
        {"左部空间:", "30", true, 30, "", "30"},
        {"上部空间:", "251", false, 98, "上部空间: 30 - 250", "98"},
        {"网格宽度:", "abc", false, 60, "网格宽度: 16 - 100", "60"},
        {"网格高度:", " 12px", true, 12, "", " 12px"},
        {"行数宽度:", "101", false, 40, "行数宽度: 16 - 100", "40"},
    };
    for (const auto& c : cases) {
        InterfaceFieldCheck r = CheckInterfaceField(find(c.label), c.text);
        EXPECT_EQ(r.accepted, c.accepted) << c.label << c.text;
        EXPECT_EQ(r.value, c.value) << c.label << c.text;
        EXPECT_EQ(r.message, c.message) << c.label << c.text;
        EXPECT_EQ(r.text, c.shown) << c.label << c.text;
    }
}

TEST(AppSettings, PageDefaults) {
    auto keys = PageKeys();
    ASSERT_EQ(keys.size(), 23u);
    EXPECT_STREQ(keys[0].key, "PM_UpMargin");
    EXPECT_STREQ(keys[0].textDefault, "2.5 厘米");
    for (const auto& k : keys) {
        if (std::string(k.key) == "HF_FooderIndex") {
            EXPECT_EQ(k.intDefault, 4);
        }
        if (std::string(k.key) == "TG_PrintFontName") {
            EXPECT_STREQ(k.textDefault, "宋体");
        }
    }
    // Drawings and profiles in the report are off unless asked for: the printed layout stays as it was.
    ASSERT_GE(keys.size(), 2u);
    // The two drawing switches sit last in the table and default to 0.
    EXPECT_STREQ(keys[keys.size() - 2].key, "TG_DrawNetwork");
    EXPECT_EQ(keys[keys.size() - 2].intDefault, 0);
    EXPECT_STREQ(keys.back().key, "TG_DrawProfile");
    EXPECT_EQ(keys.back().intDefault, 0);
}

TEST(AppSettings, OpeningLeftSpaceFitsTheWidestNameUpToAQuarterScreen) {
    // The cases fit the larger of the default and the widest name, with the name capped at a
    // quarter of the screen: min(700, 400 / 4) = 100 gives way to 150.
    const struct { int widest, screen, def, want; } cases[] = {
        {90, 1920, 150, 150},    // short names keep the default
        {236, 1920, 150, 236},   // "办公楼给水(GBJ15-88)" in its folder
        {700, 1920, 150, 480},   // 1920 / 4
        {700, 400, 150, 150},    // a small screen never goes below the default
    };
    for (auto c : cases) EXPECT_EQ(OpeningLeftSpace(c.widest, c.screen, c.def), c.want) << c.widest;
}
