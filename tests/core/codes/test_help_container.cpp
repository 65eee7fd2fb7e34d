/*
 * Builds packed help containers byte by byte and checks UnpackContainer and PackContainer against
 * them. A container is a 16-byte head, a 16-byte marker, a 4-byte little-endian record count,
 * 20-byte records and then the stored bytes. Unpacking writes the head followed by each record's
 * stored bytes or zero run. The tests cover that layout, a pack and unpack round trip, and the
 * refusal of wrong markers and of lengths that do not fit, each of which leaves the output
 * untouched. They also cover the open and write messages.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "codes/help_container.h"
#include "codes_fixture.h"

using namespace vexal;

namespace {

// Little-endian: U32(0x01020304) gives the bytes 04 03 02 01.
std::string U32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// A chunk record: only the kind (+4) and the byte count (+12) are read.
std::string Record(uint32_t kind, uint32_t count) {
    // The filler words around kind and count show that no other offset is read.
    return U32(0xAAAAAAAA) + U32(kind) + U32(0xBBBBBBBB) + U32(count) + U32(0xCCCCCCCC);
}

const std::string kHead = "ITSF-head-16byte";
// "c.brookvane.com" reversed, and its zero byte.
const std::string kMarker = std::string("moc.enavkoorb.c") + '\0';

// 16 + 16 + 4 bytes, then 20 per record, then the stored bytes. The count is passed separately, so
// it may disagree with the records appended, as the length cases need.
std::string Container(const std::string& records, uint32_t count, const std::string& stored) {
    return kHead + kMarker + U32(count) + records + stored;
}

class Container_ : public CodesFolder {
protected:
    std::string Unpack(const std::string& bytes, bool* ok, std::string* error = nullptr,
                       bool* wrongMarker = nullptr) {
        Write(Dir() + "in.vxh", bytes);
        std::string e;
        *ok = UnpackContainer(Dir() + "in.vxh", Dir() + "out/Temp.chm", e, wrongMarker);
        if (error) *error = e;
        return Exists(Dir() + "out/Temp.chm") ? Read(Dir() + "out/Temp.chm") : std::string("<none>");
    }
    void SetUp() override {
        CodesFolder::SetUp();
        std::filesystem::create_directories(Dir() + "out");
    }
};

TEST_F(Container_, StoredChunksAndZeroRunsFollowTheirRecords) {
    // Stored "abc", five zero bytes, stored "de"; the kind of a zero run is
    // anything but 1.
    const std::string c = Container(Record(1, 3) + Record(0, 5) + Record(7, 0) + Record(1, 2), 4, "abcde");
    bool ok = false;
    const std::string out = Unpack(c, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(out, kHead + "abc" + std::string(5, '\0') + "de");
}

TEST_F(Container_, PackingAndUnpackingGiveTheFileBack) {
    // The trailing run checks that a file ending in zeros comes back at full length.
    std::string help = "ITSF" + std::string(12, '\x01');
    help += "page one" + std::string(300, '\0') + "x" + std::string(10, '\0') + "tail";
    help += std::string(2000, '\0');  // ends with a run
    Write(Dir() + "help.chm", help);
    std::string error;
    ASSERT_TRUE(PackContainer(Dir() + "help.chm", Dir() + "packed.vxh", error)) << error;
    const std::string packed = Read(Dir() + "packed.vxh");
    // The long runs are not stored.
    EXPECT_LT(packed.size(), help.size() / 2);
    // The marker follows the 16-byte head, at bytes 16 to 31.
    EXPECT_EQ(packed.substr(16, 16), kMarker);
    ASSERT_TRUE(UnpackContainer(Dir() + "packed.vxh", Dir() + "out/Temp.chm", error)) << error;
    EXPECT_EQ(Read(Dir() + "out/Temp.chm"), help);
}

// Other text, the name written forward, and all zeros are each refused with wrongMarker set. The
// earlier output is left as it was, and no other file appears in out.
TEST_F(Container_, AWrongMarkerWritesNothing) {
    Write(Dir() + "out/Temp.chm", "the page shown before");
    for (const std::string& marker : {std::string("moc.rehto.c") + std::string(5, '\0'),
                                      std::string("c.brookvane.com") + '\0', std::string(16, '\0')}) {
        bool ok = true, wrong = false;
        std::string error;
        const std::string out =
            Unpack(kHead + marker + U32(1) + Record(1, 2) + "ab", &ok, &error, &wrong);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(wrong);
        EXPECT_EQ(error, "Not c.brookvane.com chmfile!");
        EXPECT_EQ(out, "the page shown before");
    }
    EXPECT_EQ(EntriesIn(Dir() + "out"), 1u);
}

// Each case fails with the damaged message and wrongMarker false. With two records, the first case
// leaves two count bytes where four are needed, and the next two promise more records than follow.
// A second stored chunk of 4 wants bytes past the three left, one chunk wants 0xFFFFFFFF stored
// bytes, and two runs of 0xFFFFFFFF exceed the limit.
TEST_F(Container_, LengthsThatDoNotFitTheFileAreRefused) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no room for the count", kHead + kMarker + "\x01\x00"},
        {"C records beyond the end", Container(Record(1, 1), 2, "a")},
        {"C far too large", Container(Record(1, 1), 0xFFFFFFFFu, "a")},
        {"stored bytes beyond the end", Container(Record(1, 3) + Record(1, 4), 2, "abcdef")},
        {"one huge stored chunk", Container(Record(1, 0xFFFFFFFFu), 1, "abc")},
        {"zero runs past the limit", Container(Record(0, 0xFFFFFFFFu) + Record(0, 0xFFFFFFFFu), 2, "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = true, wrong = true;
        std::string error;
        const std::string out = Unpack(c.bytes, &ok, &error, &wrong);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(wrong);
        EXPECT_EQ(error, "Damaged chmfile!");
        EXPECT_EQ(out, "<none>");
        // Not even a temporary file is left behind.
        EXPECT_EQ(EntriesIn(Dir() + "out"), 0u);
    }
}

// A missing input gives the open message, a folder at the output path gives the write message, and
// a missing output folder is created before writing.
TEST_F(Container_, FilesThatCannotBeOpenedOrWritten) {
    std::string error;
    EXPECT_FALSE(UnpackContainer(Dir() + "missing.vxh", Dir() + "out/Temp.chm", error));
    EXPECT_EQ(error, "Open file error!");
    Write(Dir() + "in.vxh", Container(Record(1, 2), 1, "ab"));
    // A folder stands where the file should go.
    EXPECT_FALSE(UnpackContainer(Dir() + "in.vxh", Dir() + "out", error));
    EXPECT_EQ(error, "Write file error!");
    // A missing folder is made.
    EXPECT_TRUE(UnpackContainer(Dir() + "in.vxh", Dir() + "cache/vexal/Temp.chm", error)) << error;
    // The unpacked file is the head followed by the two stored bytes.
    EXPECT_EQ(Read(Dir() + "cache/vexal/Temp.chm"), kHead + "ab");
}

}  // namespace
