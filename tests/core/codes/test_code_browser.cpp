/*
 * Drives CodeBrowser over a scratch GB folder whose code list holds five codes in two groups, all
 * sharing one chapter index, and checks the address each tree item resolves to. A 418 code points
 * into its help file where it lies. A 407 code's chapters are plain pages in its folder. Codes
 * with modes 1 and 0, and a 407 code's own item, point into one temporary file that a packed
 * container is unpacked into. The tests follow which container was last unpacked, what a missing
 * or damaged container gives, and how lists from several folders are merged.
 */
#include <gtest/gtest.h>

#include "codes/code_browser.h"
#include "codes/help_container.h"
#include "codes_fixture.h"

using namespace vexal;
using Kind = CodeTreeNode::Kind;

namespace {

class Browser : public CodesFolder {
protected:
    // Every code gets the same Index.ini, so the labels 一, 一.1, 一.2 and 空 exist under each. Only
    // PackA, PackB and Pages get a container, so Gone has an index but nothing to unpack.
    void SetUp() override {
        CodesFolder::SetUp();
        gb_ = Dir() + "GB/";
        WriteGbk(gb_ + "VXGB.ini",
                 "[Criterion]\nType=甲\nName=直接\nFolder=Chm\nFileName=Chm.chm\nURL=html/index.htm\nHtmlMode=418\n"
                 "[Criterion]\nType=甲\nName=网页\nFolder=Pages\nFileName=Pages.vxh\nURL=first.htm\nHtmlMode=407\n"
                 "[Criterion]\nType=乙\nName=压缩一\nFolder=PackA\nFileName=A.vxh\nURL=html/a.htm\nHtmlMode=1\n"
                 "[Criterion]\nType=乙\nName=压缩二\nFolder=PackB\nFileName=B.vxh\nURL=\nHtmlMode=0\n"
                 "[Criterion]\nType=乙\nName=不见了\nFolder=Gone\nFileName=Gone.vxh\nURL=x.htm\nHtmlMode=0\n");
        // The chapter URL uses backslashes and the section 空 has an empty URL;
        // AddressesOfTheThreeModes checks both.
        const std::string index =
            "[Chapter]\nName=一\nURL=html\\1.htm\n[Section]Name=一.1;URL=html/1-1.htm\n"
            "[Section]Name=一.2;URL=html/1-2.htm\n[Section]Name=空;URL=\n";
        for (const char* f : {"Chm", "Pages", "PackA", "PackB", "Gone"}) WriteGbk(gb_ + f + "/Index.ini", index);
        // The two contents differ in length and in their last byte, so Read(temp_) shows which
        // container was unpacked last.
        helpA_ = "ITSF help file A" + std::string(200, '\0') + "A";
        helpB_ = "ITSF help file B" + std::string(100, '\0') + "B";
        Pack(helpA_, gb_ + "PackA/A.vxh");
        Pack(helpB_, gb_ + "PackB/B.vxh");
        Pack(helpB_, gb_ + "Pages/Pages.vxh");
        // temp_ is the one file every packed container is unpacked into; its cache folder is made
        // beforehand.
        temp_ = Dir() + "cache/Temp-1.chm";
        std::filesystem::create_directories(Dir() + "cache");
    }
    // Each call overwrites the shared help.chm before packing it to target.
    void Pack(const std::string& help, const std::string& target) {
        Write(Dir() + "help.chm", help);
        std::string error;
        ASSERT_TRUE(PackContainer(Dir() + "help.chm", target, error)) << error;
    }
    // The node labelled `label` of the code named `code` (the code's own
    // item when the two are the same).
    static int Node(const CodeBrowser& b, const std::string& code, const std::string& label) {
        // A linear scan that skips nodes with code -1 (the root and groups); -1 is also the "not
        // found" result, which EXPECT_GE in AddressOf reports.
        const auto& t = b.Tree();
        for (size_t i = 0; i < t.size(); ++i)
            if (t[i].code >= 0 && b.Codes()[static_cast<size_t>(t[i].code)].name == code &&
                t[i].label == label)
                return static_cast<int>(i);
        return -1;
    }
    std::string AddressOf(CodeBrowser& b, const std::string& code, const std::string& label,
                          std::string* error = nullptr) {
        const int node = Node(b, code, label);
        EXPECT_GE(node, 0) << code << " / " << label;
        std::string e;
        // The browser's message reaches the caller only when asked for, so tests that ignore it
        // pass nullptr.
        const std::string a = b.AddressOf(node, e);
        if (error) *error = e;
        return a;
    }

