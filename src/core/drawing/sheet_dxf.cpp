/*
 * Writes a DrawingSheet as an R2000 ASCII DXF held in memory. StringWriter replaces dxflib's
 * number and string output so that every group lands in the caller's string. SheetToDxf drives
 * dxflib through the fixed section order: header with extra variables, tables, empty standard
 * blocks, entities, then objects. The tables hold line types, layer 0 plus one layer per sheet
 * layer, two text styles and one app id. Text goes through DxfText, which decodes UTF-8 with
 * NextCodePoint and escapes everything beyond ASCII, and layer lineweights are snapped to the
 * nearest value CAD accepts.
 */
#include "drawing/sheet_dxf.h"

#include <dl_dxf.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace vexal {
namespace {

// Lineweights CAD accepts, in 1/100 mm.
int LineWeight(double mm) {
    // Picks the nearest entry: 0.35 mm wants 35 and gets 35, while 0.47 mm wants 47 and gets 50 (3
    // away, against 7 from 40). The test is strict, so a tie keeps the earlier, smaller weight.
    static const int kWeights[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    const double want = mm * 100;
    int best = kWeights[0];
    for (int w : kWeights)
        if (std::fabs(w - want) < std::fabs(best - want)) best = w;
    return best;
}

// Decodes one UTF-8 character at `i`, advancing it; U+FFFD for a broken one.
unsigned NextCodePoint(const std::string& s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // The lead byte sets how many continuation bytes follow. A continuation byte met as a lead
    // gives -1, so that one byte alone becomes U+FFFD.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. For 中
    // (E4 B8 AD) cp runs 0x4, 0x138, 0x4E2D.
    unsigned cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // A missing or non-continuation byte ends the character without being consumed, so it is
        // read again as the next lead.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

// dxflib's ASCII writer with its output collected in memory: dxflib still
// writes every section, table and entity, but the bytes go to a string
// (no temporary file), and numbers are written with std::to_chars, which
// is exact, independent of the locale and many times faster than printf.
class StringWriter : public DL_WriterA {
public:
    // out_ is a reference, so the string must outlive the writer. The overrides are const yet
    // append to it, because constness does not reach through a reference member.
    explicit StringWriter(std::string& out) : DL_WriterA("/dev/null", DL_Codes::AC1015), out_(out) {}

    void dxfReal(int gc, double value) const override {
        char buf[64];
        // -0.0, NaN and infinities are all written as 0.0.
        if (!std::isfinite(value) || value == 0) value = 0;  // never "-0" or "nan" in a file
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        // A value whose fixed form does not fit the 64-byte buffer is written as 0.0 as well.
        if (ec != std::errc()) end = std::to_chars(buf, buf + sizeof buf, 0.0, std::chars_format::fixed).ptr;
        std::string_view text(buf, static_cast<size_t>(end - buf));
        Code(gc);
        out_ += text;
        // Fixed format drops the point from a whole number, so 1.0 comes out as "1" and gets ".0"
        // added.
        if (text.find('.') == std::string_view::npos) out_ += ".0";
        out_ += '\n';
    }
    void dxfInt(int gc, int value) const override {
        char buf[16];
        Code(gc);
        out_.append(buf, static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, value).ptr - buf));
        out_ += '\n';
    }
    void dxfHex(int gc, int value) const override {
        char buf[16];
        Code(gc);
        // The cast writes a negative value as its unsigned bit pattern, and the digits are
        // upper-cased, so 255 becomes FF.
        char* end = std::to_chars(buf, buf + sizeof buf, static_cast<unsigned>(value), 16).ptr;
        for (char* c = buf; c != end; ++c) *c = UpperAscii(*c);
        out_.append(buf, static_cast<size_t>(end - buf));
        out_ += '\n';
    }
    void dxfString(int gc, const char* value) const override {
        Code(gc);
        out_ += value ? value : "";
        out_ += '\n';
    }
    void dxfString(int gc, const std::string& value) const override {
        Code(gc);
        out_ += value;
        out_ += '\n';
    }

private:
    // A group code right-aligned in three places, as DXF files write it.
    void Code(int gc) const {
        // Codes are padded to three characters: 0 becomes "  0" and 10 becomes " 10", while 100
        // and 1001 are written unpadded.
        if (gc >= 0 && gc < 10) out_ += "  ";
        else if (gc >= 10 && gc < 100) out_ += ' ';
        char buf[16];
        out_.append(buf, static_cast<size_t>(std::to_chars(buf, buf + sizeof buf, gc).ptr - buf));
        out_ += '\n';
    }

    std::string& out_;
};

// A text style record. dxflib's own leaves the font file (group 3) empty
// and names the font only in extended data, which several CAD programs
// ignore: the file goes in group 3, the TrueType family in the ACAD data.
void WriteStyle(DL_WriterA& dw, const char* name, const char* file, const char* family) {
    dw.dxfString(0, "STYLE");
    dw.handle();
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, "AcDbTextStyleTableRecord");
    dw.dxfString(2, name);
    dw.dxfInt(70, 0);
    dw.dxfReal(40, 0.0);  // no fixed height
    dw.dxfReal(41, 1.0);
    dw.dxfReal(50, 0.0);
    dw.dxfInt(71, 0);
    dw.dxfReal(42, 2.5);
    // "Standard" is written with the file "txt" and a null family, so it carries no extended data.
    dw.dxfString(3, file);
    dw.dxfString(4, "");
    if (family) {
        dw.dxfString(1001, "ACAD");
        dw.dxfString(1000, family);
        dw.dxfInt(1071, 0);
    }
}

}  // namespace

