/*
 * Opens compiled help files through chmlib and reads their objects and their default topic. It
 * also parses, builds and resolves the page addresses the help views use: help-file addresses
 * carry the store prefix, a file, "::" and a page, and anything else is a plain path.
 * ParseHelpAddress is the one parser used by link resolution, shown-address lookup, reading and
 * read-root finding, so all of them split addresses the same way. Reading can be limited to given
 * folders, and page bytes are turned into UTF-8 text, converting from GBK when needed.
 */
#include "codes/help_file.h"

#include <chm_lib.h>

#include <algorithm>
#include <vector>

#include "codes/code_list.h"
#include "text/text.h"

namespace vexal {

namespace {

// The most a single page or picture may take; a help file claiming more is
// damaged.
constexpr LONGUINT64 kLargestObject = LONGUINT64{64} << 20;

chmFile* Handle(void* h) { return static_cast<chmFile*>(h); }

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsIgnoreAsciiCase(s.substr(0, prefix.size()), prefix);
}

// Keeps the trailing slash ("a/b/c.htm" gives "a/b/"), so a relative name can be appended
// directly; a path without a slash gives an empty folder.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Checks lead and continuation bytes only. For example, C3 A9 has the lead pattern 110 (one more
// byte) and a continuation byte of the form 10xxxxxx, so it passes.
bool ValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // A more value of 9 marks a byte that cannot start a sequence, such as a stray
        // continuation byte.
        size_t more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
        // The `>=` test fails a sequence whose continuation bytes would run past the end.
        if (more == 9 || (more > 0 && i + more >= s.size())) return false;
        for (size_t k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += more + 1;
    }
    return true;
}

bool IsInsideAny(std::string_view path, const std::vector<std::string>& folders) {
    for (const std::string& f : folders)
        if (IsInsideFolder(path, f)) return true;
    return false;
}

}  // namespace

std::unique_ptr<HelpFile> HelpFile::Open(const std::string& path) {
    // chmlib would open a folder or wait on a named pipe.
    if (!IsReadableFile(path)) return nullptr;
    chmFile* h = chm_open(path.c_str());
    if (!h) return nullptr;
    return std::unique_ptr<HelpFile>(new HelpFile(h));
}

HelpFile::~HelpFile() { chm_close(Handle(handle_)); }

bool HelpFile::Read(const std::string& path, std::string& bytes) const {
    chmUnitInfo ui{};
    // A path longer than chmlib's limit is refused before it reaches chmlib.
    if (path.size() > CHM_MAX_PATHLEN) return false;
    if (chm_resolve_object(Handle(handle_), path.c_str(), &ui) != CHM_RESOLVE_SUCCESS) return false;
    // The length is the help file's own claim, so it is capped before any memory is allocated.
    if (ui.length > kLargestObject) return false;
    bytes.resize(static_cast<size_t>(ui.length));
    // An empty object succeeds with empty bytes and makes no retrieve call.
    if (ui.length == 0) return true;
    const LONGINT64 got = chm_retrieve_object(Handle(handle_), &ui,
                                              reinterpret_cast<unsigned char*>(bytes.data()), 0,
                                              static_cast<LONGINT64>(ui.length));
    return got == static_cast<LONGINT64>(ui.length);
}

std::string HelpFile::DefaultTopic() const {
    // "#SYSTEM": a 4-byte version, then records of a 2-byte code, a 2-byte
    // length and that many bytes; code 2 is the default topic.
    std::string sys;
    if (!Read("/#SYSTEM", sys)) return {};
    auto u16 = [&sys](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(sys[at]) |
                                   static_cast<unsigned char>(sys[at + 1]) << 8);
    };
    size_t at = 4;
    // Each record needs its four header bytes; a record whose length runs past the data ends the
    // search with no topic.
    while (at + 4 <= sys.size()) {
        const size_t code = u16(at), length = u16(at + 2);
        at += 4;
        if (length > sys.size() - at) break;
        if (code == 2) {
            std::string topic = sys.substr(at, length);
            // The stored topic may end with a zero byte, and everything from it on is dropped; a
            // missing leading slash is added so the result fits MakeHelpAddress and Read.
            topic = topic.substr(0, topic.find('\0'));
            return topic.empty() || topic.front() == '/' ? topic : "/" + topic;
        }
        at += length;
    }
    return {};
}

