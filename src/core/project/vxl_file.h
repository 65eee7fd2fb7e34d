#pragma once
// The project file (.VXL): a fixed header, a parameter block, one block per
// system carrying its record text (stored through a bit-wise transform) and a
// trailer of filler bytes. Integers are little-endian.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexal {

class CManageData;

inline constexpr const char* kMakerAddress = "https://www.brookvane.com/";  // 26 bytes

// The whole file for `systems` in list order. `seed` drives the filler and
// key bytes; two seeds give different bytes that read back the same.
std::string EncodeVxl(const std::vector<const CManageData*>& systems, uint32_t seed);

// Parses a whole file. On failure `error` holds the message to show and
// `systems` is left empty. When the file opens but some damaged rows or cells
// had to be left out, `warning` says which (empty otherwise); it must be shown.
bool DecodeVxl(std::string_view bytes, std::vector<std::unique_ptr<CManageData>>& systems,
               std::string& error, std::string* warning = nullptr);

// Writes through a temporary file in the same folder as the file it replaces
// (a symbolic link is followed), renamed over it, so a failed or interrupted
// save leaves any previous file as it was. A read-only file is not replaced;
// `readOnly` then says so. The message gives the system's reason.
bool SaveVxlFile(const std::string& path, const std::vector<const CManageData*>& systems,
                 std::string& error, bool* readOnly = nullptr);
// Reads the header first and then no more than the file says it holds.
bool LoadVxlFile(const std::string& path, std::vector<std::unique_ptr<CManageData>>& systems,
                 std::string& error, std::string* warning = nullptr);

namespace vxl_detail {
// The body transform and its key, exposed so tests can build damaged files.
uint8_t KeyByte(std::string_view params);
void Scramble(std::string& body, uint8_t key);
void Unscramble(std::string& body, uint8_t key);
}  // namespace vxl_detail

// Atomic replacement of a file's whole content (temporary file + rename, see
// SaveVxlFile). On failure `reason` says why in the user's words.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* reason = nullptr, bool* readOnly = nullptr);

// The message of a save that did not happen; the reason and "!" follow.
inline constexpr const char* kMsgWriteFailed = "文件写入失败!";

// Temporary files of a save are named "." + the file's name + this mark + six
// characters, in the file's folder; a later save removes ones left behind.
inline constexpr const char* kSaveTemporaryMark = ".vexal-tmp-";

}  // namespace vexal
