#include "export/docx_writer.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "export/export_text.h"
#include "project/vxl_file.h"
#include "report/page_settings.h"
#include "report/page_texts.h"
#include "text/text.h"

namespace vexal {
namespace {

constexpr const char* kWordNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kPackageRelNs = "http://schemas.openxmlformats.org/package/2006/relationships";
constexpr const char* kTypesNs = "http://schemas.openxmlformats.org/package/2006/content-types";

// A4 in twentieths of a point, as the printed report uses.
constexpr int kPageWidth = 11906;
constexpr int kPageHeight = 16838;
// No table column narrower than a quarter of a centimetre, however many
// columns a grid has or however wide the margins are set.
constexpr int kMinColumnWidth = 142;
// Narrow cell margins (0.05 cm): a grid has up to fifteen columns on the
// text width, and a number such as "0.00053" should stay on one line.
constexpr int kCellMargin = 28;
// Column shares: every column gets room for a few characters, and one long
// text does not squeeze the others to nothing.
constexpr int kMinColumnWeight = 3;
constexpr int kMaxColumnWeight = 24;

int Twips(double centimetres) {
    const double t = centimetres * 1440.0 / 2.54;
    if (!std::isfinite(t) || t < 0) return 0;
    return static_cast<int>(std::lround(std::min(t, 31680.0)));  // 22 inches, Word's limit
}

std::string Str(int v) { return std::to_string(v); }

std::string XmlText(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

pugi::xml_document NewDocument() {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    decl.append_attribute("standalone") = "yes";
    return doc;
}

pugi::xml_node Child(pugi::xml_node parent, const char* name) { return parent.append_child(name); }

pugi::xml_node Val(pugi::xml_node parent, const char* name, const std::string& value) {
    pugi::xml_node n = parent.append_child(name);
    n.append_attribute("w:val") = value.c_str();
    return n;
}

// Text of a run; a line break in the text (captions have them) becomes a
// break inside the cell, not a new paragraph.
void AppendText(pugi::xml_node run, const std::string& text) {
    const std::string clean = XmlSafeText(text);
    size_t start = 0;
    while (start <= clean.size()) {
        size_t end = clean.find('\n', start);
        if (end == std::string::npos) end = clean.size();
        if (start != 0) Child(run, "w:br");
        if (end > start) {
            pugi::xml_node t = Child(run, "w:t");
            t.append_attribute("xml:space") = "preserve";
            t.text().set(clean.substr(start, end - start).c_str());
        }
        start = end + 1;
    }
}

// `halfPoints` other than the document's own size is set on the run.
void AppendRun(pugi::xml_node paragraph, const std::string& text, bool bold,
               int halfPoints = kWordFontHalfPoints) {
    if (text.empty()) return;
    pugi::xml_node run = Child(paragraph, "w:r");
    if (bold || halfPoints != kWordFontHalfPoints) {
        pugi::xml_node rpr = Child(run, "w:rPr");
        if (bold) {
            Child(rpr, "w:b");
            Child(rpr, "w:bCs");
        }
        if (halfPoints != kWordFontHalfPoints) {
            Val(rpr, "w:sz", Str(halfPoints));
            Val(rpr, "w:szCs", Str(halfPoints));
        }
    }
    AppendText(run, text);
}

void AppendHeading(pugi::xml_node body, const std::vector<WordParagraph>& heading) {
    for (const WordParagraph& line : heading) {
        pugi::xml_node p = Child(body, "w:p");
        // A heading stays on the page of its table.
        Child(Child(p, "w:pPr"), "w:keepNext");
        for (const WordRun& run : line) AppendRun(p, run.text, run.bold);
    }
}

void AppendBorders(pugi::xml_node tblPr) {
    pugi::xml_node borders = Child(tblPr, "w:tblBorders");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        pugi::xml_node b = Val(borders, side, "single");
        b.append_attribute("w:sz") = "4";
        b.append_attribute("w:space") = "0";
        b.append_attribute("w:color") = "auto";
    }
}

// Calls `use(row, column, width)` for every line of every cell of the table
// from table row `firstRow` on, with the line's display width (wide
// characters counting two); row 1 holds the captions.
template <class Use>
void ForEachCellLine(const ExportSystem& system, int columns, int firstRow, Use use) {
    for (int r = firstRow; r <= system.TableRows(); ++r) {
        const std::vector<std::string> texts = system.TableRow(r);
        for (size_t c = 0; c < texts.size() && c < static_cast<size_t>(columns); ++c) {
            size_t start = 0;
            while (start <= texts[c].size()) {
                size_t end = texts[c].find('\n', start);
                if (end == std::string::npos) end = texts[c].size();
                use(r, c, DisplayWidth(std::string_view(texts[c]).substr(start, end - start)));
                start = end + 1;
            }
        }
    }
}

// The text width shared out by what the columns hold (their widest cell, or
// half their widest caption line, wide characters counting two), so numbers
// keep to one line and long captions wrap instead.
std::vector<int> ColumnShares(const ExportSystem& system, int columns, int textWidth) {
    std::vector<int> weight(static_cast<size_t>(columns), kMinColumnWeight);
    ForEachCellLine(system, columns, 1, [&weight](int row, size_t column, int width) {
        if (row == 1) width = (width + 1) / 2;  // a caption may take two lines more
        weight[column] = std::clamp(width, weight[column], kMaxColumnWeight);
    });
    long total = 0;
    for (int w : weight) total += w;
    std::vector<int> widths;
    for (int w : weight)
        widths.push_back(std::max(kMinColumnWidth, static_cast<int>(static_cast<long>(textWidth) * w / total)));
    return widths;
}

// The width (twips) a text of `display` narrow-character widths takes at
// `halfPoints`: a narrow character is half the font's size in 宋体, with some
// slack for a face a reader puts in its place, plus the cell's margins.
int TextTwips(int display, int halfPoints) {
    return display * halfPoints * 5 * 23 / 20 + 2 * kCellMargin + 30;
}

// What each column needs to show every cell on one line, and each caption
// line on one line when `captions`.
std::vector<int> ColumnNeeds(const ExportSystem& system, int columns, int halfPoints, bool captions) {
    std::vector<int> need(static_cast<size_t>(columns), kMinColumnWidth);
    ForEachCellLine(system, columns, captions ? 1 : 2, [&](int, size_t column, int width) {
        need[column] = std::max(need[column], TextTwips(width, halfPoints));
    });
    return need;
}

// The shares, with every column given at least its need: what a column
// lacks comes from the room the others have beyond theirs. Empty when the
// needs together are wider than `textWidth`.
std::vector<int> FitColumns(std::vector<int> widths, const std::vector<int>& need, int textWidth) {
    long needed = 0, lacking = 0, spare = 0;
    for (size_t c = 0; c < widths.size(); ++c) {
        needed += need[c];
        if (widths[c] < need[c])
            lacking += need[c] - widths[c];
        else
            spare += widths[c] - need[c];
    }
    if (needed > textWidth) return {};
    if (lacking == 0) return widths;
    long total = 0;
    for (int w : widths) total += w;
    for (size_t c = 0; c < widths.size(); ++c) {
        if (widths[c] < need[c])
            widths[c] = need[c];
        else if (spare > 0)
            widths[c] -= static_cast<int>((static_cast<long>(widths[c] - need[c]) * lacking + spare - 1) / spare);
        widths[c] = std::max(widths[c], need[c]);
    }
    // What rounding took off goes to the column with the most room to spare,
    // so the table keeps the width it had.
    long now = 0;
    size_t roomiest = 0;
    for (size_t c = 0; c < widths.size(); ++c) {
        now += widths[c];
        if (widths[c] - need[c] > widths[roomiest] - need[roomiest]) roomiest = c;
    }
    if (now < total && !widths.empty()) widths[roomiest] += static_cast<int>(std::min<long>(total - now, textWidth - now));
    return widths;
}

int TextWidth(const PageSettings& page, bool landscape) {
    return std::max(kMinColumnWidth, (landscape ? kPageHeight : kPageWidth) - Twips(page.leftMargin) -
                                         Twips(page.rightMargin));
}

}  // namespace

TableLayout LayOutWordTable(const ExportSystem& system, const PageSettings& page) {
    const int columns = std::max(1, system.TableColumns());
    struct Try {
        bool landscape;
        int halfPoints;
        bool captions;  // caption lines kept whole too
    };
    // A portrait page at the document's size first, then 8 pt; a landscape
    // page the same way; then captions may wrap inside a line, as long as the
    // numbers keep to one at 9 or 8 pt; 7 pt last of all.
    constexpr Try kTries[] = {{false, kWordFontHalfPoints, true}, {false, 16, true},
                              {true, kWordFontHalfPoints, true},  {true, 16, true},
                              {true, kWordFontHalfPoints, false}, {true, 16, false},
                              {true, kSmallestTableHalfPoints, true}, {true, kSmallestTableHalfPoints, false}};
    for (const Try& t : kTries) {
        const int width = TextWidth(page, t.landscape);
        std::vector<int> widths = FitColumns(ColumnShares(system, columns, width),
                                             ColumnNeeds(system, columns, t.halfPoints, t.captions), width);
        if (!widths.empty()) return {t.landscape, t.halfPoints, std::move(widths)};
    }
    // Nothing keeps every number on one line: the landscape width shared out.
    return {true, kSmallestTableHalfPoints, ColumnShares(system, columns, TextWidth(page, true))};
}

namespace {

void AppendCellMargins(pugi::xml_node tblPr) {
    pugi::xml_node margins = Child(tblPr, "w:tblCellMar");
    for (auto [side, w] : {std::pair{"w:top", 0}, {"w:left", kCellMargin}, {"w:bottom", 0}, {"w:right", kCellMargin}}) {
        pugi::xml_node m = Child(margins, side);
        m.append_attribute("w:w") = Str(w).c_str();
        m.append_attribute("w:type") = "dxa";
    }
}

void AppendTable(pugi::xml_node body, const ExportSystem& system, const TableLayout& layout) {
    const int columns = std::max(1, system.TableColumns());
    const std::vector<int>& widths = layout.widths;
    int tableWidth = 0;
    for (int w : widths) tableWidth += w;
    pugi::xml_node tbl = Child(body, "w:tbl");
    pugi::xml_node tblPr = Child(tbl, "w:tblPr");
    pugi::xml_node tblW = Child(tblPr, "w:tblW");
    tblW.append_attribute("w:w") = Str(tableWidth).c_str();
    tblW.append_attribute("w:type") = "dxa";
    AppendBorders(tblPr);
    Child(tblPr, "w:tblLayout").append_attribute("w:type") = "fixed";
    AppendCellMargins(tblPr);
    pugi::xml_node grid = Child(tbl, "w:tblGrid");
    for (int w : widths) Child(grid, "w:gridCol").append_attribute("w:w") = Str(w).c_str();

    const int rows = system.TableRows();
    for (int r = 1; r <= rows; ++r) {
        const bool caption = r == 1;
        std::vector<std::string> texts = system.TableRow(r);
        texts.resize(static_cast<size_t>(columns));
        pugi::xml_node tr = Child(tbl, "w:tr");
        pugi::xml_node trPr = Child(tr, "w:trPr");
        // A row stays whole on one page; a grid longer than a page repeats
        // its captions, as the printed report does.
        Child(trPr, "w:cantSplit");
        if (caption) Child(trPr, "w:tblHeader");
        for (size_t c = 0; c < texts.size(); ++c) {
            const std::string& text = texts[c];
            pugi::xml_node tc = Child(tr, "w:tc");
            pugi::xml_node tcPr = Child(tc, "w:tcPr");
            pugi::xml_node tcW = Child(tcPr, "w:tcW");
            tcW.append_attribute("w:w") = Str(widths[c]).c_str();
            tcW.append_attribute("w:type") = "dxa";
            if (caption) {
                pugi::xml_node shd = Val(tcPr, "w:shd", "clear");
                shd.append_attribute("w:color") = "auto";
                shd.append_attribute("w:fill") = kCaptionShading;
            }
            pugi::xml_node p = Child(tc, "w:p");
            Val(Child(p, "w:pPr"), "w:jc", "center");
            AppendRun(p, text, caption, layout.halfPoints);
        }
    }
}

// The header and footer parts, as the printed report's: the footer's
// centred and right-hand items stand at tab stops of the text width, so
// portrait and landscape pages have a footer each.
constexpr const char* kHeaderId = "rId2";
constexpr const char* kFooterIds[2] = {"rId3", "rId4"};  // portrait, landscape

void AppendSection(pugi::xml_node parent, const PageSettings& page, bool landscape) {
    pugi::xml_node sect = Child(parent, "w:sectPr");
    if (page.headerCheck) {
        pugi::xml_node h = Child(sect, "w:headerReference");
        h.append_attribute("w:type") = "default";
        h.append_attribute("r:id") = kHeaderId;
    }
    if (page.fooderCheck) {
        pugi::xml_node f = Child(sect, "w:footerReference");
        f.append_attribute("w:type") = "default";
        f.append_attribute("r:id") = kFooterIds[landscape ? 1 : 0];
    }
    pugi::xml_node size = Child(sect, "w:pgSz");
    size.append_attribute("w:w") = Str(landscape ? kPageHeight : kPageWidth).c_str();
    size.append_attribute("w:h") = Str(landscape ? kPageWidth : kPageHeight).c_str();
    if (landscape) size.append_attribute("w:orient") = "landscape";
    pugi::xml_node mar = Child(sect, "w:pgMar");
    mar.append_attribute("w:top") = Str(Twips(page.upMargin)).c_str();
    mar.append_attribute("w:right") = Str(Twips(page.rightMargin)).c_str();
    mar.append_attribute("w:bottom") = Str(Twips(page.bottomMargin)).c_str();
    mar.append_attribute("w:left") = Str(Twips(page.leftMargin)).c_str();
    mar.append_attribute("w:header") = Str(Twips(page.headerToTop)).c_str();
    mar.append_attribute("w:footer") = Str(Twips(page.fooderToBottom)).c_str();
    mar.append_attribute("w:gutter") = "0";
}

std::string DocumentXml(const std::vector<ExportSystem>& systems, const PageSettings& page) {
    pugi::xml_document doc = NewDocument();
    pugi::xml_node root = doc.append_child("w:document");
    root.append_attribute("xmlns:w") = kWordNs;
    root.append_attribute("xmlns:r") = kRelNs;
    pugi::xml_node body = Child(root, "w:body");
    std::vector<TableLayout> layouts;
    for (const ExportSystem& system : systems) layouts.push_back(LayOutWordTable(system, page));
    for (size_t i = 0; i < systems.size(); ++i) {
        // One system's part, the same for every family: its heading lines,
        // its grid as a table, an empty paragraph.
        AppendHeading(body, systems[i].heading);
        AppendTable(body, systems[i], layouts[i]);
        pugi::xml_node gap = Child(body, "w:p");  // Word puts the next system below an empty paragraph
        // Where the next table turns the page the other way, this section ends.
        if (i + 1 < systems.size() && layouts[i + 1].landscape != layouts[i].landscape)
            AppendSection(Child(gap, "w:pPr"), page, layouts[i].landscape);
    }
    AppendSection(body, page, !layouts.empty() && layouts.back().landscape);
    return XmlText(doc);
}

void AppendPageField(pugi::xml_node p, const char* field) {
    pugi::xml_node f = Child(p, "w:fldSimple");
    f.append_attribute("w:instr") = field;
    pugi::xml_node t = Child(Child(f, "w:r"), "w:t");
    t.text().set("1");
}

std::string HeaderXml(const PageSettings& page, const PageDecor& decor) {
    pugi::xml_document doc = NewDocument();
    pugi::xml_node root = doc.append_child("w:hdr");
    root.append_attribute("xmlns:w") = kWordNs;
    pugi::xml_node p = Child(root, "w:p");
    const HAlign align = PageHeaderAlign(page.headerIndex);
    Val(Child(p, "w:pPr"), "w:jc", align == HAlign::Left ? "left" : align == HAlign::Right ? "right" : "center");
    AppendRun(p, decor.headerText, false);
    return XmlText(doc);
}

std::string FooterXml(const PageSettings& page, const PageDecor& decor, bool landscape) {
    pugi::xml_document doc = NewDocument();
    pugi::xml_node root = doc.append_child("w:ftr");
    root.append_attribute("xmlns:w") = kWordNs;
    pugi::xml_node p = Child(root, "w:p");
    const int width = TextWidth(page, landscape);
    pugi::xml_node tabs = Child(Child(p, "w:pPr"), "w:tabs");
    for (auto [kind, pos] : {std::pair{"center", width / 2}, {"right", width}}) {
        pugi::xml_node tab = Val(tabs, "w:tab", kind);
        tab.append_attribute("w:pos") = Str(pos).c_str();
    }
    // The page text stands for fields Word fills in: "%d" the page,
    // "%d-%d" how many pages and the page.
    constexpr const char* kPageMark = "\x01";
    std::vector<FooterItem> items = FooterItems(page.fooderIndex, kPageMark, decor.dateText);
    std::stable_sort(items.begin(), items.end(),
                     [](const FooterItem& a, const FooterItem& b) { return a.align < b.align; });
    int stop = 0;  // 0 the left margin, 1 the centre, 2 the right
    for (const FooterItem& item : items) {
        const int want = item.align == HAlign::Left ? 0 : item.align == HAlign::Center ? 1 : 2;
        for (; stop < want; ++stop) Child(Child(p, "w:r"), "w:tab");
        if (item.text == kPageMark) {
            if (page.numberIndex == 1) {
                AppendPageField(p, "NUMPAGES");
                AppendRun(p, "-", false);
            }
            AppendPageField(p, "PAGE");
        } else {
            AppendRun(p, item.text, false);
        }
    }
    return XmlText(doc);
}

// 宋体 for every script, with the East Asian language set, so a reader
// without that face still takes a Chinese one in its place.
void AppendFont(pugi::xml_node rPr) {
    pugi::xml_node fonts = Child(rPr, "w:rFonts");
    for (const char* a : {"w:ascii", "w:eastAsia", "w:hAnsi", "w:cs"})
        fonts.append_attribute(a) = kWordFontName;
    fonts.append_attribute("w:hint") = "eastAsia";
    Val(rPr, "w:sz", Str(kWordFontHalfPoints));
    Val(rPr, "w:szCs", Str(kWordFontHalfPoints));
    pugi::xml_node lang = Val(rPr, "w:lang", "en-US");
    lang.append_attribute("w:eastAsia") = "zh-CN";
}

std::string StylesXml() {
    pugi::xml_document doc = NewDocument();
    pugi::xml_node root = doc.append_child("w:styles");
    root.append_attribute("xmlns:w") = kWordNs;
    pugi::xml_node defaults = Child(root, "w:docDefaults");
    AppendFont(Child(Child(defaults, "w:rPrDefault"), "w:rPr"));
    Child(Child(defaults, "w:pPrDefault"), "w:pPr");

    pugi::xml_node normal = Child(root, "w:style");
    normal.append_attribute("w:type") = "paragraph";
    normal.append_attribute("w:default") = "1";
    normal.append_attribute("w:styleId") = "Normal";
    Val(normal, "w:name", "Normal");
    Child(normal, "w:qFormat");
    AppendFont(Child(normal, "w:rPr"));

    pugi::xml_node table = Child(root, "w:style");
    table.append_attribute("w:type") = "table";
    table.append_attribute("w:default") = "1";
    table.append_attribute("w:styleId") = "TableNormal";
    Val(table, "w:name", "Normal Table");
    AppendCellMargins(Child(table, "w:tblPr"));
    return XmlText(doc);
}

std::string ContentTypesXml() {
    pugi::xml_document doc = NewDocument();
    pugi::xml_node root = doc.append_child("Types");
    root.append_attribute("xmlns") = kTypesNs;
    auto deflt = [&](const char* ext, const char* type) {
        pugi::xml_node n = Child(root, "Default");
        n.append_attribute("Extension") = ext;
        n.append_attribute("ContentType") = type;
    };
    auto over = [&](const char* part, const char* type) {
        pugi::xml_node n = Child(root, "Override");
        n.append_attribute("PartName") = part;
        n.append_attribute("ContentType") = type;
    };
    deflt("rels", "application/vnd.openxmlformats-package.relationships+xml");
    deflt("xml", "application/xml");
    over("/word/document.xml",
         "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    over("/word/styles.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    over("/word/header1.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml");
    for (const char* footer : {"/word/footer1.xml", "/word/footer2.xml"})
        over(footer, "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");
    return XmlText(doc);
}

struct Relationship {
    const char* id;
    const char* type;
    const char* target;
};

std::string RelationshipsXml(std::initializer_list<Relationship> relationships) {
    pugi::xml_document doc = NewDocument();
    pugi::xml_node root = doc.append_child("Relationships");
    root.append_attribute("xmlns") = kPackageRelNs;
    for (const Relationship& r : relationships) {
        pugi::xml_node rel = Child(root, "Relationship");
        rel.append_attribute("Id") = r.id;
        rel.append_attribute("Type") = r.type;
        rel.append_attribute("Target") = r.target;
    }
    return XmlText(doc);
}

constexpr const char* kOfficeRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

}  // namespace

std::vector<PackagePart> DocxParts(const std::vector<ExportSystem>& systems, const PageSettings& page,
                                   const PageDecor& decor) {
    const std::string officeDocument = std::string(kOfficeRel) + "officeDocument";
    const std::string styles = std::string(kOfficeRel) + "styles";
    const std::string header = std::string(kOfficeRel) + "header";
    const std::string footer = std::string(kOfficeRel) + "footer";
    return {
        {"[Content_Types].xml", ContentTypesXml()},
        {"_rels/.rels", RelationshipsXml({{"rId1", officeDocument.c_str(), "word/document.xml"}})},
        {"word/_rels/document.xml.rels",
         RelationshipsXml({{"rId1", styles.c_str(), "styles.xml"},
                           {kHeaderId, header.c_str(), "header1.xml"},
                           {kFooterIds[0], footer.c_str(), "footer1.xml"},
                           {kFooterIds[1], footer.c_str(), "footer2.xml"}})},
        {"word/document.xml", DocumentXml(systems, page)},
        {"word/styles.xml", StylesXml()},
        {"word/header1.xml", HeaderXml(page, decor)},
        {"word/footer1.xml", FooterXml(page, decor, false)},
        {"word/footer2.xml", FooterXml(page, decor, true)},
    };
}

bool DocxBytes(const std::vector<ExportSystem>& systems, const PageSettings& page, const PageDecor& decor,
               std::string& bytes, std::string& error) {
    return ZipPackage(DocxParts(systems, page, decor), bytes, error);
}

bool WriteDocxFile(const std::string& path, const std::vector<ExportSystem>& systems,
                   const PageSettings& page, const PageDecor& decor, std::string& error) {
    std::string bytes;
    if (!DocxBytes(systems, page, decor, bytes, error)) {
        error = std::string(kMsgWriteFailed) + error + "!";
        return false;
    }
    std::string reason;
    if (!WriteFileAtomically(path, bytes, &reason)) {
        error = std::string(kMsgWriteFailed) + reason + "!";
        return false;
    }
    return true;
}

}  // namespace vexal
