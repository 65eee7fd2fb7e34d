// What the code lists and page links may name is outside input: a folder, a
// device or a named pipe where a file is expected, names that climb out of
// the "GB" folder. Each gives a message or nothing, never an exception, and
// nothing outside the folder a reader was given is read.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "codes/code_browser.h"
#include "codes/help_container.h"
#include "codes/help_file.h"
#include "codes_fixture.h"
#include "files/whole_file.h"

using namespace vexal;

namespace {

class HostilePaths : public CodesFolder {
protected:
    void SetUp() override {
        CodesFolder::SetUp();
        gb_ = Dir() + "app/GB/";
        std::filesystem::create_directories(gb_ + "Empty");
        temp_ = Dir() + "cache/Temp.chm";
        // A valid container and index outside the "GB" folder: reading them
        // would succeed, so only the path check can keep them out.
        Write(Dir() + "help.chm", "ITSF outside help" + std::string(100, '\0') + "X");
        std::string error;
        ASSERT_TRUE(PackContainer(Dir() + "help.chm", Dir() + "secret.vxh", error)) << error;
        WriteGbk(Dir() + "Index.ini", "[Chapter]\nName=外面\nURL=secret.htm\n");
        Write(Dir() + "secret.htm", "<p>outside</p>");
        Write(Dir() + "app/secret.htm", "<p>beside GB</p>");
    }
    // Loads a list of one code and returns the address of its own item (or
    // of its first chapter) with the message given.
    std::string Address(const std::string& criterion, bool chapter, std::string& error) {
        WriteGbk(gb_ + "VXGB.ini", "[Criterion]\nType=甲\nName=码\n" + criterion);
        CodeBrowser b(temp_);
        std::string loadError;
        EXPECT_TRUE(b.Load({gb_}, loadError));
        chapters_ = b.Codes().empty() ? 0 : b.Codes()[0].chapters.size();
        int node = -1;
        for (size_t i = 0; i < b.Tree().size(); ++i)
            if (b.Tree()[i].kind == (chapter ? CodeTreeNode::Kind::Chapter : CodeTreeNode::Kind::Code)) {
                node = static_cast<int>(i);
                break;
            }
        error.clear();
        if (node < 0) return "no node";
        return b.AddressOf(node, error);
    }
    std::string gb_, temp_;
    size_t chapters_ = 0;
};

TEST_F(HostilePaths, AFolderWhereAFileIsExpectedGivesTheOpenMessage) {
    std::string error;
    // No folder and no file: the container path would be the "GB" folder.
    EXPECT_EQ(Address("URL=a\n", false, error), "");
    EXPECT_EQ(error, kOpenContainerError);
    // A file name that is a folder.
    EXPECT_EQ(Address("Folder=.\nFileName=Empty\nURL=a\nHtmlMode=0\n", false, error), "");
    EXPECT_EQ(error, kOpenContainerError);
    EXPECT_FALSE(Exists(temp_));
    // Index.ini a folder: the code simply has no chapters.
    std::filesystem::create_directories(gb_ + "Dir/Index.ini");
    EXPECT_EQ(Address("Folder=Dir\nFileName=x\nURL=a\nHtmlMode=418\n", false, error),
              "mk:@MSITStore:" + gb_ + "Dir/x::/a");
    EXPECT_EQ(chapters_, 0u);
    // The list itself a folder.
    std::filesystem::remove(gb_ + "VXGB.ini");
    std::filesystem::create_directories(gb_ + "VXGB.ini");
    CodeBrowser b(temp_);
    EXPECT_FALSE(b.Load({gb_}, error));
    EXPECT_EQ(error, kOpenCodeListError);
}

TEST_F(HostilePaths, NamesThatClimbOutOfTheGbFolderReadNothing) {
    const struct {
        const char* criterion;
        bool chapter;
        const char* error;
    } cases[] = {
        // A packed container beside the "GB" folder, by folder or by file name.
        {"Folder=..\\..\nFileName=secret.vxh\nURL=a.htm\nHtmlMode=0\n", false, kOpenContainerError},
        {"Folder=Empty\nFileName=..\\..\\..\\secret.vxh\nURL=a.htm\nHtmlMode=0\n", false, kOpenContainerError},
        {"Folder=/\nFileName=" "etc/passwd\nURL=a.htm\nHtmlMode=0\n", false, kOpenContainerError},
        // A help file opened directly.
        {"Folder=../..\nFileName=help.chm\nURL=a.htm\nHtmlMode=418\n", false, ""},
        // A plain page of a chapter, through the index the folder names.
        {"Folder=../..\nFileName=x\nURL=a.htm\nHtmlMode=407\n", true, ""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(Address(c.criterion, c.chapter, error), c.chapter ? "no node" : "") << c.criterion;
        EXPECT_EQ(error, c.error) << c.criterion;
        // The index beside the "GB" folder was not read either.
        EXPECT_EQ(chapters_, 0u) << c.criterion;
    }
    EXPECT_FALSE(Exists(temp_));
    // A chapter page of a plain-page code that climbs out.
    WriteGbk(gb_ + "P/Index.ini", "[Chapter]\nName=一\nURL=..\\..\\secret.htm\n");
    std::string error;
    EXPECT_EQ(Address("Folder=P\nFileName=\nURL=\nHtmlMode=407\n", true, error), "");
    EXPECT_EQ(error, "");
}

TEST_F(HostilePaths, OnlyRegularFilesAreRead) {
    std::string bytes = "left over";
    EXPECT_FALSE(ReadWholeFile(gb_, bytes));  // a folder
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(ReadWholeFile("/dev/zero", bytes));  // a device that never ends
    EXPECT_FALSE(ReadWholeFile(Dir() + "missing", bytes));
    const std::string fifo = Dir() + "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadWholeFile(fifo, bytes));  // refused, not waited on
    EXPECT_FALSE(HelpFile::Open(fifo));
    EXPECT_FALSE(HelpFile::Open(gb_));
    EXPECT_TRUE(ReadWholeFile(Dir() + "secret.htm", bytes));
    EXPECT_EQ(bytes, "<p>outside</p>");
    EXPECT_FALSE(ReadWholeFile(Dir() + "secret.htm", bytes, 5));  // beyond the limit
    // The help container's readers give their message for a folder.
    std::string error;
    EXPECT_FALSE(UnpackContainer(gb_, temp_, error));
    EXPECT_EQ(error, kOpenContainerError);
    EXPECT_FALSE(PackContainer(fifo, Dir() + "out.vxh", error));
    EXPECT_EQ(error, kOpenContainerError);
    EXPECT_FALSE(ReadHelpAddress(gb_, bytes));
    EXPECT_FALSE(ReadHelpAddress("mk:@MSITStore:" + gb_ + "::/a.htm", bytes));
}

TEST_F(HostilePaths, PageLinksReadOnlyInsideTheFolderTheViewWasGiven) {
    const std::string page = gb_ + "P/index.htm";
    Write(page, "<p>index</p>");
    Write(gb_ + "Q/other.htm", "<p>other code</p>");
    const std::string root = HelpReadRoot(page);
    EXPECT_EQ(root, gb_);
    const struct {
        const char* link;
        bool read;
    } cases[] = {
        {"../Q/other.htm", true},           // another code's page
        {"..\\..\\secret.htm", false},      // beside the "GB" folder
        {"../../../secret.htm", false},
        {"/etc/passwd", false},
        {"file:///etc/passwd", false},
        {"mk:@MSITStore:/etc/passwd::/x", false},
        {"../../../../../../../../../../etc/passwd", false},
    };
    for (const auto& c : cases) {
        std::string bytes;
        EXPECT_EQ(ReadHelpAddress(ResolveHelpLink(page, c.link), bytes, {root}), c.read) << c.link;
    }
    // A help file outside any "GB" folder keeps its links to its own folder.
    EXPECT_EQ(HelpReadRoot("mk:@MSITStore:/usr/share/vexal/VEXAL.chm::/html/a.htm"), "/usr/share/vexal/");
    EXPECT_EQ(HelpReadRoot("page.htm"), "./");
}

TEST(PathsInsideAFolder, JoiningAndPlacing) {
    EXPECT_EQ(PathInsideFolder("/g/", "a\\b.chm"), "/g/a/b.chm");
    EXPECT_EQ(PathInsideFolder("/g/", "./a//b.chm"), "/g/a/b.chm");
    for (const char* bad : {"", "/", "/etc/passwd", "..", "a/../../b", "a/..", "\\x", "."})
        EXPECT_EQ(PathInsideFolder("/g/", bad), "") << bad;
    const struct {
        const char* path;
        const char* folder;
        bool inside;
    } cases[] = {
        {"/g/a/b", "/g/", true},      {"/g/a/../b", "/g/", true},  {"/g/../h/b", "/g/", false},
        {"/g", "/g/", false},         {"/g/", "/g/", false},       {"/gh/a", "/g/", false},
        {"/a", "/", true},            {"a/b", "./", true},         {"../a", "./", false},
        {"a/../../b", "./", false},   {"/g/./a", "/g/./", true},   {"", "/g/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsInsideFolder(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
}

}  // namespace