    std::string gb_, temp_, helpA_, helpB_;
};

TEST_F(Browser, AddressesOfTheThreeModes) {
    CodeBrowser b(temp_);
    std::string error;
    ASSERT_TRUE(b.Load({gb_}, error));
    // A 418 code: the address names the help file in its own folder, and nothing is unpacked.
    EXPECT_EQ(AddressOf(b, "直接", "直接"), "mk:@MSITStore:" + gb_ + "Chm/Chm.chm::/html/index.htm");
    // Backslashes of a stored address become "/".
    EXPECT_EQ(AddressOf(b, "直接", "一"), "mk:@MSITStore:" + gb_ + "Chm/Chm.chm::/html/1.htm");
    // A 407 code's section is a plain path in the code's folder, not a help file address.
    EXPECT_EQ(AddressOf(b, "网页", "一.2"), gb_ + "Pages/html/1-2.htm");
    // A section of a packed code points into temp_, which is unpacked first.
    EXPECT_EQ(AddressOf(b, "压缩一", "一.1"), "mk:@MSITStore:" + temp_ + "::/html/1-1.htm");
    // An item without a page shows nothing: groups, the root, empty URLs.
    EXPECT_EQ(AddressOf(b, "压缩二", "压缩二"), "");
    EXPECT_EQ(AddressOf(b, "直接", "空"), "");
    // Node 0 is the root and node 1 the first group; 999 is out of range. None of them sets an
    // error.
    EXPECT_EQ(b.AddressOf(0, error), "");
    EXPECT_EQ(b.AddressOf(1, error), "");
    EXPECT_EQ(b.AddressOf(999, error), "");
    EXPECT_TRUE(error.empty());
}

// Unpacking is skipped while the chosen container is LastUnpacked. Deleting temp_ shows that no
// second write happens. Choosing B and then A again writes each one anew.
TEST_F(Browser, AContainerIsUnpackedOnceUntilAnotherIsChosen) {
    CodeBrowser b(temp_);
    std::string error;
    ASSERT_TRUE(b.Load({gb_}, error));
    AddressOf(b, "压缩一", "一.1");
    EXPECT_EQ(Read(temp_), helpA_);
    // A second section of the same container does not unpack it again.
    std::filesystem::remove(temp_);
    EXPECT_EQ(AddressOf(b, "压缩一", "一.2"), "mk:@MSITStore:" + temp_ + "::/html/1-2.htm");
    EXPECT_FALSE(Exists(temp_));
    // A section of another container replaces the temporary file.
    EXPECT_EQ(AddressOf(b, "压缩二", "一"), "mk:@MSITStore:" + temp_ + "::/html/1.htm");
    EXPECT_EQ(Read(temp_), helpB_);
    EXPECT_EQ(b.LastUnpacked(), gb_ + "PackB/B.vxh");
    AddressOf(b, "压缩一", "一");
    EXPECT_EQ(Read(temp_), helpA_);
}

// Unlike its sections, the 407 code's own item unpacks Pages.vxh (packed from helpB_) and points
// at first.htm inside temp_.
TEST_F(Browser, APlainPageCodeItselfUnpacksItsFile) {
    CodeBrowser b(temp_);
    std::string error;
    ASSERT_TRUE(b.Load({gb_}, error));
    EXPECT_EQ(AddressOf(b, "网页", "网页"), "mk:@MSITStore:" + temp_ + "::/first.htm");
    EXPECT_EQ(Read(temp_), helpB_);
}

// Chapters of a missing container return empty silently. Only the code's own item tries to unpack,
// reports the open message, and leaves no temp file.
TEST_F(Browser, AMissingContainer) {
    CodeBrowser b(temp_);
    std::string error;
    ASSERT_TRUE(b.Load({gb_}, error));
    // A chapter or section of it shows nothing, silently.
    EXPECT_EQ(AddressOf(b, "不见了", "一", &error), "");
    EXPECT_EQ(error, "");
    // The code itself tries to unpack it.
    EXPECT_EQ(AddressOf(b, "不见了", "不见了", &error), "");
    EXPECT_EQ(error, "Open file error!");
    EXPECT_FALSE(Exists(temp_));
}

TEST_F(Browser, AFailedUnpackingShowsNothingAndKeepsThePreviousFile) {
    CodeBrowser b(temp_);
    std::string error;
    ASSERT_TRUE(b.Load({gb_}, error));
    AddressOf(b, "压缩一", "一.1");
    // Forty 'x' bytes carry no marker, so unpacking B fails. temp_ and LastUnpacked still hold A,
    // so once B is packed again the request retries.
    Write(gb_ + "PackB/B.vxh", std::string(40, 'x'));  // no marker
    EXPECT_EQ(AddressOf(b, "压缩二", "一", &error), "");
    EXPECT_EQ(error, "Not c.brookvane.com chmfile!");
    EXPECT_EQ(Read(temp_), helpA_);
    EXPECT_EQ(b.LastUnpacked(), gb_ + "PackA/A.vxh");
    // Mended, the container is tried again.
    Pack(helpB_, gb_ + "PackB/B.vxh");
    EXPECT_NE(AddressOf(b, "压缩二", "一", &error), "");
    EXPECT_EQ(Read(temp_), helpB_);
}

// A missing list is skipped as long as another loads. The five codes of gb_ come before the
// user's, giving six with the user's last. Only when every folder lacks VXGB.ini does Load fail
// with the open message and leave Codes empty.
TEST_F(Browser, TheUsersCodesFollowTheProgramsAndAMissingListOnlyCountsWhenAllAre) {
    const std::string user = Dir() + "user/GB/";
    WriteGbk(user + "VXGB.ini", "[Criterion]\nType=自己的\nName=我的规范\nFolder=Mine\nFileName=M.chm\nURL=m.htm\nHtmlMode=418\n");
    CodeBrowser b(temp_);
    std::string error;
    ASSERT_TRUE(b.Load({Dir() + "nowhere/GB/", user}, error));
    ASSERT_EQ(b.Codes().size(), 1u);
    EXPECT_EQ(AddressOf(b, "我的规范", "我的规范"), "mk:@MSITStore:" + user + "Mine/M.chm::/m.htm");
    ASSERT_TRUE(b.Load({gb_, user}, error));
    EXPECT_EQ(b.Codes().size(), 6u);
    EXPECT_EQ(b.Codes().back().name, "我的规范");

    CodeBrowser none(temp_);
    EXPECT_FALSE(none.Load({Dir() + "nowhere/GB/", Dir() + "nor/GB/"}, error));
    EXPECT_EQ(error, "Open VXGB.ini error");
    EXPECT_TRUE(none.Codes().empty());
}

}  // namespace
