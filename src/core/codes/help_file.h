#pragma once
// Reading pages out of compiled help files (through chmlib) and the page
// addresses the help views use: "mk:@MSITStore:FILE::/PAGE" for a page inside
// a help file, a plain path for a page file in a folder.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexal {

inline constexpr const char* kHelpStorePrefix = "mk:@MSITStore:";

// An open compiled help file.
class HelpFile {
public:
    // Nothing when `path` is not a readable help file.
    static std::unique_ptr<HelpFile> Open(const std::string& path);
    ~HelpFile();
    HelpFile(const HelpFile&) = delete;
    HelpFile& operator=(const HelpFile&) = delete;

    // The bytes of the object at `path` ("/html/page.htm"); false when the
    // file holds no such object or it cannot be read whole.
    bool Read(const std::string& path, std::string& bytes) const;
    // The page shown when no page is named, from the file's own settings
    // (empty when it names none).
    std::string DefaultTopic() const;

private:
    explicit HelpFile(void* handle) : handle_(handle) {}
    void* handle_;
};

// A parsed page address. `inHelpFile` tells an address into a help file from
// a plain file path; `fragment` is the part after "#", without it.
struct HelpAddress {
    bool inHelpFile = false;
    std::string file;  // the help file or the page file
    std::string page;  // inside the help file, starting with "/"
    std::string fragment;
};

HelpAddress ParseHelpAddress(std::string_view address);
std::string MakeHelpAddress(const std::string& helpFile, const std::string& page);

// Whether `link` names an outside resource ("http:", "mailto:", ...) that no
// help view resolves.
bool IsOutsideLink(std::string_view link);

// The address a link (or image source) `link` on the page at `base` leads to:
// relative to the page's folder, inside the same help file for a help file
// page; "." and ".." are folded, and a link cannot climb above the help
// file's root.
std::string ResolveHelpLink(std::string_view base, std::string_view link);

// The address of the page really shown at `address`: an address into a help
// file that names no page gets the file's default topic, so links on that
// page resolve from the page's own folder. Other addresses come back as given.
std::string ShownHelpAddress(std::string_view address);

// The folder a page's links may read from, for a page the program itself
// opened at `address`: the folder of its file, or, for a file under a "GB"
// folder, that whole "GB" folder (a code's pages may lead to another code's).
std::string HelpReadRoot(std::string_view address);

// The bytes at an address (page, image): from the help file or the plain
// file. False when there are none, and when `folders` is not empty and the
// file lies in none of them (each ending with "/"): a page's links are only
// followed into the folders its view was given.
bool ReadHelpAddress(std::string_view address, std::string& bytes,
                     const std::vector<std::string>& folders = {});

// A page's text as UTF-8: pages that declare a Chinese code page (or that are
// not valid UTF-8) are converted from GBK.
std::string HelpPageText(std::string_view bytes);

}  // namespace vexal
