#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "families/gs3/gs3_manage_data.h"
#include "project/family_table.h"
#include "project/record_codec.h"
#include "project/vxl_file.h"
#include "text/text.h"

using namespace vexal;
namespace fs = std::filesystem;

namespace {

std::unique_ptr<CManageData> System(int code, const std::string& name, int rows) {
    auto d = CreateData(code);
    d->m_strSystemName = name;
    for (int r = 1; r <= rows; ++r) {
        SegmentRow row;
        row.row = r * 2;
        row.cells[1] = Format("J%d", r);
        row.cells[2] = Format("J%d", r + 1);
        row.cells[3] = "6.45";
        d->Rows().push_back(row);
    }
    return d;
}

std::vector<const CManageData*> View(const std::vector<std::unique_ptr<CManageData>>& v) {
    std::vector<const CManageData*> out;
    for (const auto& d : v) out.push_back(d.get());
    return out;
}

std::vector<std::unique_ptr<CManageData>> Sample() {
    std::vector<std::unique_ptr<CManageData>> v;
    v.push_back(System(142, "给水-一号楼", 3));
    v.push_back(System(141, "一号楼", 2));
    v.push_back(System(145, "一号楼", 2));
    v.push_back(System(146, "给水-一号楼", 3));
    v.push_back(System(201, "污水", 1));
    return v;
}

void Put32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A file with a hand-made plain body, for damage the writer never produces.
std::string FileWithBody(uint32_t count, std::string body) {
    std::vector<const CManageData*> none;
    std::string head = EncodeVxl(none, 3).substr(0, 50);
    std::string params(436, '\0');
    for (size_t i = 8; i < 300; ++i) params[i] = static_cast<char>(i * 7);
    Put32(params, 0, count);
    Put32(params, 4, static_cast<uint32_t>(486 + body.size()));
    Put32(params, 300, 0xAAAAAAAAu);
    Put32(params, 304, 0x55555555u);
    vxl_detail::Scramble(body, vxl_detail::KeyByte(params));
    return head + params + body + std::string(128, 'z');
}

std::string BlockHeader(uint32_t blockLen, uint32_t code, uint32_t recordLen) {
    std::string h(84, '\0');
    Put32(h, 0, blockLen);
    Put32(h, 4, code);
    Put32(h, 8, recordLen);
    Put32(h, 36, 0x12345678u);
    Put32(h, 40, 0x87654321u);
    return h;
}

std::string Decode(std::string_view bytes, std::vector<std::unique_ptr<CManageData>>& out) {
    std::string error;
    if (!DecodeVxl(bytes, out, error)) return error.empty() ? "?" : error;
    return "";
}

}  // namespace

// The body transform as it is defined, one bit at a time: the byte-wise
// version must give the same bytes for every key and length.
namespace {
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
    for (size_t length : {0u, 1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 31u, 64u, 1000u}) {
        for (int key = 0; key < 256; key += 17) {
            std::string body(length, '\0');
            for (char& c : body) c = static_cast<char>(rng());
            if (length == 1000) std::fill(body.begin(), body.begin() + 300, '\0');  // long zero runs too
            std::string fast = body;
            vxl_detail::Scramble(fast, static_cast<uint8_t>(key));
            ASSERT_EQ(fast, ScrambleBitwise(body, static_cast<uint8_t>(key))) << length << " " << key;
            vxl_detail::Unscramble(fast, static_cast<uint8_t>(key));
            ASSERT_EQ(fast, body) << length << " " << key;
        }
    }
}

TEST(VxlFile, EmptyProjectIs186BytesAndOpensEmpty) {
    std::string bytes = EncodeVxl({}, 42);
    ASSERT_EQ(bytes.size(), 186u);
    EXPECT_EQ(bytes.substr(0, 9), "Vexal0120");
    EXPECT_EQ(bytes.substr(9, 12), " Welcome to ");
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
    EXPECT_EQ(get32(50), 5u);
    EXPECT_EQ(get32(50 + 300), 0xAAAAAAAAu);
    EXPECT_EQ(get32(50 + 304), 0x55555555u);
    uint32_t end = get32(54);
    EXPECT_EQ(bytes.size(), end + 128u);
    for (size_t i = 0; i < 73; ++i) EXPECT_LT(get32(58 + 4 * i), 32768u);
    // The body is not readable as text, but unscrambles to the blocks.
    std::string body = bytes.substr(486, end - 486);
    EXPECT_EQ(body.find("SystemName"), std::string::npos);
    vxl_detail::Unscramble(body, vxl_detail::KeyByte(std::string_view(bytes).substr(50, 436)));
    std::string record = WriteRecord(*systems[0]);
    EXPECT_EQ(body.substr(84, record.size()), record);
    uint32_t first = 0;
    for (int i = 0; i < 4; ++i) first |= static_cast<uint32_t>(static_cast<unsigned char>(body[i])) << (8 * i);
    EXPECT_EQ(first, 84 + record.size());
}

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
    std::memcpy(bytes.data(), "Dorun0100", 9);
    std::vector<std::unique_ptr<CManageData>> out;
    EXPECT_EQ(Decode(bytes, out), "");
    EXPECT_EQ(out.size(), systems.size());
    std::memcpy(bytes.data() + 5, "0110", 4);
    EXPECT_EQ(Decode(bytes, out), "");
}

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
        EXPECT_TRUE(out.empty()) << c.what;
    }
}

TEST(VxlFile, ZeroCountOpensEmptyEvenWithAShortBlock) {
    std::string bytes = EncodeVxl({}, 1).substr(0, 54);  // count 0, nothing else
    std::vector<std::unique_ptr<CManageData>> out;
    EXPECT_EQ(Decode(bytes, out), "");
    EXPECT_EQ(Decode(bytes.substr(0, 50), out), "");
}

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
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(VxlFiles, FailuresToOpenOrWrite) {
    std::vector<std::unique_ptr<CManageData>> out;
    std::string error;
    EXPECT_FALSE(LoadVxlFile((dir_ / "missing.vxl").string(), out, error));
    EXPECT_EQ(error, "文件打开失败!");
    EXPECT_FALSE(LoadVxlFile(dir_.string(), out, error));
    EXPECT_EQ(error, "文件打开失败!");

    auto systems = Sample();
    EXPECT_FALSE(SaveVxlFile((dir_ / "no-such-folder" / "x.vxl").string(), View(systems), error));
    EXPECT_EQ(error, "文件写入失败!");
    // A failed save leaves the previous file intact.
    std::string path = (dir_ / "keep.vxl").string();
    ASSERT_TRUE(SaveVxlFile(path, View(systems), error));
    std::ifstream before(path, std::ios::binary);
    std::string original((std::istreambuf_iterator<char>(before)), {});
    if (::geteuid() != 0) {
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(SaveVxlFile(path, {}, error));
        fs::permissions(dir_, fs::perms::owner_all);
        std::ifstream after(path, std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), original);
    }
}
