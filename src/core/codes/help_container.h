#pragma once
// The packed container some code texts are shipped in: the help file's first
// 16 bytes, a marker, and the rest of the file as chunks that are either
// stored or runs of zero bytes (little-endian throughout).
//
//   0   16      the help file's first 16 bytes
//   16  16      the maker's domain name reversed, then a zero byte
//   32  4       number of chunk records C
//   36  20 * C  records: +4 kind (1 = stored, other = zero run), +12 byte count
//   ...         the stored bytes of the stored chunks, in record order
#include <cstdint>
#include <string>
#include <string_view>

namespace vexal {

// 15 characters: the marker is this text reversed and a zero byte.
inline constexpr const char* kMakerDomain = "c.brookvane.com";

inline constexpr const char* kOpenContainerError = "Open file error!";
inline constexpr const char* kWriteHelpFileError = "Write file error!";
// A container whose records do not agree with its size.
inline constexpr const char* kDamagedContainerError = "Damaged chmfile!";
// "Not " + the maker's domain name + " chmfile!"
std::string WrongMarkerMessage();

// Unpacks `container` into `target`. The whole container is checked before
// anything is written, and the target is replaced only by a complete file
// (written beside it, then renamed), so a failure leaves no partial file.
// On failure `error` is one of the messages above; `wrongMarker` tells the
// marker case apart (it is shown as a warning).
bool UnpackContainer(const std::string& container, const std::string& target, std::string& error,
                     bool* wrongMarker = nullptr);

// Packs the help file `helpFile` into the container `target`; runs of zero
// bytes are not stored.
bool PackContainer(const std::string& helpFile, const std::string& target, std::string& error);

// The same on bytes in memory: `out` is the help file.
bool UnpackContainerBytes(std::string_view container, std::string& out, std::string& error,
                          bool* wrongMarker = nullptr);
// The container of the help file `helpFile` in memory.
bool PackHelpBytes(std::string_view helpFile, std::string& out, std::string& error);

// The most a container may unpack to; zero runs cost nothing to claim.
inline constexpr uint64_t kMaxUnpackedSize = uint64_t{256} << 20;

}  // namespace vexal
