#include "export/xlsx_writer.h"

#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <tuple>

#include "export/export_text.h"
#include "files/whole_file.h"
#include "project/vxl_file.h"
#include "report/page_texts.h"
#include "text/text.h"

namespace vexal {
namespace {

constexpr const char* kEmptySheetName = "系统";
constexpr lxw_color_t kCaptionFill = 0xC0C0C0;  // the Word table's caption grey
constexpr double kColumnWidth = 12;
constexpr double kLineHeight = 15;  // points, Excel's default row

// UTF-16 units of the UTF-8 character starting with byte `lead`.
int Utf16Units(unsigned char lead) { return lead >= 0xF0 ? 2 : 1; }
bool IsLead(unsigned char c) { return (c & 0xC0) != 0x80; }

// The longest prefix of whole characters within `units` UTF-16 units.
std::string CutToUnits(const std::string& text, int units) {
    int used = 0;
    size_t i = 0;
    while (i < text.size()) {
        const int u = Utf16Units(static_cast<unsigned char>(text[i]));
        if (used + u > units) break;
        used += u;
        size_t next = i + 1;
        while (next < text.size() && !IsLead(static_cast<unsigned char>(text[next]))) ++next;
        i = next;
    }
    return text.substr(0, i);
}

bool Taken(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (EqualsIgnoreAsciiCase(n, name)) return true;
    return false;
}

enum class CellStyle { Plain, Bold, Caption };

constexpr double kA4WidthCm = 21.0;
constexpr int kPaperA4 = 9;
// A column of kColumnWidth characters prints this wide: Excel's 7-pixel
// digit per character plus 5 pixels of padding, at 96 pixels an inch.
constexpr double kColumnCm = (kColumnWidth * 7 + 5) / 96.0 * 2.54;
// Below this the 11-point cells of a portrait page shrink past easy reading.
constexpr double kReadableScale = 0.8;
constexpr double kCmPerInch = 2.54;
// Excel takes at most 255 characters of header or footer, codes included.
constexpr int kHeaderTextLimit = 200;

const char* AlignCode(HAlign a) {
    switch (a) {
        case HAlign::Left:
            return "&L";
        case HAlign::Right:
            return "&R";
        case HAlign::Center:
            break;
    }
    return "&C";
}

// '&' starts a code in a header or footer; a plain one is doubled.
std::string HeaderFooterText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += '&';
        out += c;
    }
    return out;
}

// One workbook being written, with its formats made once each.
class Workbook {
public:
    explicit Workbook(lxw_workbook* wb) : wb_(wb) {}

    // `decimals` < 0 for a text cell; table cells are centred as in the grid.
    lxw_format* FormatOf(CellStyle style, int decimals, bool centred) {
        auto [it, added] = formats_.try_emplace({style, decimals, centred}, nullptr);
        if (!added) return it->second;
        lxw_format* f = workbook_add_format(wb_);
        if (style != CellStyle::Plain) format_set_bold(f);
        if (style == CellStyle::Caption) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, kCaptionFill);
            format_set_text_wrap(f);
            format_set_align(f, LXW_ALIGN_VERTICAL_CENTER);
        }
        // Heading values stay beside their labels, numbers too.
        format_set_align(f, centred ? LXW_ALIGN_CENTER : LXW_ALIGN_LEFT);
        if (decimals >= 0) format_set_num_format(f, DecimalFormat(decimals).c_str());
        it->second = f;
        return f;
    }

    // A number text as a number, any other text as text; an empty caption
    // cell still gets its shading.
    lxw_error Write(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, const std::string& text,
                    CellStyle style, bool centred) {
        if (text.empty())
            return style == CellStyle::Caption ? worksheet_write_blank(ws, row, col, FormatOf(style, -1, centred))
                                               : LXW_NO_ERROR;
        if (auto number = ReadDecimalCell(text))
            return worksheet_write_number(ws, row, col, number->value,
                                          FormatOf(style, number->decimals, centred));
        return worksheet_write_string(ws, row, col, XmlSafeText(text).c_str(), FormatOf(style, -1, centred));
    }

