#include "project/vxl_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <random>

#include "files/whole_file.h"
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
constexpr const char* kMsgWrite = kMsgWriteFailed;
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

namespace {

// What the parameter block says about the rest of the file.
struct Stated {
    int32_t count = 0;
    uint32_t end = kBodyStart;  // end offset of the body
    uint8_t key = 0;
};

bool CheckHeader(std::string_view head, std::string& error) {
    if (head.size() < kHeaderSize) {
        error = kMsgHeader;
        return false;
    }
    std::string_view magic = head.substr(0, 5);
    if ((magic != "Vexal" && magic != "Dorun") || head.substr(9, 38) != WelcomeText() ||
        head.substr(47, 3) != std::string_view("\x0D\x0A\x1A", 3)) {
        error = kMsgHeader;
        return false;
    }
    std::string_view version = head.substr(5, 4);
    if (version != "0100" && version != "0110" && version != "0120") {
        error = std::string("版本号过时!请从") + kMakerAddress + "下载最新版本...";
        return false;
    }
    return true;
}

// `params` is whatever of the block the file holds (at most 436 bytes) and
// `fileSize` the size of the whole file, so nothing is trusted that is not there.
bool CheckParams(std::string_view params, uint64_t fileSize, Stated& stated, std::string& error) {
    // The count and the end offset are there even in an empty project's file.
    if (params.size() < 8) {
        error = kMsgParams;
        return false;
    }
    stated.count = static_cast<int32_t>(Get32(params, 0));
    stated.end = Get32(params, 4);
    if (stated.count == 0) {
        // An empty project states an empty body and still carries its trailer;
        // anything else is a cut or damaged file, not an empty project.
        if (stated.end != kBodyStart || fileSize < kHeaderSize + 8 + kTrailerSize) {
            error = kMsgParams;
            return false;
        }
        return true;
    }
    if (params.size() < kParamSize || stated.count < 0) {
        error = kMsgParams;
        return false;
    }
    if (Get32(params, 300) != kFileCheck1 || Get32(params, 304) != kFileCheck2) {
        error = kMsgFileCheck;
        return false;
    }
    // The body must be in the file, followed by the trailer.
    if (stated.end < kBodyStart || uint64_t{stated.end} + kTrailerSize > fileSize) {
        error = kMsgParams;
        return false;
    }
    stated.key = KeyByte(params);
    return true;
}

// Reads the systems from the unscrambled body. Every block must lie within
// the body and together they must fill it.
bool DecodeBody(std::string_view body, int32_t count,
                std::vector<std::unique_ptr<CManageData>>& systems, std::string& error,
                std::string* warning) {
    std::vector<std::unique_ptr<CManageData>> loaded;
    std::string notesText;
    size_t at = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (body.size() - at < kBlockHeaderSize) {
            error = kMsgBlock;
            return false;
        }
        std::string_view block = body.substr(at);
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
        RecordNotes notes;
        if (!ReadRecord(*data, block.substr(kBlockHeaderSize, recordLen), error, &notes))
            return false;
        if (!notes.Empty()) {
            if (!notesText.empty()) notesText += '\n';
            notesText += DescribeNotes(static_cast<int>(i + 1), data->m_strSystemName, notes);
        }
        loaded.push_back(std::move(data));
        at += blockLen;
    }
    if (at != body.size()) {
        error = kMsgBlock;
        return false;
    }
    systems = std::move(loaded);
    if (warning) *warning = std::move(notesText);
    return true;
}

}  // namespace

bool DecodeVxl(std::string_view bytes, std::vector<std::unique_ptr<CManageData>>& systems,
               std::string& error, std::string* warning) {
    systems.clear();
    if (warning) warning->clear();
    if (!CheckHeader(bytes, error)) return false;
    Stated stated;
    if (!CheckParams(bytes.substr(kHeaderSize, kParamSize), bytes.size(), stated, error))
        return false;
    if (stated.count == 0) return true;
    std::string body(bytes.substr(kBodyStart, stated.end - kBodyStart));
    Unscramble(body, stated.key);
    return DecodeBody(body, stated.count, systems, error, warning);
}

