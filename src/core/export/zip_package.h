#pragma once
// An Office Open XML package is a zip archive of named parts. Built in memory
// so the file can then be written in one atomic step.
#include <string>
#include <vector>

namespace vexal {

struct PackagePart {
    std::string name;     // path inside the archive, "word/document.xml"
    std::string content;
};

// The archive of `parts` in their order (deflated). False with `error` when
// the zip library refuses.
bool ZipPackage(const std::vector<PackagePart>& parts, std::string& bytes, std::string& error);

}  // namespace vexal
