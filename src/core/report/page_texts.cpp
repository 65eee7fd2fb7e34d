/*
 * Turns the header and footer settings indices into the strings and alignments the printer draws.
 * The header text comes from the project path. The footer combines a page text and a date text,
 * each built separately, into at most two aligned items.
 */
#include "report/page_texts.h"

#include "text/text.h"

namespace vexal {

std::string PageHeaderText(std::string_view projectPath) {
    // Upper-casing first makes the ".VXL" test match ".vxl" too; the extension is cut before the
    // folder, so "C:\proj\pipe.vxl" gives "PIPE".
    std::string text = UpperAscii(projectPath);
    constexpr std::string_view kExtension = ".VXL";
    if (text.size() >= kExtension.size() &&
        std::string_view(text).substr(text.size() - kExtension.size()) == kExtension)
        text.resize(text.size() - kExtension.size());
    size_t slash = text.find_last_of("/\\");
    if (slash != std::string::npos) text.erase(0, slash + 1);
    return text;
}

HAlign PageHeaderAlign(int headerIndex) {
    switch (headerIndex) {
        case 0: return HAlign::Left;
        case 2: return HAlign::Right;
        // Any index other than 0 or 2 is centred.
        default: return HAlign::Center;
    }
}

std::string FooterPageText(int numberIndex, int totalPages, int currentPage) {
    // Any index other than 1 prints only the current page; total 12, page 3 with index 1 gives
    // "12-3".
    if (numberIndex == 1) return Format("%d-%d", totalPages, currentPage);
    return Format("%d", currentPage);
}

CalendarDate FooterDate(int timeIndex, const CalendarDate& today,
                        const std::optional<CalendarDate>& fileDate) {
    if (timeIndex == 1 && fileDate) return *fileDate;
    return today;
}

std::string FooterDateText(const CalendarDate& date) {
    // Zero-padded, so month 3 prints as "03".
    return Format("%04d-%02d-%02d", date.year, date.month, date.day);
}

std::vector<FooterItem> FooterItems(int fooderIndex, const std::string& pageText,
                                    const std::string& dateText) {
    switch (fooderIndex) {
        case 0: return {{pageText, HAlign::Center}};
        case 1: return {{pageText, HAlign::Right}};
        case 2: return {{dateText, HAlign::Center}};
        case 3: return {{dateText, HAlign::Right}};
        case 4: return {{pageText, HAlign::Center}, {dateText, HAlign::Right}};
        case 5: return {{dateText, HAlign::Center}, {pageText, HAlign::Right}};
    }
    // An index outside 0..5 gives no footer items.
    return {};
}

}  // namespace vexal
