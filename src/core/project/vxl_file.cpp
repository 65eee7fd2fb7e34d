#include "project/vxl_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <new>
#include <random>

#include "project/family_table.h"
#include "project/manage_data.h"
#include "project/record_codec.h"
#include "text/text.h"

namespace vexal {
namespace {

constexpr size_t kHeaderSize = 50;
constexpr size_t kParamSize = 436;
constexpr size_t kBodyStart = kHeaderSize + kParamSize;  // 486
constexpr size_t kTrailerSize = 128;
constexpr size_t kBlockHeaderSize = 84;
constexpr uint32_t kFileCheck1 = 0xAAAAAAAAu;
constexpr uint32_t kFileCheck2 = 0x55555555u;
constexpr uint32_t kSystemCheck1 = 0x12345678u;
constexpr uint32_t kSystemCheck2 = 0x87654321u;

constexpr const char* kMsgHeader = "文件头格式错误!";
constexpr const char* kMsgParams = "文件参数格式错误!";
constexpr const char* kMsgFileCheck = "文件较验位错误!";
constexpr const char* kMsgSystemCheck = "系统较验位错误!";
constexpr const char* kMsgOpen = "文件打开失败!";
constexpr const char* kMsgMemory = "内存分配错误!";
constexpr const char* kMsgWrite = "文件写入失败!";
constexpr const char* kMsgBlock = "系统数据格式错误!";

std::string WelcomeText() { return std::string(" Welcome to ") + kMakerAddress; }

void Put32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t Get32(std::string_view s, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
    return v;
}

// The body transform is a self-synchronising scrambler over the bit stream
// (least significant bit of each byte first): out(n) = in(n) ^ out(n-32) ^
// out(n-22) ^ out(n-2) ^ out(n-1), starting from zeros, then each byte is
// XORed with the key. Whole bytes are done at once: the taps 32 and 22 bits
// back always lie in earlier bytes, read from a 64-bit history of the last
// eight output bytes (the newest in the top byte); the two nearest taps chain
// within the byte and are solved through a table.
struct ChainTable {
    // [two last output bits of the previous byte][t] -> output byte where
    // out(b) = t(b) ^ out(b-1) ^ out(b-2).
    uint8_t out[4][256];
    ChainTable() {
        for (unsigned prev = 0; prev < 4; ++prev)
            for (unsigned t = 0; t < 256; ++t) {
                unsigned o2 = prev & 1u, o1 = (prev >> 1) & 1u, byte = 0;  // out(b-2), out(b-1)
                for (unsigned bit = 0; bit < 8; ++bit) {
                    unsigned o = ((t >> bit) & 1u) ^ o1 ^ o2;
                    byte |= o << bit;
                    o2 = o1;
                    o1 = o;
                }
                out[prev][t] = static_cast<uint8_t>(byte);
            }
    }
};

// The taps 32 and 22 bits back, for every bit of the next byte.
inline uint8_t FarTaps(uint64_t history) {
    return static_cast<uint8_t>((history >> 32) ^ (history >> 42));
}

}  // namespace

namespace vxl_detail {

// Key byte from three filler bytes of the parameter block (disjoint bit groups).
uint8_t KeyByte(std::string_view params) {
    auto b = [&](size_t i) { return static_cast<uint8_t>(params[i]); };
    return static_cast<uint8_t>((b(8) & 0x07) | (b(12) & 0x38) | (b(16) & 0xC0));
}

void Scramble(std::string& body, uint8_t key) {
    static const ChainTable table;
    uint64_t history = 0;
    for (char& ch : body) {
        uint8_t t = static_cast<uint8_t>(static_cast<uint8_t>(ch) ^ FarTaps(history));
        uint8_t out = table.out[history >> 62][t];
        history = (history >> 8) | (static_cast<uint64_t>(out) << 56);
        ch = static_cast<char>(out ^ key);
    }
}

void Unscramble(std::string& body, uint8_t key) {
    uint64_t history = 0;
    for (char& ch : body) {
        uint8_t s = static_cast<uint8_t>(ch) ^ key;
        unsigned near1 = (static_cast<unsigned>(s) << 1) | static_cast<unsigned>(history >> 63);
        unsigned near2 = (static_cast<unsigned>(s) << 2) | static_cast<unsigned>(history >> 62);
        ch = static_cast<char>(s ^ FarTaps(history) ^ static_cast<uint8_t>(near1) ^ static_cast<uint8_t>(near2));
        history = (history >> 8) | (static_cast<uint64_t>(s) << 56);
    }
}

}  // namespace vxl_detail

using vxl_detail::KeyByte;
using vxl_detail::Scramble;
using vxl_detail::Unscramble;

std::string EncodeVxl(const std::vector<const CManageData*>& systems, uint32_t seed) {
    // Filler values 0..32767, as the file has always carried.
    std::minstd_rand rng(seed == 0 ? 1 : seed);
    auto filler = [&] { return static_cast<uint32_t>(rng() % 32768u); };

    std::string header(kHeaderSize, '\0');
    std::memcpy(header.data(), "Vexal", 5);
    std::memcpy(header.data() + 5, "0120", 4);
    std::string welcome = WelcomeText();
    std::memcpy(header.data() + 9, welcome.data(), 38);
    header[47] = '\x0D';
    header[48] = '\x0A';
    header[49] = '\x1A';

    std::string params(kParamSize, '\0');
    for (size_t i = 0; i < 73; ++i) Put32(params, 8 + 4 * i, filler());
    for (size_t i = 0; i < 32; ++i) Put32(params, 308 + 4 * i, filler());
    std::string trailer(kTrailerSize, '\0');
    for (size_t i = 0; i < 32; ++i) Put32(trailer, 4 * i, filler());

    std::string body;
    for (const CManageData* d : systems) {
        std::string record = WriteRecord(*d);
        std::string block(kBlockHeaderSize, '\0');
        Put32(block, 0, static_cast<uint32_t>(kBlockHeaderSize + record.size()));
        Put32(block, 4, static_cast<uint32_t>(d->m_nManageType));
        Put32(block, 8, static_cast<uint32_t>(record.size()));
        Put32(block, 36, kSystemCheck1);
        Put32(block, 40, kSystemCheck2);
        body += block;
        body += record;
    }

    std::string out = header;
    if (systems.empty()) {
        Put32(params, 0, 0);
        Put32(params, 4, static_cast<uint32_t>(kBodyStart));
        out.append(params, 0, 8);
    } else {
        Put32(params, 0, static_cast<uint32_t>(systems.size()));
        Put32(params, 4, static_cast<uint32_t>(kBodyStart + body.size()));
        Put32(params, 300, kFileCheck1);
        Put32(params, 304, kFileCheck2);
        out += params;
        Scramble(body, KeyByte(params));
        out += body;
    }
    out += trailer;
    return out;
}

bool DecodeVxl(std::string_view bytes, std::vector<std::unique_ptr<CManageData>>& systems,
               std::string& error) {
    systems.clear();
    if (bytes.size() < kHeaderSize) {
        error = kMsgHeader;
        return false;
    }
    std::string_view magic = bytes.substr(0, 5);
    if ((magic != "Vexal" && magic != "Dorun") || bytes.substr(9, 38) != WelcomeText() ||
        bytes.substr(47, 3) != std::string_view("\x0D\x0A\x1A", 3)) {
        error = kMsgHeader;
        return false;
    }
    std::string_view version = bytes.substr(5, 4);
    if (version != "0100" && version != "0110" && version != "0120") {
        error = std::string("版本号过时!请从") + kMakerAddress + "下载最新版本...";
        return false;
    }
    // Whatever is missing of the parameter block reads as zero bytes.
    std::string params(kParamSize, '\0');
    size_t got = std::min(kParamSize, bytes.size() - kHeaderSize);
    std::memcpy(params.data(), bytes.data() + kHeaderSize, got);
    int32_t count = static_cast<int32_t>(Get32(params, 0));
    if (count == 0) return true;
    if (got < kParamSize || count < 0) {
        error = kMsgParams;
        return false;
    }
    if (Get32(params, 300) != kFileCheck1 || Get32(params, 304) != kFileCheck2) {
        error = kMsgFileCheck;
        return false;
    }
    uint32_t end = Get32(params, 4);
    if (end < kBodyStart || end > bytes.size()) {
        error = kMsgParams;
        return false;
    }
    std::string body(bytes.substr(kBodyStart, end - kBodyStart));
    Unscramble(body, KeyByte(params));

    std::vector<std::unique_ptr<CManageData>> loaded;
    size_t at = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (body.size() - at < kBlockHeaderSize) {
            error = kMsgBlock;
            return false;
        }
        std::string_view block(body.data() + at, body.size() - at);
        if (Get32(block, 36) != kSystemCheck1 || Get32(block, 40) != kSystemCheck2) {
            error = kMsgSystemCheck;
            return false;
        }
        uint32_t blockLen = Get32(block, 0);
        uint32_t recordLen = Get32(block, 8);
        if (blockLen < kBlockHeaderSize || blockLen > block.size() ||
            recordLen > blockLen - kBlockHeaderSize) {
            error = kMsgBlock;
            return false;
        }
        int code = static_cast<int32_t>(Get32(block, 4));
        std::unique_ptr<CManageData> data = CreateData(code);
        if (!data) {
            error = Format("文件中的第 %d 个系统类型代码 %d 无法识别!", static_cast<int>(i + 1), code);
            return false;
        }
        if (!ReadRecord(*data, block.substr(kBlockHeaderSize, recordLen), error)) return false;
        loaded.push_back(std::move(data));
        at += blockLen;
    }
    systems = std::move(loaded);
    return true;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::string tmpl = path + ".XXXXXX";
    int fd = mkstemp(tmpl.data());
    if (fd < 0) return false;
    // Keep the permissions of the file being replaced; a new file gets the
    // usual ones for documents.
    struct stat st;
    mode_t mode = (stat(path.c_str(), &st) == 0) ? (st.st_mode & 07777) : 0644;
    fchmod(fd, mode);
    const char* p = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (ok && std::rename(tmpl.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) std::remove(tmpl.c_str());
    return ok;
}

bool SaveVxlFile(const std::string& path, const std::vector<const CManageData*>& systems,
                 std::string& error) {
    std::string bytes = EncodeVxl(systems, static_cast<uint32_t>(std::time(nullptr)) ^
                                               static_cast<uint32_t>(std::random_device{}()));
    if (!WriteFileAtomically(path, bytes)) {
        error = kMsgWrite;
        return false;
    }
    return true;
}

bool LoadVxlFile(const std::string& path, std::vector<std::unique_ptr<CManageData>>& systems,
                 std::string& error) {
    systems.clear();
    struct stat st;
    std::ifstream in;
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) in.open(path, std::ios::binary);
    if (!in) {
        error = kMsgOpen;
        return false;
    }
    std::string bytes;
    try {
        in.seekg(0, std::ios::end);
        std::streamoff size = in.tellg();
        if (size < 0) {
            error = kMsgOpen;
            return false;
        }
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0, std::ios::beg);
        in.read(bytes.data(), size);
        if (in.gcount() != size) {
            error = kMsgOpen;
            return false;
        }
    } catch (const std::bad_alloc&) {
        error = kMsgMemory;
        return false;
    }
    return DecodeVxl(bytes, systems, error);
}

}  // namespace vexal
