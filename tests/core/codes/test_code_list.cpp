/*
 * Tests the code list readers. ParseCodeList turns the [Criterion] blocks of VXGB.ini into
 * CodeEntry values, and ParseCodeIndex turns an Index.ini into chapters with their sections.
 * BuildCodeTree lays the entries out as a flat vector whose nodes name their parent by index.
 * LoadCodeList reads both GBK files from a folder and pairs each code with the index in its
 * Folder. The cases cover keys before any block, mixed-case keys, values holding "=", orphan
 * sections, and codes without an index.
 */
#include <gtest/gtest.h>

#include "codes/code_list.h"
#include "codes_fixture.h"

using namespace vexal;
using Kind = CodeTreeNode::Kind;

namespace {

// The leading Name line belongs to no block and is dropped. The second block has no URL, so its
// page stays empty.
TEST(CodeList, ReadsEveryKeyOfEachCriterion) {
    const auto codes = ParseCodeList(
        "Name=before any entry\r\n"
        "[Criterion]\r\n"
        "Type=建筑给水排水\r\n"
        "Name=给水笔记\r\n"
        "Folder=GS\r\n"
        "FileName=GS.chm\r\n"
        "URL=html/index.htm\r\n"
        "HtmlMode=418\r\n"
        "[criterion]\r\n"
        "type=消防\r\n"
        "NAME=喷淋=笔记\r\n"
        "htmlmode=7abc\r\n");
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].group, "建筑给水排水");
    EXPECT_EQ(codes[0].name, "给水笔记");
    EXPECT_EQ(codes[0].folder, "GS");
    EXPECT_EQ(codes[0].file, "GS.chm");
    EXPECT_EQ(codes[0].page, "html/index.htm");
    // HtmlMode=418 reads as kHtmlModeChm.
    EXPECT_EQ(codes[0].mode, kHtmlModeChm);
    // Keys in any case; the value is everything after the first "=".
    EXPECT_EQ(codes[1].group, "消防");
    EXPECT_EQ(codes[1].name, "喷淋=笔记");
    // "7abc" reads as 7: only the leading digits count.
    EXPECT_EQ(codes[1].mode, 7);
    EXPECT_EQ(codes[1].page, "");
}

// Lines before the first [Chapter] are dropped. A section sits on one line as
// [Section]Name=…;URL=…, may be indented or lower-case, and keeps its # fragment.
TEST(CodeList, ChaptersAndSectionsOfAnIndex) {
    const auto chapters = ParseCodeIndex(
        "Name=no chapter yet\n"
        "[Section]Name=orphan;URL=o.htm\n"
        "[Chapter]\n"
        "Name=1 总则\n"
        "URL=html/1.htm\n"
        "[Chapter]\n"
        "name=2 设计\n"
        "[Section]Name=2.1 流量;URL=html/2-1.htm\n"
        "  [section]Name=2.2 管径;url=html/2-2.htm#a\n");
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters[0].name, "1 总则");
    EXPECT_EQ(chapters[0].page, "html/1.htm");
    EXPECT_TRUE(chapters[0].sections.empty());
    EXPECT_EQ(chapters[1].name, "2 设计");
    // A chapter without a URL line has an empty page.
    EXPECT_EQ(chapters[1].page, "");
    ASSERT_EQ(chapters[1].sections.size(), 2u);
    EXPECT_EQ(chapters[1].sections[0].name, "2.1 流量");
    EXPECT_EQ(chapters[1].sections[0].page, "html/2-1.htm");
    EXPECT_EQ(chapters[1].sections[1].name, "2.2 管径");
    EXPECT_EQ(chapters[1].sections[1].page, "html/2-2.htm#a");
}

