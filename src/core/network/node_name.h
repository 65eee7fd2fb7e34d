#pragma once
// A segment's node name as the network compares it (upper-cased), in 16
// bytes: names of up to 15 bytes, which is nearly every name, are kept in
// place; longer ones on the heap. Half a std::string, so a network of many
// segments keeps more of them in cache.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "text/text.h"

namespace vexal {

class NodeName {
public:
    NodeName() { SetEmpty(); }
    NodeName(std::string_view text) { Assign(text, false); }  // NOLINT(google-explicit-constructor)
    NodeName(const NodeName& o) { Assign(o.view(), false); }
    NodeName(NodeName&& o) noexcept {
        std::memcpy(bytes_, o.bytes_, sizeof bytes_);
        o.SetEmpty();
    }
    NodeName& operator=(const NodeName& o) {
        if (this != &o) *this = NodeName(o);
        return *this;
    }
    NodeName& operator=(NodeName&& o) noexcept {
        if (this != &o) {
            Free();
            std::memcpy(bytes_, o.bytes_, sizeof bytes_);
            o.SetEmpty();
        }
        return *this;
    }
    NodeName& operator=(std::string_view text) { return *this = NodeName(text); }
    ~NodeName() { Free(); }

    // The cell text with its ASCII letters upper-cased (Chinese names pass unchanged).
    static NodeName Upper(std::string_view text) {
        NodeName n;
        n.Assign(text, true);
        return n;
    }

    const char* c_str() const { return OnHeap() ? Heap() : bytes_; }
    const char* data() const { return c_str(); }
    size_t size() const {
        if (!OnHeap()) return kSmall - static_cast<unsigned char>(bytes_[kSmall]);
        uint32_t n;
        std::memcpy(&n, bytes_ + sizeof(char*), sizeof n);
        return n;
    }
    bool empty() const { return size() == 0; }
    std::string_view view() const { return {data(), size()}; }
    operator std::string_view() const { return view(); }  // NOLINT(google-explicit-constructor)
    std::string str() const { return std::string(view()); }

    friend bool operator==(const NodeName& a, const NodeName& b) { return a.view() == b.view(); }
    friend bool operator==(const NodeName& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const NodeName& a, const char* b) { return a.view() == std::string_view(b); }

private:
    // In place: the text, a NUL after it, and in the last byte 15 minus the
    // length (so a 15-byte name ends in the NUL it needs). On the heap: the
    // pointer, the length, and 0xFF in the last byte.
    static constexpr size_t kSmall = 15;
    static constexpr unsigned char kHeap = 0xFF;

    bool OnHeap() const { return static_cast<unsigned char>(bytes_[kSmall]) == kHeap; }
    char* Heap() const {
        char* p;
        std::memcpy(&p, bytes_, sizeof p);
        return p;
    }
    void SetEmpty() {
        bytes_[0] = '\0';
        bytes_[kSmall] = static_cast<char>(kSmall);
    }
    void Free() {
        if (OnHeap()) delete[] Heap();
    }
    static void Copy(char* to, std::string_view text, bool upper) {
        for (size_t i = 0; i < text.size(); ++i) to[i] = upper ? UpperAscii(text[i]) : text[i];
        to[text.size()] = '\0';
    }
    // Only on a fresh or emptied name.
    void Assign(std::string_view text, bool upper) {
        if (text.size() <= kSmall) {
            Copy(bytes_, text, upper);
            bytes_[kSmall] = static_cast<char>(kSmall - text.size());
            return;
        }
        if (text.size() > UINT32_MAX - 1) throw std::length_error("node name");
        char* p = new char[text.size() + 1];
        Copy(p, text, upper);
        const auto n = static_cast<uint32_t>(text.size());
        std::memcpy(bytes_, &p, sizeof p);
        std::memcpy(bytes_ + sizeof p, &n, sizeof n);
        bytes_[kSmall] = static_cast<char>(kHeap);
    }

    char bytes_[kSmall + 1];
};

}  // namespace vexal
