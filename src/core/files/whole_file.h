#pragma once
// Reading a whole outside file into memory, as every reader here needs it:
// only a regular file is read (a folder, a device or a named pipe where a
// file is expected is refused, never waited on), no more than a limit is
// taken, a file that vanishes or fails half way is a refusal, and nothing
// throws.
#include <cstdint>
#include <string>
#include <string_view>

namespace vexal {

// Closes a file descriptor when it goes out of scope (nothing for -1).
class FileCloser {
public:
    explicit FileCloser(int fd) : fd_(fd) {}
    ~FileCloser();
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

private:
    int fd_;
};

// The most any reader takes in one piece; files claiming more are refused.
inline constexpr uint64_t kLargestReadFile = uint64_t{256} << 20;

// Reads the regular file `path` whole into `bytes`; false (and `bytes`
// empty) when it is missing, not a regular file, larger than `limit` or
// cannot be read to its end.
bool ReadWholeFile(const std::string& path, std::string& bytes, uint64_t limit = kLargestReadFile);

// Whether `path` names a regular file that can be opened for reading.
bool IsReadableFile(const std::string& path);

// `relative` ("\\" or "/" separated) joined to `folder` (ending with "/"),
// provided it stays inside that folder: no absolute path, no ".." part and
// no empty name. Empty when the path would leave the folder or names the
// folder itself.
std::string PathInsideFolder(const std::string& folder, std::string_view relative);

// Whether `path` lies inside `folder` (ending with "/") once "." and ".."
// parts are folded; the folder itself is not inside.
bool IsInsideFolder(std::string_view path, std::string_view folder);

// A "/"-separated path with "." and ".." parts folded; ".." at the top stays
// at the top.
std::string FoldedPath(std::string_view path);

}  // namespace vexal