private:
    lxw_workbook* wb_;
    std::map<std::tuple<CellStyle, int, bool>, lxw_format*> formats_;
};

void SetUpPrinting(lxw_worksheet* ws, lxw_row_t captionRow, int columns, const PageSettings& page,
                   const PageDecor& decor, const std::function<void(lxw_error)>& keep) {
    const SheetPrintSetup setup = SheetPrintSetupOf(columns, page, decor);
    worksheet_set_paper(ws, kPaperA4);
    if (setup.landscape)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    worksheet_fit_to_pages(ws, 1, 0);
    keep(worksheet_repeat_rows(ws, captionRow, captionRow));
    worksheet_set_margins(ws, page.leftMargin / kCmPerInch, page.rightMargin / kCmPerInch,
                          page.upMargin / kCmPerInch, page.bottomMargin / kCmPerInch);
    if (!setup.header.empty()) {
        lxw_header_footer_options options{};
        options.margin = page.headerToTop / kCmPerInch;
        keep(worksheet_set_header_opt(ws, setup.header.c_str(), &options));
    }
    if (!setup.footer.empty()) {
        lxw_header_footer_options options{};
        options.margin = page.fooderToBottom / kCmPerInch;
        keep(worksheet_set_footer_opt(ws, setup.footer.c_str(), &options));
    }
}

lxw_error WriteSystem(Workbook& book, lxw_worksheet* ws, const ExportSystem& system, const PageSettings& page,
                      const PageDecor& decor) {
    lxw_error err = LXW_NO_ERROR;
    auto keep = [&err](lxw_error e) {
        if (err == LXW_NO_ERROR) err = e;
    };
    lxw_row_t row = 0;
    for (const WordParagraph& line : system.heading) {
        lxw_col_t col = 0;
        for (const WordRun& run : line) {
            // The spaces between items are the cell boundaries here.
            if (run.text.find_first_not_of(' ') == std::string::npos && !run.bold) continue;
            keep(book.Write(ws, row, col++, run.text, run.bold ? CellStyle::Bold : CellStyle::Plain, false));
        }
        ++row;
    }
    const lxw_row_t table = row + 1;  // an empty row between heading and table
    const int columns = system.TableColumns();
    if (columns > 0) keep(worksheet_set_column(ws, 0, static_cast<lxw_col_t>(columns - 1), kColumnWidth, nullptr));
    // The caption row is as high as its captions have lines; a reader does
    // not fit heights to wrapped texts by itself.
    size_t lines = 1;
    for (const std::string& caption : system.TableRow(1))
        lines = std::max(lines, static_cast<size_t>(std::count(caption.begin(), caption.end(), '\n')) + 1);
    keep(worksheet_set_row(ws, table, kLineHeight * static_cast<double>(std::min<size_t>(lines, 10)), nullptr));
    for (int r = 1; r <= system.TableRows(); ++r) {
        const std::vector<std::string> texts = system.TableRow(r);
        const CellStyle style = r == 1 ? CellStyle::Caption : CellStyle::Plain;
        for (size_t c = 0; c < texts.size(); ++c)
            keep(book.Write(ws, table + static_cast<lxw_row_t>(r - 1), static_cast<lxw_col_t>(c), texts[c],
                            style, true));
    }
    SetUpPrinting(ws, table, columns, page, decor, keep);
    return err;
}

bool ReadWhole(const std::filesystem::path& path, std::string& bytes) { return ReadWholeFile(path.string(), bytes); }

// A private folder for the library's own file and its scratch files,
// removed with everything in it when the export ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        std::string base = std::filesystem::temp_directory_path(ec).string();
        if (ec || base.empty()) base = "/tmp";
        std::string templ = base + "/vexal-xlsx-XXXXXX";
        if (::mkdtemp(templ.data())) path_ = templ;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

