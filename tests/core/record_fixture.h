#pragma once
// Builds record bytes by hand, the way a stored file holds them.
#include <cstdint>
#include <string>
#include <string_view>

#include "text/text.h"

namespace vexal::test {

inline std::string Line(std::string_view utf8) {
    std::string gbk = Utf8ToGbk(utf8);
    std::string out;
    uint32_t n = static_cast<uint32_t>(gbk.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    return out + gbk;
}

// Splits record bytes back into its line texts (UTF-8).
inline std::vector<std::string> Lines(std::string_view bytes) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos + 4 <= bytes.size()) {
        uint32_t n = 0;
        for (int i = 0; i < 4; ++i)
            n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
        pos += 4;
        out.push_back(GbkToUtf8(bytes.substr(pos, n)));
        pos += n;
    }
    return out;
}

}  // namespace vexal::test
