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
// `systems` is left empty.
bool DecodeVxl(std::string_view bytes, std::vector<std::unique_ptr<CManageData>>& systems,
               std::string& error);

// Writes through a temporary file in the same folder renamed over `path`, so
// a failed save leaves any previous file as it was.
bool SaveVxlFile(const std::string& path, const std::vector<const CManageData*>& systems,
                 std::string& error);
bool LoadVxlFile(const std::string& path, std::vector<std::unique_ptr<CManageData>>& systems,
                 std::string& error);

namespace vxl_detail {
// The body transform and its key, exposed so tests can build damaged files.
uint8_t KeyByte(std::string_view params);
void Scramble(std::string& body, uint8_t key);
void Unscramble(std::string& body, uint8_t key);
}  // namespace vxl_detail

// Atomic replacement of a file's whole content (temporary file + rename).
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace vexal
