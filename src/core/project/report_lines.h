#pragma once
// The heading lines a family prints above its grid, and the same content as
// Word paragraphs, described as data for the printing and export code.
#include <string>
#include <vector>

namespace vexal {

// One item of a printed line; `offset` is in text heights from the left margin.
struct ReportItem {
    std::string text;
    int offset = 0;
};
using ReportLine = std::vector<ReportItem>;

// A Word paragraph is a sequence of runs: labels normal, values bold.
struct WordRun {
    std::string text;
    bool bold = false;
};
using WordParagraph = std::vector<WordRun>;

}  // namespace vexal