namespace {

constexpr const char* kTempMark = kSaveTemporaryMark;

// Why a write failed, in the user's words.
std::string ReasonOf(int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
            return "磁盘已满";
        case EACCES:
        case EPERM:
            return "没有写入权限";
        case EROFS:
            return "文件系统是只读的";
        case ENOENT:
        case ENOTDIR:
            return "文件夹不存在";
        case EISDIR:
            return "目标是一个文件夹";
        case ENAMETOOLONG:
            return "文件名过长";
        case EFBIG:
            return "文件过大";
        case EIO:
            return "磁盘读写错误";
        case ELOOP:
            return "符号链接构成循环";
        default:
            return Format("系统错误代码 %d", err);
    }
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save really replaces: a symbolic link is followed (a bounded
// number of times, as the system does), so the link stays and its target
// gets the new content.
std::string ResolveLinks(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        ssize_t n = readlink(p.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<size_t>(n) >= target.size()) return p;
        target.resize(static_cast<size_t>(n));
        p = (!target.empty() && target[0] == '/') ? target : FolderOf(p) + "/" + target;
    }
    return p;
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    ::close(fd);
}

// Temporary files of earlier saves of the same file that never finished
// (the program was killed or the machine stopped).
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
    const std::string prefix = "." + name + kTempMark;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    while (dirent* e = readdir(dir)) {
        std::string_view entry(e->d_name);
        if (entry.size() != prefix.size() + 6 || entry.substr(0, prefix.size()) != prefix) continue;
        std::string full = folder + "/" + std::string(entry);
        struct stat st;
        if (lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid())
            ::unlink(full.c_str());
    }
    closedir(dir);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* reason,
                         bool* readOnly) {
    if (readOnly) *readOnly = false;
    auto fail = [&](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    const std::string target = ResolveLinks(path);
    const std::string folder = FolderOf(target), name = NameOf(target);
    if (name.empty()) return fail(ReasonOf(EISDIR));
    // An existing file keeps its permissions; a read-only one is not replaced,
    // even where the folder would allow it.
    struct stat st;
    mode_t mode = 0644;
    errno = 0;
    const bool exists = stat(target.c_str(), &st) == 0;
    // Only a file that is not there yet may be made: a link that never ends
    // in a file (a loop) or a path that cannot be looked into is refused,
    // rather than the link being replaced by a file.
    if (!exists && errno != ENOENT) return fail(ReasonOf(errno));
    if (exists) {
        if (S_ISDIR(st.st_mode)) return fail(ReasonOf(EISDIR));
        if (!S_ISREG(st.st_mode)) return fail("目标不是普通文件");
        if ((st.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0) {
            if (readOnly) *readOnly = true;
            return fail("文件是只读的");
        }
        mode = st.st_mode & 07777;
    }
    std::string temp = folder + "/." + name + kTempMark + "XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail(ReasonOf(errno));
    int err = 0;
    if (fchmod(fd, mode) != 0) err = errno;
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (err == 0 && left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno != EINTR) err = errno;
            continue;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (err == 0 && fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && std::rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return fail(ReasonOf(err));
    }
    SyncFolder(folder);
    RemoveStaleTemporaries(folder, name);
    return true;
}

bool SaveVxlFile(const std::string& path, const std::vector<const CManageData*>& systems,
                 std::string& error, bool* readOnly) {
    if (readOnly) *readOnly = false;
    // A text that would not come back as typed is refused before anything
    // is written.
    for (const CManageData* d : systems)
        if (!CheckStorable(*d, error)) return false;
    std::string bytes = EncodeVxl(systems, static_cast<uint32_t>(std::time(nullptr)) ^
                                               static_cast<uint32_t>(std::random_device{}()));
    std::string reason;
    if (!WriteFileAtomically(path, bytes, &reason, readOnly)) {
        error = std::string(kMsgWrite) + reason + "!";
        return false;
    }
    return true;
}

namespace {

// Reads exactly `size` bytes at `offset`; false on a short read or error.
bool ReadAt(int fd, uint64_t offset, char* out, size_t size) {
    while (size > 0) {
        ssize_t n = pread(fd, out, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        out += n;
        size -= static_cast<size_t>(n);
        offset += static_cast<uint64_t>(n);
    }
    return true;
}

}  // namespace

bool LoadVxlFile(const std::string& path, std::vector<std::unique_ptr<CManageData>>& systems,
                 std::string& error, std::string* warning) {
    systems.clear();
    if (warning) warning->clear();
    // Non-blocking so that a named pipe given as a project cannot hang the
    // open; it is refused below as not a regular file.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    FileCloser closer(fd);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = kMsgOpen;
        return false;
    }
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    // The header and parameter block first: a file that is no project is
    // refused before any more of it is read.
    std::string head(static_cast<size_t>(std::min<uint64_t>(size, kBodyStart)), '\0');
    if (!ReadAt(fd, 0, head.data(), head.size())) {
        error = kMsgOpen;
        return false;
    }
    if (!CheckHeader(head, error)) return false;
    Stated stated;
    if (!CheckParams(std::string_view(head).substr(kHeaderSize), size, stated, error)) return false;
    if (stated.count == 0) return true;
    // Only the stated body is read; the trailer is never needed.
    std::string body;
    try {
        body.resize(stated.end - kBodyStart);
    } catch (const std::bad_alloc&) {
        error = kMsgMemory;
        return false;
    }
    if (!ReadAt(fd, kBodyStart, body.data(), body.size())) {
        error = kMsgOpen;
        return false;
    }
    Unscramble(body, stated.key);
    try {
        return DecodeBody(body, stated.count, systems, error, warning);
    } catch (const std::bad_alloc&) {
        systems.clear();
        error = kMsgMemory;
        return false;
    }
}

}  // namespace vexal