SheetPrintSetup SheetPrintSetupOf(int tableColumns, const PageSettings& page, const PageDecor& decor) {
    SheetPrintSetup s;
    const double portrait = std::max(1.0, kA4WidthCm - page.leftMargin - page.rightMargin);
    const double table = std::max(1, tableColumns) * kColumnCm;
    s.scaleNeeded = std::min(1.0, portrait / table);
    s.landscape = s.scaleNeeded < kReadableScale;
    if (page.headerCheck && !decor.headerText.empty())
        s.header = AlignCode(PageHeaderAlign(page.headerIndex)) +
                   HeaderFooterText(CutToUnits(decor.headerText, kHeaderTextLimit));
    if (page.fooderCheck) {
        // Excel numbers the pages itself: &P the page, &N how many there are.
        const std::string number = page.numberIndex == 1 ? "&N-&P" : "&P";
        for (const FooterItem& item : FooterItems(page.fooderIndex, number, HeaderFooterText(decor.dateText)))
            s.footer += AlignCode(item.align) + item.text;
    }
    return s;
}

std::vector<std::string> SheetNames(const std::vector<std::string>& systemNames) {
    std::vector<std::string> out;
    for (const std::string& original : systemNames) {
        std::string name = XmlSafeText(original);
        for (char& c : name)
            if (c == '[' || c == ']' || c == ':' || c == '*' || c == '?' || c == '/' || c == '\\' ||
                c == '\t' || c == '\n')
                c = '_';
        // Excel refuses an apostrophe at either end (it quotes sheet names).
        if (!name.empty() && name.front() == '\'') name.front() = '_';
        name = CutToUnits(name, kSheetNameLimit);
        if (!name.empty() && name.back() == '\'') name.back() = '_';
        if (name.empty()) name = kEmptySheetName;
        // Excel keeps "History" for itself.
        if (EqualsIgnoreAsciiCase(name, "History")) name += "_";
        std::string unique = name;
        for (int n = 2; Taken(out, unique) && n < 100000; ++n) {
            const std::string suffix = " (" + std::to_string(n) + ")";
            unique = CutToUnits(name, kSheetNameLimit - static_cast<int>(suffix.size())) + suffix;
        }
        out.push_back(unique);
    }
    return out;
}

bool WriteXlsxFile(const std::string& path, const std::vector<ExportSystem>& systems, const PageSettings& page,
                   const PageDecor& decor, std::string& error) {
    auto fail = [&error](const std::string& reason) {
        error = std::string(kMsgWriteFailed) + reason + "!";
        return false;
    };
    ScratchFolder scratch;
    if (scratch.Path().empty()) return fail("无法建立临时文件");
    const std::string file = scratch.Path() + "/book.xlsx";
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(scratch.Path().c_str());
    lxw_workbook* wb = workbook_new_opt(file.c_str(), &options);
    if (!wb) return fail("无法建立工作簿");
    Workbook book(wb);
    std::vector<std::string> names;
    for (const ExportSystem& s : systems) names.push_back(s.name);
    const std::vector<std::string> sheets = SheetNames(names);
    lxw_error err = LXW_NO_ERROR;
    for (size_t i = 0; i < systems.size() && err == LXW_NO_ERROR; ++i) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheets[i].c_str());
        err = ws ? WriteSystem(book, ws, systems[i], page, decor) : LXW_ERROR_SHEETNAME_ALREADY_USED;
    }
    // Closing frees the workbook whatever happened before.
    const lxw_error closed = workbook_close(wb);
    if (err == LXW_NO_ERROR) err = closed;
    if (err != LXW_NO_ERROR) return fail(lxw_strerror(err));
    std::string bytes;
    if (!ReadWhole(file, bytes)) return fail("无法读取临时文件");
    std::string reason;
    if (!WriteFileAtomically(path, bytes, &reason)) return fail(reason);
    return true;
}

}  // namespace vexal
