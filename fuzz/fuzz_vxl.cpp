// libFuzzer target: a project file opened from memory.
//
// The body of a file is stored transformed, so byte mutations of a file
// rarely form a readable record. Half of the mutations therefore undo the
// transform, mutate the plain system blocks and store them again, keeping
// the body end in the parameter block in step.
#include <algorithm>
#include <cstring>
#include <string>

#include "fuzz_main.h"
#include "project/vxl_file.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr size_t kParamsAt = 50;
constexpr size_t kBodyAt = 486;

uint32_t Get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return vexal::fuzz::RunCheck(vexal::fuzz::CheckVxlFile, data, size);
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    if (seed % 2 == 0 || size <= kBodyAt || maxSize <= kBodyAt)
        return LLVMFuzzerMutate(data, size, maxSize);
    size_t end = std::clamp<size_t>(Get32(data + kParamsAt + 4), kBodyAt, size);
    std::string_view params(reinterpret_cast<const char*>(data + kParamsAt), kBodyAt - kParamsAt);
    uint8_t key = vexal::vxl_detail::KeyByte(params);
    std::string tail(reinterpret_cast<const char*>(data + end), size - end);
    if (end == kBodyAt || tail.size() >= maxSize - kBodyAt) return LLVMFuzzerMutate(data, size, maxSize);

    std::string body(reinterpret_cast<const char*>(data + kBodyAt), end - kBodyAt);
    vexal::vxl_detail::Unscramble(body, key);
    size_t room = maxSize - kBodyAt - tail.size();
    size_t used = body.size();
    body.resize(std::max(room, used));
    used = LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(body.data()), used, room);
    body.resize(used);
    vexal::vxl_detail::Scramble(body, key);

    Put32(data + kParamsAt + 4, static_cast<uint32_t>(kBodyAt + body.size()));
    std::memcpy(data + kBodyAt, body.data(), body.size());
    std::memcpy(data + kBodyAt + body.size(), tail.data(), tail.size());
    return kBodyAt + body.size() + tail.size();
}