// Each character is decoded whole, so a multi-byte character becomes a single escape: 中 becomes
// \U+4E2D, "50%" becomes 50\U+0025, and a tab becomes a blank.
std::string DxfText(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size() * 2);
    for (size_t i = 0; i < utf8.size();) {
        const unsigned cp = NextCodePoint(utf8, i);
        if (cp < 0x20 || cp == 0x7F)
            out += ' ';
        else if (cp < 0x80 && cp != '\\' && cp != '%' && cp != '^')
            out += static_cast<char>(cp);
        else if (cp <= 0xFFFF)
            out += Format("\\U+%04X", cp);
        else
            out += "\\U+FFFD";  // beyond the escapes' four digits
    }
    return out;
}

bool SheetToDxf(const DrawingSheet& sheet, std::string& data, std::string& error) {
    data.clear();
    // Only an estimate from the entity counts; the string still grows as needed.
    data.reserve(4096 + sheet.texts.size() * 300 + sheet.lines.size() * 200);
    {
        DL_Dxf dxf;
        auto dw = std::make_unique<StringWriter>(data);
        const SheetBounds b = BoundsOf(sheet);
        // The header section stays open for the extra variables written next, until sectionEnd.
        dxf.writeHeader(*dw);
        dw->dxfString(9, "$DWGCODEPAGE");
        dw->dxfString(3, "ANSI_936");
        dw->dxfString(9, "$INSUNITS");
        // The unit code is chosen by sheet.metres.
        dw->dxfInt(70, sheet.metres ? 6 : 4);
        dw->dxfString(9, "$MEASUREMENT");
        dw->dxfInt(70, 1);
        dw->dxfString(9, "$LUNITS");
        dw->dxfInt(70, 2);
        dw->dxfString(9, "$TEXTSTYLE");
        dw->dxfString(7, kDxfTextStyle);
        dw->dxfString(9, "$EXTMIN");
        dw->coord(10, b.minX, b.minY);
        dw->dxfString(9, "$EXTMAX");
        dw->coord(10, b.maxX, b.maxY);
        dw->dxfString(9, "$LTSCALE");
        // Line types scale by 1 / paperPerUnit. With paperPerUnit 0.5 the scale is 2, so the
        // 3-unit dash spans 6 drawing units, which is 3 mm on paper.
        dw->dxfReal(40, 1.0 / sheet.paperPerUnit);
        dw->sectionEnd();

        dw->sectionTables();
        dxf.writeVPort(*dw);
        // A 3-unit dash followed by a 1.5-unit gap (negative marks a gap); the 4.5 below is their
        // total and the 2 their count.
        double dash[] = {3.0, -1.5};  // paper mm, through $LTSCALE
        // Each table's count must match the records written into it: four line types here, one app
        // id and two styles below.
        dw->tableLinetypes(4);
        dxf.writeLinetype(*dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
        dxf.writeLinetype(*dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
        dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        dxf.writeLinetype(*dw, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 4.5, dash));
        dw->tableEnd();
        // The sheet's layers plus layer "0".
        dw->tableLayers(static_cast<int>(sheet.layers.size()) + 1);
        dxf.writeLayer(*dw, DL_LayerData("0", 0), DL_Attributes("", 7, 25, "CONTINUOUS", 1.0));
        for (const SheetLayer& l : sheet.layers)
            dxf.writeLayer(*dw, DL_LayerData(l.name, 0),
                           DL_Attributes("", l.colour, LineWeight(l.weight), l.dashed ? "DASHED" : "CONTINUOUS", 1.0));
        dw->tableEnd();
        dw->tableStyle(2);
        WriteStyle(*dw, "Standard", "txt", nullptr);
        WriteStyle(*dw, kDxfTextStyle, kDxfFontFile, "SimSun");
        dw->tableEnd();
        dxf.writeView(*dw);
        dxf.writeUcs(*dw);
        dw->tableAppid(1);
        dxf.writeAppid(*dw, "ACAD");
        dw->tableEnd();
        dxf.writeDimStyle(*dw, 2.5, 1.25, 0.625, 0.625, 2.5);
        dxf.writeBlockRecord(*dw);
        dw->tableEnd();
        dw->sectionEnd();

        dw->sectionBlocks();
        // The three standard blocks are written empty; all drawn entities go in the entities
        // section.
        dxf.writeBlock(*dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(*dw, "*Model_Space");
        dxf.writeBlock(*dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(*dw, "*Paper_Space");
        dxf.writeBlock(*dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(*dw, "*Paper_Space0");
        dw->sectionEnd();

        dw->sectionEntities();
        // Entities take their colour, lineweight and line type from the layer.
        std::vector<DL_Attributes> byLayer;
        // byLayer is indexed like sheet.layers, so every line, circle and text must carry a layer
        // index the sheet issued; nothing checks the range.
        for (const SheetLayer& l : sheet.layers) byLayer.emplace_back(l.name, 256, -1, "BYLAYER", 1.0);
        auto attributes = [&](int layer) -> const DL_Attributes& { return byLayer[static_cast<size_t>(layer)]; };
        for (const SheetLine& l : sheet.lines) {
            if (l.points.size() < 2) continue;
            const DL_Attributes& a = attributes(l.layer);
            // An open two-point line becomes a single LINE; anything longer, or closed, becomes a
            // POLYLINE with one vertex per point.
            if (l.points.size() == 2 && !l.closed) {
                dxf.writeLine(*dw, DL_LineData(l.points[0].x, l.points[0].y, 0, l.points[1].x, l.points[1].y, 0), a);
                continue;
            }
            dxf.writePolyline(*dw, DL_PolylineData(static_cast<int>(l.points.size()), 0, 0, l.closed ? 1 : 0), a);
            for (const SheetPoint& p : l.points) dxf.writeVertex(*dw, DL_VertexData(p.x, p.y, 0, 0));
            dxf.writePolylineEnd(*dw);
        }
        for (const SheetCircle& c : sheet.circles)
            dxf.writeCircle(*dw, DL_CircleData(c.centre.x, c.centre.y, 0, c.radius), attributes(c.layer));
        for (const SheetText& t : sheet.texts) {
            // The same point is given as both the first and the second alignment point.
            const int h = t.align == SheetAlign::Left ? 0 : t.align == SheetAlign::Centre ? 1 : 2;
            dxf.writeText(*dw,
                          DL_TextData(t.at.x, t.at.y, 0, t.at.x, t.at.y, 0, t.height, 1.0, 0, h, 2, DxfText(t.text),
                                      kDxfTextStyle, t.angle * M_PI / 180),
                          attributes(t.layer));
        }
        dw->sectionEnd();
        dxf.writeObjects(*dw);
        dxf.writeObjectsEnd(*dw);
        dw->dxfEOF();
        dw->close();
    }
    // Only an empty string counts as failure.
    if (data.empty()) {
        error = "无法写出 DXF 文件!";
        return false;
    }
    return true;
}

}  // namespace vexal
