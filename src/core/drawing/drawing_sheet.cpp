/*
 * Builds a drawing as layers, polylines, circles and texts in sheet units, estimates its extent,
 * adds a title block and writes it out as SVG. Each element refers to a layer by its index in the
 * sheet's layer list, and Layer returns an existing index when the name is already taken. BoundsOf
 * is the common measure: the title block is placed from it, and SheetToSvg maps sheet units to
 * paper millimetres from it. The title block reads the bounds when it is added, so it should be
 * added after everything else is drawn.
 */
#include "drawing/drawing_sheet.h"

#include <algorithm>
#include <cmath>

#include "text/text.h"

namespace vexal {

// The first call with a name fixes the layer's look; colour, weight and dash given in later calls
// with that name are ignored.
int DrawingSheet::Layer(const std::string& name, int colour, double weight, bool dashed) {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == name) return static_cast<int>(i);
    layers.push_back({name, colour, weight, dashed});
    return static_cast<int>(layers.size()) - 1;
}

void DrawingSheet::AddLine(int layer, std::vector<SheetPoint> points, bool closed, int row) {
    lines.push_back({layer, std::move(points), closed, row});
}

void DrawingSheet::AddText(int layer, SheetPoint at, double heightMm, const std::string& text, SheetAlign align,
                           double angle) {
    if (text.empty()) return;
    // An empty text is not stored, so it takes no part in the bounds or the output; the height is
    // stored in sheet units.
    texts.push_back({layer, at, Units(heightMm), angle, align, text});
}

double TextWidth(const std::string& text, double height) {
    double w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes (0x80 to 0xBF) add nothing, so each character is counted once:
        // "A中" gives 0.6 + 1.0 = 1.6 heights.
        if (c < 0x80)
            w += 0.6;
        else if (c >= 0xC0)  // the first byte of a wide character
            w += 1.0;
    }
    return w * height;
}

SheetBounds BoundsOf(const DrawingSheet& sheet) {
    SheetBounds b;
    // An empty sheet gives bounds of all zeros.
    bool any = false;
    auto take = [&](double x, double y) {
        if (!any) {
            b = {x, y, x, y};
            any = true;
            return;
        }
        b.minX = std::min(b.minX, x);
        b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y);
        b.maxY = std::max(b.maxY, y);
    };
    for (const auto& l : sheet.lines)
        for (const auto& p : l.points) take(p.x, p.y);
    for (const auto& c : sheet.circles) {
        take(c.centre.x - c.radius, c.centre.y - c.radius);
        take(c.centre.x + c.radius, c.centre.y + c.radius);
    }
    for (const auto& t : sheet.texts) {
        const double w = TextWidth(t.text, t.height);
        const double start = t.align == SheetAlign::Left ? 0 : t.align == SheetAlign::Centre ? -w / 2 : -w;
        // The four corners of the text box are rotated about the alignment point, so a turned
        // label widens the bounds along its slant.
        const double a = t.angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
        for (double dx : {start, start + w})
            for (double dy : {-t.height / 2, t.height / 2}) take(t.at.x + dx * c - dy * s, t.at.y + dx * s + dy * c);
    }
    return b;
}

void AddTitleBlock(DrawingSheet& sheet, const std::string& drawingName, const std::string& systemName,
                   const std::string& projectFile, const std::string& scaleText) {
    const SheetBounds b = BoundsOf(sheet);
    const int frame = sheet.Layer("TITLE", 7, 0.5);
    const int text = sheet.Layer("TITLE", 7, 0.5);
    // 140 x 32 mm, four rows, as a drawing office's small title block.
    const double w = sheet.Units(140), rowH = sheet.Units(8), h = 4 * rowH, gap = sheet.Units(10);
    // The block sits 10 mm below the lowest point drawn, with its right edge on the rightmost.
    const double right = b.maxX, top = b.minY - gap, left = right - w, bottom = top - h;
    sheet.AddLine(frame, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}, true);
    // The first 28 mm hold the captions; the values start after the divider.
    const double split = left + sheet.Units(28);
    for (int k = 1; k < 4; ++k) sheet.AddLine(frame, {{left, top - k * rowH}, {right, top - k * rowH}});
    sheet.AddLine(frame, {{split, top}, {split, bottom}});
    const std::pair<const char*, std::string> rows[] = {
        {"图名", drawingName}, {"系统", systemName}, {"工程文件", projectFile}, {"比例", scaleText}};
    for (int k = 0; k < 4; ++k) {
        const double y = top - (k + 0.5) * rowH;
        sheet.AddText(text, {left + sheet.Units(2), y}, 3.5, rows[k].first);
        sheet.AddText(text, {split + sheet.Units(2), y}, 3.5, rows[k].second);
    }
}

