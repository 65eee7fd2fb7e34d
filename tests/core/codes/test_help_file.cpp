#include <gtest/gtest.h>

#include "codes/help_file.h"
#include "codes_fixture.h"
#include "project/family_table.h"

using namespace vexal;

namespace {

TEST(HelpAddress, PartsOfAnAddress) {
    HelpAddress a = ParseHelpAddress("MK:@MSITStore:/opt/v/GB/a/b.chm::/html/x.htm#p2");
    EXPECT_TRUE(a.inHelpFile);
    EXPECT_EQ(a.file, "/opt/v/GB/a/b.chm");
    EXPECT_EQ(a.page, "/html/x.htm");
    EXPECT_EQ(a.fragment, "p2");
    a = ParseHelpAddress("/opt/v/GB\\d\\page.htm");
    EXPECT_FALSE(a.inHelpFile);
    EXPECT_EQ(a.file, "/opt/v/GB/d/page.htm");
    EXPECT_EQ(MakeHelpAddress("/h/V.chm", "html/a.htm"), "mk:@MSITStore:/h/V.chm::/html/a.htm");
    // A file name ending in ":" comes back whole from the address made of it.
    a = ParseHelpAddress(MakeHelpAddress("/h/V:", "/a::b.htm"));
    EXPECT_EQ(a.file, "/h/V:");
    EXPECT_EQ(a.page, "/a::b.htm");
    // A backslash separates as a slash does, so the address written back
    // from the parts names the same file (fuzzing found one that did not).
    a = ParseHelpAddress("mk:@MSITStore:/h/VEXAL.chm::\\html\\a.htm::/b.htm");
    EXPECT_EQ(a.file, "/h/VEXAL.chm");
    EXPECT_EQ(a.page, "/html/a.htm::/b.htm");
    EXPECT_EQ(ParseHelpAddress(MakeHelpAddress(a.file, a.page)).file, a.file);
}

TEST(HelpAddress, LinksResolveAgainstTheirPage) {
    const std::string chm = "mk:@MSITStore:/h/V.chm::/html/a/p.htm";
    const struct {
        std::string base, link, expected;
    } cases[] = {
        {chm, "q.htm", "mk:@MSITStore:/h/V.chm::/html/a/q.htm"},
        {chm, "../img/n.png", "mk:@MSITStore:/h/V.chm::/html/img/n.png"},
        {chm, "./q.htm#s", "mk:@MSITStore:/h/V.chm::/html/a/q.htm#s"},
        {chm, "/top.htm", "mk:@MSITStore:/h/V.chm::/top.htm"},
        // No climbing out of the help file.
        {chm, "../../../../etc/passwd", "mk:@MSITStore:/h/V.chm::/etc/passwd"},
        {chm, "mk:@MSITStore:/o/W.chm::/w.htm", "mk:@MSITStore:/o/W.chm::/w.htm"},
        {"/g/GB/P/index.htm", "sub/b.htm", "/g/GB/P/sub/b.htm"},
        {"/g/GB/P/index.htm", "..\\Q\\c.htm", "/g/GB/Q/c.htm"},
        {"/g/GB/P/index.htm", "#top", "/g/GB/P/index.htm#top"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolveHelpLink(c.base, c.link), c.expected) << c.link;
    EXPECT_TRUE(IsOutsideLink("http://example.org/"));
    EXPECT_TRUE(IsOutsideLink("mailto:a@b.c"));
    EXPECT_FALSE(IsOutsideLink("html/a.htm"));
    EXPECT_FALSE(IsOutsideLink("mk:@MSITStore:/h/V.chm::/a.htm"));
}

TEST(HelpAddress, PagesInAChineseCodePageAreConverted) {
    const std::string gbk = Utf8ToGbk("<meta charset=GB2312><p>给水</p>");
    EXPECT_EQ(HelpPageText(gbk), "<meta charset=GB2312><p>给水</p>");
    // Undeclared, but not UTF-8 either.
    EXPECT_EQ(HelpPageText(Utf8ToGbk("<p>排水</p>")), "<p>排水</p>");
    EXPECT_EQ(HelpPageText("<p>热水</p>"), "<p>热水</p>");
}

// The help file the build compiles from help/.
TEST(BuiltHelpFile, OpensAndHoldsTheStartPageWithItsPicture) {
    std::unique_ptr<HelpFile> help = HelpFile::Open(VEXAL_HELP_CHM);
    ASSERT_TRUE(help) << VEXAL_HELP_CHM;
    EXPECT_EQ(help->DefaultTopic(), "/html/index.htm");
    std::string page, picture;
    ASSERT_TRUE(help->Read("/html/NewFuntion.htm", page));
    EXPECT_NE(page.find("<img src=\"images/network.png\""), std::string::npos);
    ASSERT_TRUE(help->Read("/html/images/network.png", picture));
    EXPECT_EQ(picture.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_FALSE(help->Read("/html/none.htm", page));
    // Every family has its page, as F1 on its form expects.
    for (const FamilyInfo& f : Families()) {
        ASSERT_TRUE(help->Read(std::string("/html/") + f.dir + ".htm", page)) << f.dir;
        EXPECT_NE(page.find("<h3>计算结果</h3>"), std::string::npos) << f.dir;
    }
    // The address reader goes through the same file.
    std::string bytes;
    EXPECT_TRUE(ReadHelpAddress(MakeHelpAddress(VEXAL_HELP_CHM, "/"), bytes));
    EXPECT_NE(bytes.find("帮助主题"), std::string::npos);
}

class NotAHelpFile : public CodesFolder {};

TEST_F(NotAHelpFile, IsNotOpened) {
    Write(Dir() + "x.chm", "ITSF but nothing else");
    EXPECT_FALSE(HelpFile::Open(Dir() + "x.chm"));
    EXPECT_FALSE(HelpFile::Open(Dir() + "missing.chm"));
    std::string bytes;
    EXPECT_FALSE(ReadHelpAddress(MakeHelpAddress(Dir() + "x.chm", "/a.htm"), bytes));
}

}  // namespace
