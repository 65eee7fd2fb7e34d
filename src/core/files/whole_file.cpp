#include "files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <vector>

namespace vexal {

namespace {

// Parts of a "/"-separated path, empty ones and "." left out.
std::vector<std::string_view> Parts(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(at, end - at);
        if (!part.empty() && part != ".") parts.push_back(part);
        at = end + 1;
    }
    return parts;
}

}  // namespace

FileCloser::~FileCloser() {
    if (fd_ >= 0) ::close(fd_);
}

bool ReadWholeFile(const std::string& path, std::string& bytes, uint64_t limit) {
    bytes.clear();
    // Non-blocking, so a named pipe cannot hang the reader before it is
    // refused as not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    FileCloser closer(fd);
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (static_cast<uint64_t>(st.st_size) > limit) return false;
    try {
        bytes.resize(static_cast<size_t>(st.st_size));
    } catch (const std::bad_alloc&) {
        bytes.clear();
        return false;
    }
    // The file may change while it is read: what is there up to its stated
    // size is taken, and a file that shrank is refused.
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            bytes.clear();
            return false;
        }
        got += static_cast<size_t>(n);
    }
    return true;
}

bool IsReadableFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    FileCloser closer(fd);
    struct stat st;
    return fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

std::string PathInsideFolder(const std::string& folder, std::string_view relative) {
    std::string rel(relative);
    for (char& c : rel)
        if (c == '\\') c = '/';
    if (rel.empty() || rel.front() == '/' || rel.find('\0') != std::string::npos) return {};
    const std::vector<std::string_view> parts = Parts(rel);
    if (parts.empty()) return {};
    std::string out = folder;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i] == "..") return {};
        if (i) out += '/';
        out += parts[i];
    }
    return out;
}

std::string FoldedPath(std::string_view path) {
    const bool absolute = !path.empty() && path.front() == '/';
    std::vector<std::string_view> parts;
    for (std::string_view part : Parts(path)) {
        if (part != "..")
            parts.push_back(part);
        else if (!parts.empty())
            parts.pop_back();
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += '/';
        out += parts[i];
    }
    return out;
}

bool IsInsideFolder(std::string_view path, std::string_view folder) {
    if (path.empty() || folder.empty()) return false;
    // A relative path that climbs above where it starts cannot be placed.
    if (path.front() != '/') {
        size_t depth = 0;
        for (std::string_view part : Parts(path)) {
            if (part != "..")
                ++depth;
            else if (depth-- == 0)
                return false;
        }
    }
    const std::string folded = FoldedPath(path);
    std::string top = FoldedPath(folder);
    if (top.empty()) return path.front() != '/' && !folded.empty();  // "./": where a relative path starts
    if (top != "/") top += '/';
    return folded.size() > top.size() && folded.compare(0, top.size(), top) == 0;
}

}  // namespace vexal