// Colour 7 and any unlisted index print black; on paper there is no white-on-dark case.
unsigned PaperColour(int colour) {
    switch (colour) {
    case 1: return 0xD00000;  // red
    case 2: return 0xB08000;  // yellow reads as ochre on paper
    case 3: return 0x008000;  // green
    case 4: return 0x008080;  // cyan
    case 5: return 0x0000D0;  // blue
    case 6: return 0xC00060;  // magenta
    case 8: return 0x808080;  // grey
    default: return 0x000000;
    }
}

namespace {

void AppendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // XML 1.0 allows no control characters but tab, LF and CR.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                out += ' ';
            else
                out += c;
        }
    }
}

}  // namespace

std::string SheetToSvg(const DrawingSheet& sheet) {
    SheetBounds b = BoundsOf(sheet);
    const double k = sheet.paperPerUnit, margin = 10;
    // The viewBox uses the same numbers as the millimetre size, so one user unit is one paper
    // millimetre. For bounds 200 units wide and k = 0.5, the width is 100 + 20 = 120 mm.
    const double width = (b.maxX - b.minX) * k + 2 * margin, height = (b.maxY - b.minY) * k + 2 * margin;
    auto X = [&](double x) { return (x - b.minX) * k + margin; };
    // Sheet y points upwards and SVG y downwards, so y is measured down from the top bound.
    auto Y = [&](double y) { return (b.maxY - y) * k + margin; };
    std::string out;
    out.reserve(200 + sheet.lines.size() * 120 + sheet.texts.size() * 160);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.1fmm\" height=\"%.1fmm\" "
                  "viewBox=\"0 0 %.2f %.2f\">\n",
                  width, height, width, height);
    out += "<title>";
    AppendEscaped(out, sheet.title);
    out += "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    char buf[160];
    // Each layer becomes one group in layer order, so later layers are painted over earlier ones;
    // elements whose index matches no layer are not written.
    for (size_t li = 0; li < sheet.layers.size(); ++li) {
        const SheetLayer& layer = sheet.layers[li];
        const unsigned rgb = PaperColour(layer.colour);
        out += Format("<g id=\"%s\" stroke=\"#%06x\" stroke-width=\"%.2f\" fill=\"none\"%s>\n", layer.name.c_str(),
                      rgb, layer.weight, layer.dashed ? " stroke-dasharray=\"3 1.5\"" : "");
        const int here = static_cast<int>(li);
        for (const SheetLine& l : sheet.lines) {
            if (l.layer != here || l.points.empty()) continue;
            out += l.closed ? "<polygon points=\"" : "<polyline points=\"";
            for (const SheetPoint& p : l.points) {
                std::snprintf(buf, sizeof buf, "%.3f,%.3f ", X(p.x), Y(p.y));
                out += buf;
            }
            // Replaces the trailing space after the last point with the closing quote.
            out.back() = '"';
            if (l.row) out += Format(" data-row=\"%d\"", l.row);
            out += "/>\n";
        }
        for (const SheetCircle& c : sheet.circles) {
            if (c.layer != here) continue;
            std::snprintf(buf, sizeof buf, "<circle cx=\"%.3f\" cy=\"%.3f\" r=\"%.3f\"%s/>\n", X(c.centre.x),
                          Y(c.centre.y), c.radius * k, c.filled ? Format(" fill=\"#%06x\"", rgb).c_str() : "");
            out += buf;
        }
        for (const SheetText& t : sheet.texts) {
            if (t.layer != here) continue;
            const char* anchor = t.align == SheetAlign::Left ? "start" : t.align == SheetAlign::Centre ? "middle" : "end";
            std::snprintf(buf, sizeof buf,
                          "<text x=\"%.3f\" y=\"%.3f\" font-size=\"%.2f\" text-anchor=\"%s\" "
                          "dominant-baseline=\"central\" stroke=\"none\" fill=\"#%06x\"",
                          X(t.at.x), Y(t.at.y), t.height * k, anchor, rgb);
            out += buf;
            // The angle is negated because anticlockwise on the sheet is clockwise once y points
            // down.
            if (t.angle != 0) out += Format(" transform=\"rotate(%.1f %.3f %.3f)\"", -t.angle, X(t.at.x), Y(t.at.y));
            out += ">";
            AppendEscaped(out, t.text);
            out += "</text>\n";
        }
        out += "</g>\n";
    }
    // One font for every text: CJK fonts first, as found on Linux and Windows.
    out.insert(out.find("<title>"),
               "<style>text{font-family:'Noto Sans CJK SC','WenQuanYi Micro Hei','SimSun',sans-serif}</style>\n");
    out += "</svg>\n";
    return out;
}

}  // namespace vexal
