#pragma once
// A drawing as CAD sees it: lines, circles and texts on named layers, in
// sheet units with y upwards. The network drawing and the profiles are each
// built once into a sheet; the screen, the report, SVG, PNG/PDF and DXF are
// renderers of that one sheet, so they cannot disagree.
#include <string>
#include <vector>

namespace vexal {

struct SheetPoint {
    double x = 0;
    double y = 0;
};

struct SheetLayer {
    std::string name;     // ASCII, as every CAD program accepts it
    int colour = 7;       // AutoCAD colour index (7: black on paper, white on a dark screen)
    double weight = 0.25; // line width on paper, mm
    bool dashed = false;
};

struct SheetLine {
    int layer = 0;  // index into DrawingSheet::layers
    std::vector<SheetPoint> points;
    bool closed = false;
    int row = 0;  // the grid row it stands for, 0 for none
};

struct SheetCircle {
    int layer = 0;
    SheetPoint centre;
    double radius = 0;
    bool filled = false;
};

enum class SheetAlign { Left, Centre, Right };

struct SheetText {
    int layer = 0;
    SheetPoint at;        // the text's alignment point, vertically its middle
    double height = 0;    // sheet units
    double angle = 0;     // degrees, anticlockwise
    SheetAlign align = SheetAlign::Left;
    std::string text;     // UTF-8
};

struct DrawingSheet {
    std::string title;
    // Paper millimetres per sheet unit: 1 for a sheet drawn in paper mm,
    // 1000/N for a sheet in metres at a horizontal scale of 1:N.
    double paperPerUnit = 1;
    bool metres = false;  // sheet units are metres (else millimetres)
    std::vector<SheetLayer> layers;
    std::vector<SheetLine> lines;
    std::vector<SheetCircle> circles;
    std::vector<SheetText> texts;

    // Index of the layer `name`, added with the given look when new.
    int Layer(const std::string& name, int colour = 7, double weight = 0.25, bool dashed = false);
    // Sheet units of `mm` paper millimetres.
    double Units(double mm) const { return mm / paperPerUnit; }

    void AddLine(int layer, std::vector<SheetPoint> points, bool closed = false, int row = 0);
    void AddText(int layer, SheetPoint at, double heightMm, const std::string& text,
                 SheetAlign align = SheetAlign::Left, double angle = 0);
};

struct SheetBounds {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
};
// Everything drawn, texts included (their extent estimated from their
// height: CJK characters one height wide, others 0.6).
SheetBounds BoundsOf(const DrawingSheet& sheet);
// Width of `text` in sheet units at `height`, as BoundsOf estimates it.
double TextWidth(const std::string& text, double height);

// Puts the title block (drawing name, system, project file, scales) below
// the right-hand end of what is drawn.
void AddTitleBlock(DrawingSheet& sheet, const std::string& drawingName, const std::string& systemName,
                   const std::string& projectFile, const std::string& scaleText);

// The sheet as an SVG document sized in paper millimetres.
std::string SheetToSvg(const DrawingSheet& sheet);

// RGB (0xRRGGBB) of the colour index as printed on white paper.
unsigned PaperColour(int colour);

}  // namespace vexal
