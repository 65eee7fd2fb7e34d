#pragma once
// The texts of the page header and footer of a printed report.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexal {

enum class HAlign { Left, Center, Right };

// The project's path name, upper-cased (ASCII letters), without the extension
// ".VXL" and without its folder; "" for a project not saved yet. Both "/" and
// "\" end a folder, so a stored Windows path gives its file name too.
std::string PageHeaderText(std::string_view projectPath);

// "HF_HeaderIndex": 0 left, 1 centred, 2 right.
HAlign PageHeaderAlign(int headerIndex);

// "HF_NumberIndex": 0 "%d" (the current page), 1 "%d-%d" (total, current).
std::string FooterPageText(int numberIndex, int totalPages, int currentPage);

struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
};

// "HF_TimeIndex": 0 today; 1 the project file's last modification, or today
// while the project has no file (or the file cannot be read).
CalendarDate FooterDate(int timeIndex, const CalendarDate& today,
                        const std::optional<CalendarDate>& fileDate);
// "%Y-%m-%d".
std::string FooterDateText(const CalendarDate& date);

struct FooterItem {
    std::string text;
    HAlign align;
};
// "HF_FooderIndex": 0 page text centred, 1 page text right, 2 date centred,
// 3 date right, 4 page text centred and date right, 5 date centred and page
// text right.
std::vector<FooterItem> FooterItems(int fooderIndex, const std::string& pageText,
                                    const std::string& dateText);

}  // namespace vexal
