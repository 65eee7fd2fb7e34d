/*
 * Checks the .vxl project file end to end. EncodeVxl writes a 50-byte header, then a 436-byte
 * parameter block holding the system count, the body's end offset and two check words. Next comes
 * a body scrambled with a key byte derived from that block: one block per system, each an 84-byte
 * header with lengths, family code and check words, followed by the record text. A 128-byte
 * trailer ends the file. DecodeVxl checks each part in turn; it fills the output only when
 * everything reads, and otherwise returns one message from a fixed set. LoadVxlFile and
 * SaveVxlFile add bounded reads, replacement through a temporary file, symbolic links, read-only
 * files and the refusal of unstorable texts.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "families/gs3/gs3_manage_data.h"
#include "record_fixture.h"
#include "small_project.h"
#include "project/family_table.h"
#include "project/record_codec.h"
#include "project/vxl_file.h"
#include "text/text.h"

using namespace vexal;
namespace fs = std::filesystem;

namespace {

// Builds a system of the given family code with `rows` rows numbered 2, 4, 6 and so on. Columns 1
// to 3 hold J r, J r+1 and 6.45; for r = 2 that is row 4 with J2, J3. Rows are added through
// Rows() for every family code.
std::unique_ptr<CManageData> System(int code, const std::string& name, int rows) {
    auto d = CreateData(code);
    d->m_strSystemName = name;
    for (int r = 1; r <= rows; ++r) {
        SegmentRow row;
        row.row = r * 2;
        row.cells.Set(1, Format("J%d", r));
        row.cells.Set(2, Format("J%d", r + 1));
        row.cells.Set(3, "6.45");
        d->Rows().push_back(row);
    }
    return d;
}

// Non-owning pointers: the vector of unique_ptr passed in must outlive the returned list.
std::vector<const CManageData*> View(const std::vector<std::unique_ptr<CManageData>>& v) {
    std::vector<const CManageData*> out;
    for (const auto& d : v) out.push_back(d.get());
    return out;
}

// Five systems of five family codes, with two names used twice, so each system is told apart by
// its position in the file rather than by name.
std::vector<std::unique_ptr<CManageData>> Sample() {
    std::vector<std::unique_ptr<CManageData>> v;
    v.push_back(System(142, "给水-一号楼", 3));
    v.push_back(System(141, "一号楼", 2));
    v.push_back(System(145, "一号楼", 2));
    v.push_back(System(146, "给水-一号楼", 3));
    v.push_back(System(201, "污水", 1));
    return v;
}

// Writes v little-endian at offset at; the caller ensures four bytes exist there.
void Put32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A file with a hand-made plain body, for damage the writer never produces.
std::string FileWithBody(uint32_t count, std::string body) {
    // The header does not depend on the systems, so the first 50 bytes of an empty project's file
    // serve any body.
    std::vector<const CManageData*> none;
    std::string head = EncodeVxl(none, 3).substr(0, 50);
    std::string params(436, '\0');
    // Bytes 8 to 299 get a varied pattern so the key byte derived from the block is not taken from
    // zeros alone.
    for (size_t i = 8; i < 300; ++i) params[i] = static_cast<char>(i * 7);
    Put32(params, 0, count);
    // The end offset is where the body stops: 50 header bytes plus 436 parameter bytes, i.e. 486,
    // plus the body length.
    Put32(params, 4, static_cast<uint32_t>(486 + body.size()));
    Put32(params, 300, 0xAAAAAAAAu);
    Put32(params, 304, 0x55555555u);
    // The body is scrambled like a written one, so the decoder meets exactly the damage built into
    // body and nothing else.
    vxl_detail::Scramble(body, vxl_detail::KeyByte(params));
    // The trailer's 128 bytes are arbitrary here; the decoder only needs them to be present.
    return head + params + body + std::string(128, 'z');
}

// An 84-byte block header: block length at 0, family code at 4, record length at 8, and the two
// check words at 36 and 40 that the decoder verifies.
std::string BlockHeader(uint32_t blockLen, uint32_t code, uint32_t recordLen) {
    std::string h(84, '\0');
    Put32(h, 0, blockLen);
    Put32(h, 4, code);
    Put32(h, 8, recordLen);
    Put32(h, 36, 0x12345678u);
    Put32(h, 40, 0x87654321u);
    return h;
}

// Returns an empty string on success and the decoder's message otherwise. A failure without a
// message becomes "?", so comparing with "" still catches it.
std::string Decode(std::string_view bytes, std::vector<std::unique_ptr<CManageData>>& out) {
    std::string error;
    if (!DecodeVxl(bytes, out, error)) return error.empty() ? "?" : error;
    return "";
}

}  // namespace

// The body transform as it is defined, one bit at a time: the byte-wise
// version must give the same bytes for every key and length.
namespace {
// Per bit, the feedback is the XOR of register bits 31, 21, 1 and 0. The output bit is the input
// bit XOR the feedback, and the output bit, not the input, is shifted into the register. Each
// finished byte is then XORed with the key. Because the register holds output bits, Unscramble can
// rebuild the same feedback from the scrambled bytes alone.
std::string ScrambleBitwise(std::string body, uint8_t key) {
    uint32_t reg = 0;
    for (char& ch : body) {
        uint8_t in = static_cast<uint8_t>(ch), out = 0;
        for (int bit = 0; bit < 8; ++bit) {
            uint32_t feedback = ((reg >> 31) ^ (reg >> 21) ^ (reg >> 1) ^ reg) & 1u;
            uint32_t o = ((in >> bit) & 1u) ^ feedback;
            reg = (reg << 1) | o;
            out |= static_cast<uint8_t>(o << bit);
        }
        ch = static_cast<char>(out ^ key);
    }
    return body;
}
}  // namespace

TEST(VxlFile, BodyTransformMatchesItsBitwiseDefinition) {
    std::mt19937 rng(486);
    // Lengths on both sides of 4- and 8-byte boundaries; keys step by 17 from 0 to 255, both ends
    // included.
    for (size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 31u, 64u, 1000u}) {
        for (int key = 0; key < 256; key += 17) {
            std::string body(length, '\0');
            for (char& c : body) c = static_cast<char>(rng());
            // A long run of zero bytes keeps feeding the register only its own output, testing the
            // byte-wise version where the input adds no bits.
            if (length == 1000) std::fill(body.begin(), body.begin() + 300, '\0');  // long zero runs too
            std::string fast = body;
            vxl_detail::Scramble(fast, static_cast<uint8_t>(key));
            ASSERT_EQ(fast, ScrambleBitwise(body, static_cast<uint8_t>(key))) << length << " " << key;
            vxl_detail::Unscramble(fast, static_cast<uint8_t>(key));
            ASSERT_EQ(fast, body) << length << " " << key;
        }
    }
}

// The expected 186 bytes is less than the 486 bytes of header and parameter block in front of any
// non-empty body, so an empty project is written in a shorter form; the cut test further down
// depends on it.
TEST(VxlFile, EmptyProjectIs186BytesAndOpensEmpty) {
    std::string bytes = EncodeVxl({}, 42);
    ASSERT_EQ(bytes.size(), 186u);
    // Bytes 5 to 8 of this first word are the format version, which the version and older-header
    // cases change.
    EXPECT_EQ(bytes.substr(0, 9), "Vexal0120");
    EXPECT_EQ(bytes.substr(9, 12), " Welcome to ");
    // Bytes 47 to 49 close the header; the end-bytes case below damages byte 49.
    EXPECT_EQ(bytes.substr(47, 3), "\x0D\x0A\x1A");
    std::vector<std::unique_ptr<CManageData>> out;
    EXPECT_EQ(Decode(bytes, out), "");
    EXPECT_TRUE(out.empty());
}

TEST(VxlFile, LayoutOfTheParameterBlockAndBlocks) {
    auto systems = Sample();
    std::string bytes = EncodeVxl(View(systems), 99);
    auto get32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return v;
    };
    // The system count is the first word of the parameter block at offset 50, and the end offset
    // follows at 54.
    EXPECT_EQ(get32(50), 5u);
    EXPECT_EQ(get32(50 + 300), 0xAAAAAAAAu);
    EXPECT_EQ(get32(50 + 304), 0x55555555u);
    uint32_t end = get32(54);
    // The file is the stated contents plus the 128-byte trailer, no more.
    EXPECT_EQ(bytes.size(), end + 128u);
    // The 73 words from offset 58 fill the parameter block up to the check word at 350.
    for (size_t i = 0; i < 73; ++i) EXPECT_LT(get32(58 + 4 * i), 32768u);
    // The body is not readable as text, but unscrambles to the blocks.
    std::string body = bytes.substr(486, end - 486);
    // Before unscrambling, not even a key name is readable in the body.
    EXPECT_EQ(body.find("SystemName"), std::string::npos);
    // The key byte comes from the whole 436-byte parameter block, so the parameter block is needed
    // before the body can be read.
    vxl_detail::Unscramble(body, vxl_detail::KeyByte(std::string_view(bytes).substr(50, 436)));
    std::string record = WriteRecord(*systems[0]);
    // The first block's record starts right after its 84-byte header, and its first word is the
    // block length, 84 plus the record size.
    EXPECT_EQ(body.substr(84, record.size()), record);
    uint32_t first = 0;
    for (int i = 0; i < 4; ++i) first |= static_cast<uint32_t>(static_cast<unsigned char>(body[i])) << (8 * i);
    EXPECT_EQ(first, 84 + record.size());
}

// The seed changes the stored bytes but not what they decode to: each record written from either
// file is identical.
TEST(VxlFile, TwoSavesDifferButOpenToTheSameProject) {
    auto systems = Sample();
    std::string a = EncodeVxl(View(systems), 1), b = EncodeVxl(View(systems), 2);
    EXPECT_NE(a, b);
    std::vector<std::unique_ptr<CManageData>> ra, rb;
    ASSERT_EQ(Decode(a, ra), "");
    ASSERT_EQ(Decode(b, rb), "");
    ASSERT_EQ(ra.size(), systems.size());
    for (size_t i = 0; i < systems.size(); ++i) {
        EXPECT_EQ(ra[i]->m_nManageType, systems[i]->m_nManageType);
        EXPECT_EQ(ra[i]->m_strSystemName, systems[i]->m_strSystemName);
        EXPECT_EQ(ra[i]->Rows(), systems[i]->Rows());
        EXPECT_EQ(WriteRecord(*ra[i]), WriteRecord(*rb[i]));
    }
}

TEST(VxlFile, OlderHeadersStillOpen) {
    auto systems = Sample();
    std::string bytes = EncodeVxl(View(systems), 5);
    // A different first word with its own version is still accepted as a header.
    std::memcpy(bytes.data(), "Dorun0100", 9);
    std::vector<std::unique_ptr<CManageData>> out;
    EXPECT_EQ(Decode(bytes, out), "");
    EXPECT_EQ(out.size(), systems.size());
    // Version 0110 is accepted too; the damage cases show 0090 is refused as outdated.
    std::memcpy(bytes.data() + 5, "0110", 4);
    EXPECT_EQ(Decode(bytes, out), "");
}

// Each case damages one part of a sound file and expects that part's message: 49 header bytes are
// one short of 50; offset 351 lies inside the file check word at 350; 100 is before the body at
// 486; 0xFFFFFFFF is a negative count.
TEST(VxlFile, DamagedFilesGiveTheirMessages) {
    auto systems = Sample();
    const std::string good = EncodeVxl(View(systems), 11);
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        std::string message;
    };
    const std::string header = "文件头格式错误!";
    const std::vector<Case> cases{
        {"short header", [](std::string& b) { b.resize(49); }, header},
        {"first word", [](std::string& b) { b[0] = 'v'; }, header},
        {"welcome text", [](std::string& b) { b[20] ^= 1; }, header},
        {"end bytes", [](std::string& b) { b[49] = 0; }, header},
        {"version", [](std::string& b) { std::memcpy(b.data() + 5, "0090", 4); },
         std::string("版本号过时!请从") + kMakerAddress + "下载最新版本..."},
        {"short parameter block", [](std::string& b) { b.resize(300); }, "文件参数格式错误!"},
        {"file check word", [](std::string& b) { b[50 + 301] ^= 1; }, "文件较验位错误!"},
        {"end offset past the file", [](std::string& b) { Put32(b, 54, 1u << 30); }, "文件参数格式错误!"},
        {"end offset before the body", [](std::string& b) { Put32(b, 54, 100); }, "文件参数格式错误!"},
        {"negative count", [](std::string& b) { Put32(b, 50, 0xFFFFFFFFu); }, "文件参数格式错误!"},
        {"system check word", [](std::string& b) { b[486 + 36] ^= 1; }, "系统较验位错误!"},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        std::vector<std::unique_ptr<CManageData>> out;
        EXPECT_EQ(Decode(bytes, out), c.message) << c.what;
        // On every failure the output vector is left empty, never partly filled.
        EXPECT_TRUE(out.empty()) << c.what;
    }
}

TEST(VxlFile, OnlyAWholeEmptyProjectFileOpensEmpty) {
    const std::string empty = EncodeVxl({}, 1);
    std::vector<std::unique_ptr<CManageData>> out;
    // Only the stated contents and trailer are read, so bytes appended after them change nothing.
    EXPECT_EQ(Decode(empty + "appended", out), "") << "bytes after the trailer are never read";
    // Cut anywhere after the header, the count may still read 0, but the file
    // does not hold what an empty project's file holds.
    for (size_t cut = 50; cut < empty.size(); ++cut)
        EXPECT_EQ(Decode(empty.substr(0, cut), out), "文件参数格式错误!") << cut;
    // A zero count in front of a body is damage, not an empty project.
    auto systems = Sample();
    std::string zeroed = EncodeVxl(View(systems), 4);
    // A zero count with blocks behind it is refused, so a damaged count cannot quietly open as an
    // empty project.
    Put32(zeroed, 50, 0);
    EXPECT_EQ(Decode(zeroed, out), "文件参数格式错误!");
}

TEST(VxlFile, EveryCutOfASmallProjectOpensWhollyOrIsRefused) {
    auto systems = test::SmallProject();
    const std::string whole = EncodeVxl(View(systems), 8);
    const std::set<std::string> formatMessages{"文件头格式错误!", "文件参数格式错误!",
                                               "文件较验位错误!", "系统较验位错误!",
                                               "系统数据格式错误!"};
    // Every length from 0 to the whole file either decodes to every system exactly or fails with a
    // known format message and an empty output; only the full length opens.
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        std::vector<std::unique_ptr<CManageData>> out;
        std::string message = Decode(std::string_view(whole).substr(0, cut), out);
        if (message.empty()) {
            // Opened: then completely.
            ASSERT_EQ(out.size(), systems.size()) << cut;
            for (size_t i = 0; i < out.size(); ++i)
                EXPECT_EQ(WriteRecord(*out[i]), WriteRecord(*systems[i])) << cut;
        } else {
            EXPECT_TRUE(formatMessages.count(message)) << cut << ": " << message;
            EXPECT_TRUE(out.empty());
        }
        EXPECT_EQ(message.empty(), cut == whole.size()) << cut;
    }
}

TEST(VxlFile, WritesTheStoredLayoutToTheByte) {
    // Bytes an earlier build wrote for this project with this seed.
    std::ifstream in(std::string(VEXAL_TEST_DATA) + "/small-project-0120.vxl", std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(in)), {});
    ASSERT_FALSE(stored.empty());
    auto systems = test::SmallProject();
    // Encoding is fixed by the systems and the seed, so this seed must reproduce the stored file
    // byte for byte.
    EXPECT_TRUE(EncodeVxl(View(systems), 20240611) == stored);
    std::vector<std::unique_ptr<CManageData>> out;
    ASSERT_EQ(Decode(stored, out), "");
    ASSERT_EQ(out.size(), systems.size());
    for (size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i]->m_nManageType, systems[i]->m_nManageType);
        EXPECT_EQ(out[i]->m_strSystemName, systems[i]->m_strSystemName);
        EXPECT_EQ(out[i]->Rows(), systems[i]->Rows()) << i;
    }
    // Decoded systems write records identical to the originals, so a second encoding with the same
    // seed gives the same file.
    EXPECT_TRUE(EncodeVxl(View(out), 20240611) == stored) << "read and written again, unchanged";
}

TEST(VxlFile, DamagedRowLinesCostOnlyThemselves) {
    CGS3ManageData a, c;
    a.m_strSystemName = "甲";
    c.m_strSystemName = "丙";
    SegmentRow row;
    row.row = 1;
    row.cells.Set(1, "1");
    row.cells.Set(2, "2");
    a.m_inputRows = {row};
    // The first and third systems are sound, proving that damage in the middle one does not spill
    // into its neighbours.
    c.m_inputRows = {row};
    // The middle system: lines 2, 4 and 5 carry impossible or repeated numbers.
    std::string damaged = test::Line("SystemName=乙") + test::Line("RowCount=6") +
                          test::Line("3\x02" "a\x02") + test::Line("0\x02" "b\x02") +
                          test::Line("7\x02" "c\x02") + test::Line("2001\x02" "d\x02") +
                          test::Line("3\x02" "e\x02") + test::Line("2000\x02" "f\x02");
    auto block = [](const std::string& record) {
        return BlockHeader(static_cast<uint32_t>(84 + record.size()), 141,
                           static_cast<uint32_t>(record.size())) +
               record;
    };
    // Three blocks of code 141 in a hand-made body: sound, damaged and sound.
    std::string bytes = FileWithBody(3, block(WriteRecord(a)) + block(damaged) + block(WriteRecord(c)));
    std::vector<std::unique_ptr<CManageData>> out;
    std::string error, warning;
    ASSERT_TRUE(DecodeVxl(bytes, out, error, &warning)) << error;
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0]->Rows(), a.m_inputRows);
    EXPECT_EQ(out[2]->Rows(), c.m_inputRows);
    std::vector<int> kept;
    for (const SegmentRow& r : out[1]->Rows()) kept.push_back(r.row);
    // Number 0 is invalid and 2001 exceeds the 2000-row input grid. The second 3 repeats the
    // first, so 3, 7 and 2000 stay in file order.
    EXPECT_EQ(kept, (std::vector<int>{3, 7, 2000}));
    EXPECT_EQ(out[1]->Rows()[0].cells[1], "a") << "the first of two rows numbered 3 stays";
    // The warning names the system by its 1-based position and name, then lists each dropped line
    // with its 1-based position among the row lines.
    EXPECT_EQ(warning,
              "第 2 个系统\"乙\"的数据行第 2 条(行号 0)、第 4 条(行号 2001)、第 5 条(行号 3)"
              "行号无效或重复,已舍去!");

    // More rows than a grid has is no longer a system to read.
    std::string many = test::Line("SystemName=大") + test::Line("RowCount=2001");
    // A row count over the grid refuses the whole file, not just that system, with a message
    // naming the system and the count.
    bytes = FileWithBody(2, block(WriteRecord(a)) + block(many));
    EXPECT_FALSE(DecodeVxl(bytes, out, error, &warning));
    EXPECT_EQ(error, "系统\"大\"的数据行数 2001 超过 2000 行,数据已损坏!");
    EXPECT_TRUE(out.empty());
}

TEST(VxlFile, ReadsTheHeaderFirstAndNoMoreThanTheStatedContents) {
    // The folder name includes the process id so parallel runs do not share files.
    const fs::path dir = fs::temp_directory_path() / ("vexal-big-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Sparse files of 3 GB: a reader that took them whole would need 3 GB.
    const off_t huge = off_t{3} << 30;
    auto sparse = [&](const std::string& name, const std::string& start) {
        std::string path = (dir / name).string();
        { std::ofstream(path, std::ios::binary) << start; }
        // truncate extends each file to 3 GB as a hole after the written start, costing no disk
        // space.
        EXPECT_EQ(::truncate(path.c_str(), huge), 0);
        return path;
    };
    std::vector<std::unique_ptr<CManageData>> out;
    std::string error, warning;
    // A file whose first bytes are not a project header is refused from the header alone.
    EXPECT_FALSE(LoadVxlFile(sparse("not-a-project.vxl", "PK\x03\x04 some archive"), out, error));
    EXPECT_EQ(error, "文件头格式错误!");

    auto systems = Sample();
    const std::string good = EncodeVxl(View(systems), 12);
    // A sound project followed by almost 3 GB of zeros opens without warning, because only the
    // stated contents and the trailer are read.
    EXPECT_TRUE(LoadVxlFile(sparse("long-tail.vxl", good), out, error, &warning)) << error;
    EXPECT_EQ(out.size(), systems.size());
    EXPECT_EQ(warning, "");
    fs::remove_all(dir);
}

TEST(VxlFile, RecordsWithoutTheirCaptionList) {
    auto block = [](const std::string& record, uint32_t code) {
        return BlockHeader(static_cast<uint32_t>(84 + record.size()), code,
                           static_cast<uint32_t>(record.size())) +
               record;
    };
    // The sprinkler's columns never move: its rows are read by position.
    std::string zp = test::Line("SystemName=喷淋") + test::Line("RowCount=1") +
                     test::Line("1\x02" "1\x02" "2\x02" "3.5\x02");
    // The storm network's columns depend on its mode: nothing can be placed.
    std::string swy = test::Line("SystemName=雨水") + test::Line("RowCount=1") +
                      test::Line("1\x02" "Y1\x02" "Y2\x02");
    std::vector<std::unique_ptr<CManageData>> out;
    std::string error, warning;
    // The file still opens: the code 1001 system is kept with no rows and a warning, while the
    // code 401 system keeps its row.
    ASSERT_TRUE(DecodeVxl(FileWithBody(2, block(zp, 401) + block(swy, 1001)), out, error, &warning))
        << error;
    ASSERT_EQ(out.size(), 2u);
    ASSERT_EQ(out[0]->Rows().size(), 1u);
    EXPECT_EQ(out[0]->Rows()[0].cells[3], "3.5");
    EXPECT_TRUE(out[1]->Rows().empty());
    EXPECT_EQ(warning,
              "第 2 个系统\"雨水\"缺少列标题,无法确定各列数据的位置,该系统的表格数据未能读入!");
}

// Each case lies about one length in a block header or about the count, and expects the
// system-data format message. An unknown family code gets its own message with the 1-based system
// position.
TEST(VxlFile, BlocksThatLieAboutTheirLengthsAreRefused) {
    CGS3ManageData d;
    std::string record = WriteRecord(d);
    uint32_t len = static_cast<uint32_t>(84 + record.size());
    struct Case {
        const char* what;
        uint32_t count;
        std::string body;
        std::string message;
    };
    const std::string block = "系统数据格式错误!";
    const Case cases[] = {
        {"sound", 1, BlockHeader(len, 141, static_cast<uint32_t>(record.size())) + record, ""},
        {"more systems than blocks", 2,
         BlockHeader(len, 141, static_cast<uint32_t>(record.size())) + record, block},
        {"block shorter than its header", 1, BlockHeader(10, 141, 0) + record, block},
        {"block past the body", 1, BlockHeader(len + 1000, 141, 0) + record, block},
        {"record past the block", 1, BlockHeader(len, 141, len) + record, block},
        {"record cut short", 1,
         BlockHeader(len - 5, 141, static_cast<uint32_t>(record.size() - 5)) +
             record.substr(0, record.size() - 5),
         block},
        {"unknown system code", 1, BlockHeader(len, 151, static_cast<uint32_t>(record.size())) + record,
         "文件中的第 1 个系统类型代码 151 无法识别!"},
        {"header cut short", 1, BlockHeader(len, 141, 0).substr(0, 60), block},
    };
    for (const auto& c : cases) {
        std::vector<std::unique_ptr<CManageData>> out;
        EXPECT_EQ(Decode(FileWithBody(c.count, c.body), out), c.message) << c.what;
    }
}

// Truncations every 7 bytes and every single byte XORed with 0x5A: the outcomes are not checked,
// only that the process survives each decode.
TEST(VxlFile, NoDamageMakesTheReaderCrash) {
    auto systems = Sample();
    const std::string good = EncodeVxl(View(systems), 17);
    std::vector<std::unique_ptr<CManageData>> out;
    for (size_t cut = 0; cut < good.size(); cut += 7) Decode(good.substr(0, cut), out);
    for (size_t at = 0; at < good.size(); ++at) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
        Decode(bytes, out);  // any outcome but a crash or an out-of-bounds read
    }
    SUCCEED();
}

// Each test gets its own empty folder named from the process id and the test name; it is removed
// before the test, in case an earlier run left it, and after.
class VxlFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vexal-vxl-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(VxlFiles, SaveReplacesTheFileAndLeavesNoTemporary) {
    auto systems = Sample();
    std::string path = (dir_ / "项目.VXL").string();
    { std::ofstream(path) << "old contents"; }
    std::string error;
    ASSERT_TRUE(SaveVxlFile(path, View(systems), error)) << error;
    std::vector<std::unique_ptr<CManageData>> out;
    ASSERT_TRUE(LoadVxlFile(path, out, error)) << error;
    EXPECT_EQ(out.size(), systems.size());
    // One entry afterwards means the temporary used for the replacement was renamed or removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(VxlFiles, FailuresToOpenOrWrite) {
    std::vector<std::unique_ptr<CManageData>> out;
    std::string error;
    // A missing file, a folder and a named pipe all give the same open failure.
    EXPECT_FALSE(LoadVxlFile((dir_ / "missing.vxl").string(), out, error));
    EXPECT_EQ(error, "文件打开失败!");
    EXPECT_FALSE(LoadVxlFile(dir_.string(), out, error));
    EXPECT_EQ(error, "文件打开失败!");
    const std::string pipe = (dir_ / "pipe.vxl").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The pipe has no writer, so a reader that opened and read it would block; the test finishing
    // shows it is refused without waiting.
    EXPECT_FALSE(LoadVxlFile(pipe, out, error)) << "a named pipe is refused, not waited on";
    EXPECT_EQ(error, "文件打开失败!");

    auto systems = Sample();
    // A missing folder is reported apart from other write failures.
    EXPECT_FALSE(SaveVxlFile((dir_ / "no-such-folder" / "x.vxl").string(), View(systems), error));
    EXPECT_EQ(error, "文件写入失败!文件夹不存在!");
    // A failed save leaves the previous file intact.
    std::string path = (dir_ / "keep.vxl").string();
    ASSERT_TRUE(SaveVxlFile(path, View(systems), error));
    std::ifstream before(path, std::ios::binary);
    std::string original((std::istreambuf_iterator<char>(before)), {});
    // Skipped as root, since root can create files in a folder without write permission.
    if (::geteuid() != 0) {
        // Read and execute only: the folder can be listed but no file can be created in it, so the
        // save cannot make its temporary.
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(SaveVxlFile(path, {}, error));
        EXPECT_EQ(error, "文件写入失败!没有写入权限!");
        fs::permissions(dir_, fs::perms::owner_all);
        std::ifstream after(path, std::ios::binary);
        // The failed save left the earlier file byte for byte.
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), original);
    }
}

namespace {

std::string FileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// What a file holds, as a project: its records in order.
std::vector<std::string> Records(const std::string& path) {
    std::vector<std::unique_ptr<CManageData>> out;
    std::string error;
    // A refusal becomes a single entry holding the message, so a failed comparison shows why the
    // file did not open.
    if (!LoadVxlFile(path, out, error)) return {"refused: " + error};
    std::vector<std::string> records;
    for (const auto& d : out) records.push_back(WriteRecord(*d));
    return records;
}

}  // namespace

TEST_F(VxlFiles, AReadOnlyFileIsNotReplaced) {
    auto systems = Sample();
    const std::string path = (dir_ / "只读.vxl").string();
    std::string error;
    // An empty project is saved first so there is a file to protect.
    ASSERT_TRUE(SaveVxlFile(path, {}, error)) << error;
    const std::string before = FileText(path);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    bool readOnly = false;
    EXPECT_FALSE(SaveVxlFile(path, View(systems), error, &readOnly));
    EXPECT_EQ(error, "文件写入失败!文件是只读的!");
    // readOnly tells a read-only target apart from other failures.
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(FileText(path), before);
    // No temporary is left beside the protected file.
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"只读.vxl"});
    // Saving elsewhere is not a read-only failure.
    EXPECT_FALSE(SaveVxlFile((dir_ / "nowhere" / "x.vxl").string(), View(systems), error, &readOnly));
    // The flag is written on each failure, so the earlier true is cleared.
    EXPECT_FALSE(readOnly);
}

TEST_F(VxlFiles, ASymbolicLinkIsFollowedAndKept) {
    auto systems = Sample();
    fs::create_directories(dir_ / "projects");
    const fs::path real = dir_ / "projects" / "real.vxl";
    std::string error;
    ASSERT_TRUE(SaveVxlFile(real.string(), {}, error)) << error;
    // Unusual permissions on the target show whether a save keeps them.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A relative link to a relative link.
    fs::create_symlink("projects/real.vxl", dir_ / "hop.vxl");
    fs::create_symlink("hop.vxl", dir_ / "link.vxl");
    // The save goes through two relative links, each resolved against the folder holding that
    // link.
    ASSERT_TRUE(SaveVxlFile((dir_ / "link.vxl").string(), View(systems), error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.vxl"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "hop.vxl"));
    EXPECT_EQ(Records(real.string()).size(), systems.size());
    // The target keeps its permissions after being replaced.
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // No temporary is left in the target's folder.
    EXPECT_EQ(Entries(dir_ / "projects"), std::vector<std::string>{"real.vxl"});
    EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"hop.vxl", "link.vxl", "projects"}));

    // A link whose file does not exist yet: the file is made where it points.
    fs::create_symlink("projects/new.vxl", dir_ / "dangling.vxl");
    // A dangling link makes the file at the place it points to and stays a link.
    ASSERT_TRUE(SaveVxlFile((dir_ / "dangling.vxl").string(), {}, error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir_ / "dangling.vxl"));
    EXPECT_TRUE(fs::is_regular_file(dir_ / "projects" / "new.vxl"));
}

TEST_F(VxlFiles, ALinkLoopIsRefusedAndKept) {
    auto systems = Sample();
    fs::create_symlink("loop2.vxl", dir_ / "loop1.vxl");
    fs::create_symlink("loop1.vxl", dir_ / "loop2.vxl");
    std::string error;
    // Preset to true to show the flag is cleared on this failure.
    bool readOnly = true;
    EXPECT_FALSE(SaveVxlFile((dir_ / "loop1.vxl").string(), View(systems), error, &readOnly));
    EXPECT_EQ(error, "文件写入失败!符号链接构成循环!");
    EXPECT_FALSE(readOnly);
    // Both links stay links and nothing else is left in the folder.
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop1.vxl"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop2.vxl"));
    EXPECT_EQ(fs::read_symlink(dir_ / "loop1.vxl"), fs::path("loop2.vxl"));
    EXPECT_EQ(Entries(dir_), (std::vector<std::string>{"loop1.vxl", "loop2.vxl"}));
}

TEST_F(VxlFiles, ASaveRemovesTemporariesLeftByAnEarlierOne) {
    const std::string path = (dir_ / "a.vxl").string();
    // Leftovers of several shapes: temporaries of this file with six-character suffixes, one with
    // a longer suffix, one of another file and an unrelated backup.
    for (const char* name : {".a.vxl.vexal-tmp-Ab12Cd", ".a.vxl.vexal-tmp-zzzzzz", ".b.vxl.vexal-tmp-Ab12Cd",
                             ".a.vxl.vexal-tmp-short", "a.vxl.backup"})
        std::ofstream(dir_ / name) << "left behind";
    std::string error;
    ASSERT_TRUE(SaveVxlFile(path, {}, error)) << error;
    // Only the temporaries of this file's own saves go.
    EXPECT_EQ(Entries(dir_), (std::vector<std::string>{".a.vxl.vexal-tmp-short", ".b.vxl.vexal-tmp-Ab12Cd",
                                                       "a.vxl", "a.vxl.backup"}));
}

TEST_F(VxlFiles, TextsThatCannotBeStoredAreRefusedBeforeWriting) {
    auto systems = Sample();
    // System 1 is built by System with rows 2 and 4, so Rows()[1] is row 4, and the message names
    // row 4, column 2.
    systems[1]->Rows()[1].cells.Set(2, "J\xEE\x9E\x8D");  // U+E78D, no GB18030 code here
    const std::string path = (dir_ / "x.vxl").string();
    std::string error;
    EXPECT_FALSE(SaveVxlFile(path, View(systems), error));
    EXPECT_EQ(error, "系统\"一号楼\"第 4 行第 2 列中的字符\"\xEE\x9E\x8D\"无法保存到文件中!");
    // The check runs before any file is made: the path still does not exist.
    EXPECT_FALSE(fs::exists(path));
    // With the cell repaired, the system name is checked next and refused the same way.
    systems[1]->Rows()[1].cells.Set(2, "J3");
    systems[4]->m_strSystemName = "污水\xEE\xA1\x94";  // U+E854
    EXPECT_FALSE(SaveVxlFile(path, View(systems), error));
    EXPECT_EQ(error, "系统名称\"污水\xEE\xA1\x94\"中的字符\"\xEE\xA1\x94\"无法保存到文件中!");
}

// A save killed at any moment leaves the previous file or the whole new one,
// never a mixture, and the next save clears what the killed ones left.
TEST_F(VxlFiles, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    const std::string path = (dir_ / "big.vxl").string();
    std::vector<std::unique_ptr<CManageData>> older, newer;
    // One small old system, against three new systems, each with kMaxRowNumber rows of seven
    // cells, so a save of the new one lasts long enough to be interrupted.
    older.push_back(System(141, "旧", 50));
    for (int i = 0; i < 3; ++i) {
        auto d = CreateData(141);
        d->m_strSystemName = Format("新%d", i);
        for (int r = 1; r <= SegmentRow::kMaxRowNumber; ++r) {
            SegmentRow row;
            row.row = r;
            for (int c = 1; c <= 7; ++c) row.cells.Set(c, Format("%d.%d", r * 1000, c));
            d->Rows().push_back(row);
        }
        newer.push_back(std::move(d));
    }
    std::string error;
    ASSERT_TRUE(SaveVxlFile(path, View(older), error)) << error;
    std::vector<std::string> newRecords;
    for (const auto& d : newer) newRecords.push_back(WriteRecord(*d));

    // How long one save takes here, so the kills spread over all of it.
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveVxlFile((dir_ / "timing.vxl").string(), View(newer), error));
    const auto span = std::chrono::duration_cast<std::chrono::microseconds>(
                          std::chrono::steady_clock::now() - start).count();
    fs::remove(dir_ / "timing.vxl");

    std::mt19937 random(20240611);
    int sawOld = 0, sawNew = 0;
    for (int kill = 0; kill < 60; ++kill) {
        // Each round starts from a fresh save of the old project, so the old bytes are known
        // exactly.
        ASSERT_TRUE(SaveVxlFile(path, View(older), error)) << error;
        const std::string oldBytes = FileText(path);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string childError;
            // _exit ends the forked child without running exit handlers or flushing stdio buffers
            // copied from the parent.
            _exit(SaveVxlFile(path, View(newer), childError) ? 0 : 1);
        }
        // Kills are spread up to a quarter past the measured time, so some land after the save has
        // finished.
        std::uniform_int_distribution<long> moment(0, span + span / 4);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Anything other than the exact old bytes must decode to exactly the new records; a mixed
        // file fails here.
        if (FileText(path) == oldBytes) {
            ++sawOld;
        } else {
            ASSERT_EQ(Records(path), newRecords) << "kill " << kill;
            ++sawNew;
        }
    }
    EXPECT_EQ(sawOld + sawNew, 60);
    // The counts of each outcome go into the test report, showing both were reached.
    RecordProperty("kills_finding_the_old_file", sawOld);
    RecordProperty("kills_finding_the_new_file", sawNew);
    // This final save clears the temporaries left by killed children, leaving only the project
    // file.
    ASSERT_TRUE(SaveVxlFile(path, View(older), error)) << error;
    EXPECT_EQ(Entries(dir_), std::vector<std::string>{"big.vxl"});
}
