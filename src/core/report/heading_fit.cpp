#include "report/heading_fit.h"

#include <algorithm>
#include <cmath>

namespace vexal {
namespace {

constexpr int kFamilyWidth = 60;  // the width the families' offsets assume
constexpr int kItemGap = 1;       // font heights between two items moved together

bool Fits(const ReportLine& line, double width) {
    for (size_t i = 0; i < line.size(); ++i) {
        const double end = line[i].offset + HeadingTextWidth(line[i].text);
        const double limit = i + 1 < line.size() ? line[i + 1].offset : width;
        if (line[i].offset < 0 || end > limit) return false;
    }
    return true;
}

}  // namespace

double HeadingTextWidth(std::string_view utf8) {
    double width = 0;
    for (unsigned char c : utf8) {
        if (c < 0x80)
            width += 0.6;
        else if ((c & 0xC0) != 0x80)  // the lead byte of a multi-byte character
            width += 1.0;
    }
    return width;
}

std::vector<ReportLine> FitHeadingLines(const std::vector<ReportLine>& lines, double width) {
    std::vector<ReportLine> out;
    const double scale = width > 0 ? std::min(1.0, width / kFamilyWidth) : 1.0;
    for (const ReportLine& line : lines) {
        if (Fits(line, width)) {
            out.push_back(line);
            continue;
        }
        ReportLine current;
        int base = 0;      // scaled offset of the first item of a continuation line
        double end = 0;    // where the last placed item ends
        for (const ReportItem& item : line) {
            const int scaled = static_cast<int>(std::floor(item.offset * scale));
            const double w = HeadingTextWidth(item.text);
            int x = scaled - base;
            if (!current.empty()) x = std::max(x, static_cast<int>(std::ceil(end)) + kItemGap);
            if (!current.empty() && x + w > width) {
                out.push_back(std::move(current));
                current.clear();
                base = scaled;
                x = 0;
            }
            x = std::max(x, 0);
            current.push_back({item.text, x});
            end = x + w;
        }
        out.push_back(std::move(current));
    }
    return out;
}

}  // namespace vexal