// Groups appear in the order of their first code. Each group lists its codes in list order, so C
// follows A under 给排水 even though B comes between them in the list.
TEST(CodeList, CodesOfOneGroupShareItsItem) {
    std::vector<CodeEntry> codes(4);
    codes[0] = {"给排水", "A", "a", "a.chm", "a.htm", 418, "", {}};
    codes[1] = {"消防", "B", "b", "b.chm", "", 418, "", {}};
    codes[2] = {"给排水", "C", "c", "c.chm", "", 418, "", {{"第一章", "c1.htm", {{"1.1", "s.htm"}}}}};
    codes[3] = {"gb", "D", "d", "", "", 407, "", {}};
    const auto tree = BuildCodeTree(codes);
    struct Expected {
        Kind kind;
        const char* label;
        int icon, selected, parent, code;
    };
    // The root is node 0 with parent -1. The root and groups carry code -1. Code nodes use icons 2
    // and 3. A chapter or section carries the index of its code, so section 5 has parent chapter
    // 4, whose parent is code node 3, and both carry code 2.
    const Expected expected[] = {
        {Kind::Root, "国家规范", 0, 0, -1, -1},
        {Kind::Group, "给排水", 1, 1, 0, -1},
        {Kind::Code, "A", 2, 3, 1, 0},
        {Kind::Code, "C", 2, 3, 1, 2},
        {Kind::Chapter, "第一章", 0, 0, 3, 2},
        {Kind::Section, "1.1", 0, 0, 4, 2},
        {Kind::Group, "消防", 1, 1, 0, -1},
        {Kind::Code, "B", 2, 3, 6, 1},
        {Kind::Group, "gb", 1, 1, 0, -1},
        {Kind::Code, "D", 2, 3, 8, 3},
    };
    ASSERT_EQ(tree.size(), std::size(expected));
    for (size_t i = 0; i < tree.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tree[i].kind, expected[i].kind);
        EXPECT_EQ(tree[i].label, expected[i].label);
        EXPECT_EQ(tree[i].icon, expected[i].icon);
        EXPECT_EQ(tree[i].selectedIcon, expected[i].selected);
        EXPECT_EQ(tree[i].parent, expected[i].parent);
        EXPECT_EQ(tree[i].code, expected[i].code);
    }
    // Each node keeps the page of the entry or chapter it came from.
    EXPECT_EQ(tree[2].page, "a.htm");
    EXPECT_EQ(tree[4].page, "c1.htm");
    EXPECT_EQ(tree[5].page, "s.htm");
}

// Group items are made for each exact spelling, yet a code is listed under every group whose name
// matches its own in any case. "GB" and "gb" therefore each list A and B: 1 root + 2 groups + 4
// codes = 7 nodes.
TEST(CodeList, GroupsAreDistinctExactlyButCodesMatchThemInAnyCase) {
    std::vector<CodeEntry> codes(2);
    codes[0] = {"GB", "A", "", "", "", 0, "", {}};
    codes[1] = {"gb", "B", "", "", "", 0, "", {}};
    const auto tree = BuildCodeTree(codes);
    // Two group items, each listing both codes.
    ASSERT_EQ(tree.size(), 7u);
    EXPECT_EQ(tree[1].label, "GB");
    EXPECT_EQ(tree[2].label, "A");
    EXPECT_EQ(tree[3].label, "B");
    EXPECT_EQ(tree[4].label, "gb");
    EXPECT_EQ(tree[5].label, "A");
    EXPECT_EQ(tree[6].label, "B");
}

class CodeListFiles : public CodesFolder {};

// Folder names a subfolder of the list's folder, where Index.ini is looked for.
TEST_F(CodeListFiles, ReadsGbkListsAndIndexesFromTheFolder) {
    WriteGbk(Dir() + "VXGB.ini",
             "[Criterion]\nType=给排水\nName=有目录\nFolder=One\nHtmlMode=418\n"
             "[Criterion]\nType=给排水\nName=无目录\nFolder=Two\nHtmlMode=407\n");
    WriteGbk(Dir() + "One/Index.ini", "[Chapter]\nName=第一章 总则\nURL=1.htm\n");
    std::vector<CodeEntry> codes;
    std::string error;
    ASSERT_TRUE(LoadCodeList(Dir(), codes, error));
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0].name, "有目录");
    // gbFolder holds the folder the entry was loaded from, with its trailing slash.
    EXPECT_EQ(codes[0].gbFolder, Dir());
    ASSERT_EQ(codes[0].chapters.size(), 1u);
    EXPECT_EQ(codes[0].chapters[0].name, "第一章 总则");
    // A code without an Index.ini is listed, without chapters.
    EXPECT_EQ(codes[1].name, "无目录");
    EXPECT_TRUE(codes[1].chapters.empty());
    EXPECT_TRUE(error.empty());
}

// A missing VXGB.ini fails with its fixed message and leaves codes empty.
TEST_F(CodeListFiles, AMissingListGivesItsMessageAndNoCodes) {
    std::vector<CodeEntry> codes;
    std::string error;
    EXPECT_FALSE(LoadCodeList(Dir() + "GB/", codes, error));
    EXPECT_EQ(error, "Open VXGB.ini error");
    EXPECT_TRUE(codes.empty());
}

}  // namespace
