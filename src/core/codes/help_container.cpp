/*
 * Converts between a help file and its packed container, whose layout is set out in the header,
 * both in memory and file to file. Packing splits everything after the 16-byte head into chunks:
 * zero runs are recorded only by their length, and other bytes are copied after the record table.
 * Unpacking first checks the marker, the record count and every chunk size against the bytes
 * really present, and only then rebuilds the file. The file-level functions read the whole input,
 * call the in-memory function and replace the target atomically. On failure the error text tells
 * an unopenable, damaged or foreign container apart.
 */
#include "codes/help_container.h"

#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "codes/code_list.h"
#include "project/vxl_file.h"

namespace vexal {

namespace {

constexpr size_t kHeadSize = 16;
constexpr size_t kMarkerOffset = 16;
constexpr size_t kCountOffset = 32;
constexpr size_t kRecordsOffset = 36;
constexpr size_t kRecordSize = 20;
constexpr uint32_t kStoredChunk = 1;
// Zero runs shorter than this are stored: a record costs 20 bytes.
constexpr size_t kShortestZeroRun = 64;
// Stored chunks are cut at this size so every count fits its 4 bytes.
constexpr size_t kLongestStoredChunk = size_t{1} << 20;

// Reads a little-endian 32-bit value; the caller must have checked that four bytes exist at `at`.
uint32_t U32At(std::string_view bytes, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reverses the maker's domain and pads it with zero bytes to 16 bytes; a longer domain would be
// cut to 16.
std::string Marker() {
    std::string m(kMakerDomain);
    std::string reversed(m.rbegin(), m.rend());
    reversed.resize(16, '\0');
    return reversed;
}

}  // namespace

std::string WrongMarkerMessage() { return std::string("Not ") + kMakerDomain + " chmfile!"; }

bool UnpackContainerBytes(std::string_view all, std::string& out, std::string& error, bool* wrongMarker) {
    if (wrongMarker) *wrongMarker = false;
    out.clear();
    // The marker is the text up to its zero byte, reversed.
    std::string_view marker = all.substr(std::min(all.size(), kMarkerOffset), 16);
    if (size_t zero = marker.find('\0'); zero != std::string_view::npos) marker = marker.substr(0, zero);
    const std::string domain(marker.rbegin(), marker.rend());
    if (all.size() < kCountOffset || domain != kMakerDomain) {
        if (wrongMarker) *wrongMarker = true;
        error = WrongMarkerMessage();
        return false;
    }
    // Every count and length is checked against the bytes really there
    // before anything is written.
    if (all.size() < kRecordsOffset) {
        error = kDamagedContainerError;
        return false;
    }
    // Held in 64 bits, so the record-table end cannot overflow: a count of 3 gives 36 + 60 = 96.
    const uint64_t count = U32At(all, kCountOffset);
    const uint64_t recordsEnd = kRecordsOffset + kRecordSize * count;
    if (recordsEnd > all.size()) {
        error = kDamagedContainerError;
        return false;
    }
    uint64_t stored = 0, total = kHeadSize;
    // Sums are checked after every record, so a run of huge counts stops at the first one that
    // claims more stored bytes than follow the table, or an unpacked size above the limit.
    for (uint64_t i = 0; i < count; ++i) {
        const size_t at = kRecordsOffset + kRecordSize * i;
        const uint64_t size = U32At(all, at + 12);
        if (U32At(all, at + 4) == kStoredChunk) stored += size;
        total += size;
        if (stored > all.size() - recordsEnd || total > kMaxUnpackedSize) {
            error = kDamagedContainerError;
            return false;
        }
    }
    out.reserve(total);
    // The unpacked file begins with the 16 head bytes copied as they are; the marker and the table
    // are dropped.
    out.append(all.substr(0, kHeadSize));
    size_t from = recordsEnd;
    // Both the sizes and the stored bytes were already checked, so the substr calls below cannot
    // run past the end.
    for (uint64_t i = 0; i < count; ++i) {
        const size_t at = kRecordsOffset + kRecordSize * i;
        const size_t size = U32At(all, at + 12);
        if (U32At(all, at + 4) == kStoredChunk) {
            out.append(all.substr(from, size));
            from += size;
        } else {
            out.append(size, '\0');
        }
    }
    return true;
}

bool UnpackContainer(const std::string& container, const std::string& target, std::string& error,
                     bool* wrongMarker) {
    if (wrongMarker) *wrongMarker = false;
    std::string bytes, out;
    if (!ReadWholeFile(container, bytes)) {
        error = kOpenContainerError;
        return false;
    }
    if (!UnpackContainerBytes(bytes, out, error, wrongMarker)) return false;
    // The temporary help file's folder (a cache folder) may not exist yet.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ignored);
    if (!WriteFileAtomically(target, out)) {
        error = kWriteHelpFileError;
        return false;
    }
    return true;
}

bool PackContainer(const std::string& helpFile, const std::string& target, std::string& error) {
    std::string bytes, out;
    if (!ReadWholeFile(helpFile, bytes)) {
        error = kOpenContainerError;
        return false;
    }
    if (!PackHelpBytes(bytes, out, error)) return false;
    if (!WriteFileAtomically(target, out)) {
        error = kWriteHelpFileError;
        return false;
    }
    return true;
}

bool PackHelpBytes(std::string_view bytes, std::string& out, std::string& error) {
    out.clear();
    // Too short a file has no head to copy; the upper limit matches the one unpacking enforces, so
    // every packed file unpacks again.
    if (bytes.size() < kHeadSize || bytes.size() > kMaxUnpackedSize) {
        error = "Not a help file!";
        return false;
    }
    struct Chunk {
        bool stored;
        size_t from, size;
    };
    std::vector<Chunk> chunks;
    // The length of the run of zero bytes at `i`, counted up to `limit`.
    auto zerosAt = [&bytes](size_t i, size_t limit) {
        size_t run = 0;
        while (i + run < bytes.size() && run < limit && bytes[i + run] == '\0') ++run;
        return run;
    };
    size_t at = kHeadSize;
    while (at < bytes.size()) {
        const size_t zeros = zerosAt(at, bytes.size());
        // A zero run reaching the end becomes a zero chunk even when shorter than 64 bytes, but
        // only when a chunk starts at that run.
        if (zeros >= kShortestZeroRun || at + zeros == bytes.size()) {
            chunks.push_back({false, at, zeros});
            at += zeros;
            continue;
        }
        // A stored chunk runs up to the next long zero run.
        size_t end = at;
        // Short zero runs are stepped over whole and non-zero bytes one at a time. For a head, 10
        // non-zero bytes, 100 zeros and 5 non-zero bytes, the chunks are: stored 10, zero 100,
        // stored 5.
        while (end < bytes.size() && end - at < kLongestStoredChunk) {
            const size_t run = zerosAt(end, kShortestZeroRun);
            if (run >= kShortestZeroRun) break;
            end += run == 0 ? 1 : run;
        }
        chunks.push_back({true, at, end - at});
        at = end;
    }
    out.assign(bytes.substr(0, kHeadSize));
    out += Marker();
    PutU32(out, static_cast<uint32_t>(chunks.size()));
    // Offsets count from 16 because the unpacked file starts with the head.
    size_t written = kHeadSize;
    for (const Chunk& c : chunks) {
        PutU32(out, static_cast<uint32_t>(written));  // where the chunk lands, for a reader's eye
        // Unpacking reads only the kind at +4 and the size at +12; the other words are written as
        // the offset and zeros.
        PutU32(out, c.stored ? kStoredChunk : 0);
        PutU32(out, 0);
        PutU32(out, static_cast<uint32_t>(c.size));
        PutU32(out, 0);
        written += c.size;
    }
    for (const Chunk& c : chunks)
        if (c.stored) out.append(bytes.substr(c.from, c.size));
    return true;
}

}  // namespace vexal