HelpAddress ParseHelpAddress(std::string_view address) {
    HelpAddress a;
    std::string_view rest = address;
    // The fragment is split off first, so a "#" can never end up in the file or page.
    if (const size_t hash = rest.find('#'); hash != std::string_view::npos) {
        a.fragment = std::string(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    if (StartsWithNoCase(rest, kHelpStorePrefix)) {
        rest.remove_prefix(std::string_view(kHelpStorePrefix).size());
        a.inHelpFile = true;
        // Addresses are made as FILE + "::/" + PAGE, so a file name ending in
        // ":" is still told apart from its page. Backslashes are slashes
        // before the split: a "::\" separates as "::/" does, and no file
        // name keeps one that would split differently once written back.
        const std::string path = ForwardSlashes(rest);
        size_t sep = path.find("::/");
        // For "mk:@MSITStore:C:\h\a.chm::/p.htm", the path becomes "C:/h/a.chm::/p.htm" and the
        // file "C:/h/a.chm"; the drive's single colon never matches "::". With no "::", the whole
        // rest is the file and the page stays empty.
        if (sep == std::string::npos) sep = path.find("::");
        a.file = path.substr(0, sep);
        a.page = sep == std::string::npos ? std::string() : FoldedPath("/" + path.substr(sep + 2));
        return a;
    }
    a.file = ForwardSlashes(rest);
    return a;
}

std::string MakeHelpAddress(const std::string& helpFile, const std::string& page) {
    // Adds "/" only when the page lacks one: the file "a.chm" and the page "p.htm" give the prefix
    // followed by "a.chm::/p.htm".
    return std::string(kHelpStorePrefix) + helpFile + "::" + (page.empty() || page.front() != '/' ? "/" : "") + page;
}

bool IsOutsideLink(std::string_view link) {
    if (StartsWithNoCase(link, kHelpStorePrefix)) return false;
    // A scheme is letters before ":" (a drive letter would be one letter).
    const size_t colon = link.find(':');
    // "C:/x" has its colon at index 1, so a drive path is never taken for a scheme.
    if (colon == std::string_view::npos || colon < 2) return false;
    for (size_t i = 0; i < colon; ++i) {
        const char c = link[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    // "file:" links are read locally, so they count as inside.
    return !EqualsIgnoreAsciiCase(link.substr(0, colon), "file");
}

std::string ResolveHelpLink(std::string_view base, std::string_view link) {
    if (StartsWithNoCase(link, kHelpStorePrefix)) return std::string(link);
    std::string target = ForwardSlashes(link);
    if (StartsWithNoCase(target, "file://")) target = target.substr(7);
    const HelpAddress b = ParseHelpAddress(base);
    std::string fragment;
    if (const size_t hash = target.find('#'); hash != std::string::npos) {
        // The fragment is kept with its "#" and appended unchanged to whatever address is built.
        fragment = target.substr(hash);
        target = target.substr(0, hash);
    }
    if (b.inHelpFile) {
        // An empty target (a bare "#x") stays on the base page.
        if (target.empty()) return MakeHelpAddress(b.file, b.page) + fragment;
        // A leading "/" is taken from the help file's root, and anything else from the base page's
        // folder.
        const std::string page = target.front() == '/' ? target : FolderOf(b.page) + target;
        return MakeHelpAddress(b.file, FoldedPath("/" + page)) + fragment;
    }
    // The same rules apply to plain files, using the base file's folder.
    if (target.empty()) return b.file + fragment;
    if (target.front() == '/') return FoldedPath(target) + fragment;
    return FoldedPath(FolderOf(b.file) + target) + fragment;
}

std::string ShownHelpAddress(std::string_view address) {
    const HelpAddress a = ParseHelpAddress(address);
    // Only help-file addresses without a page, or with the page "/", need the file opened; all
    // others are returned as given.
    if (!a.inHelpFile || !(a.page.empty() || a.page == "/")) return std::string(address);
    const std::unique_ptr<HelpFile> file = HelpFile::Open(a.file);
    const std::string topic = file ? file->DefaultTopic() : std::string();
    if (topic.empty()) return std::string(address);
    return MakeHelpAddress(a.file, topic) + (a.fragment.empty() ? "" : "#" + a.fragment);
}

bool ReadHelpAddress(std::string_view address, std::string& bytes, const std::vector<std::string>& folders) {
    bytes.clear();
    const HelpAddress a = ParseHelpAddress(address);
    // With folders given, a file outside all of them is refused before any file is opened.
    if (!folders.empty() && !IsInsideAny(a.file, folders)) return false;
    if (a.inHelpFile) {
        std::unique_ptr<HelpFile> file = HelpFile::Open(a.file);
        if (!file) return false;
        // A bare address reads the default topic, and fails when the file names none.
        const std::string page = a.page.empty() || a.page == "/" ? file->DefaultTopic() : a.page;
        return !page.empty() && file->Read(page, bytes);
    }
    return ReadWholeFile(a.file, bytes);
}

std::string HelpReadRoot(std::string_view address) {
    const std::string file = FoldedPath(ParseHelpAddress(address).file);
    const std::string folder = FolderOf(file);
    // The last "/GB/" in the path wins: "D:/x/GB/A01/help.htm" gives "D:/x/GB/".
    const size_t gb = folder.rfind("/GB/");
    if (gb != std::string::npos) return folder.substr(0, gb + 4);
    if (folder.compare(0, 3, "GB/") == 0) return "GB/";
    // A bare file name reads from the current folder.
    return folder.empty() ? "./" : folder;
}

std::string HelpPageText(std::string_view bytes) {
    // Only the head says which code page the page is written in.
    std::string head(bytes.substr(0, std::min<size_t>(bytes.size(), 2048)));
    for (char& c : head)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const bool chinese = head.find("charset=gb") != std::string::npos ||
                         head.find("charset=\"gb") != std::string::npos;
    // A page declaring a GB charset is converted even when it is valid UTF-8.
    if (chinese || !ValidUtf8(bytes)) return GbkToUtf8(bytes);
    return std::string(bytes);
}

}  // namespace vexal
