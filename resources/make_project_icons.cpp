// Draws the program's images into a folder: project_icons.png (the project
// tree's strip of 16-pixel images), toolbar_icons.png (the tool bar buttons),
// both on white, the transparent colour, vexal.png (the program icon) and
// icons/hicolor/ (the program and project-file icons for the desktop).
// Kept so the images can be changed and drawn again:
//   g++ -std=c++20 -fPIC make_project_icons.cpp $(pkg-config --cflags --libs Qt6Gui) -o mk
//   QT_QPA_PLATFORM=offscreen ./mk resources
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// Number of 16-pixel cells in the project tree strip. main fills indices 0 through 28, so the
// strip is 16 × 29 = 464 pixels wide. A new image needs this count raised, or it is drawn past the
// image's right edge and clipped away.
constexpr int kCount = 29;

// The look of one system family. Its page icon and its folder icon both draw from the same value,
// so the two always share colour and glyph.
struct Family {
    QColor color;
    int glyph;    // 0 drop, 1 pipe, 2 flame, 3 sprinkler, 4 spray, 5 curtain, 6 gas, 7 manhole, 8 rain
    int edition;  // 0 none, 1 GBJ15-88, 2 2001 draft, 3 GB50015-2003
};

// Draws the family's glyph inside r, in the painter's current coordinates. Every shape is placed
// from r's centre and edges, so the same glyph fits the 7×8 box on a page and the 6×8 box in a
// folder. Pen and brush are left as the last case set them, so callers set their own before
// drawing anything further.
void Glyph(QPainter& p, const Family& f, QRectF r) {
    p.setPen(Qt::NoPen);
    p.setBrush(f.color);
    QPointF c = r.center();
    // Any glyph number other than 0 to 7 falls through to the default case and draws rain.
    switch (f.glyph) {
        case 0: {  // a water drop
            QPainterPath d;
            d.moveTo(c.x(), r.top());
            // Two cubic curves run from the top point down to the bottom and back, with control
            // points 4 units to either side, giving a symmetric drop. For the page box (4.5, 2.5,
            // 7, 8), the tip sits at (8, 2.5) and the foot at (8, 10.5).
            d.cubicTo(c.x() + 4, c.y(), c.x() + 4, r.bottom(), c.x(), r.bottom());
            d.cubicTo(c.x() - 4, r.bottom(), c.x() - 4, c.y(), c.x(), r.top());
            p.drawPath(d);
            break;
        }
        case 1:  // a sloping pipe
            // Only the pen matters here: a line is stroked, and the brush set above is not used.
            p.setPen(QPen(f.color, 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.left(), r.top() + 1), QPointF(r.right(), r.bottom() - 1));
            break;
        case 2: {  // a flame over a drop: hot water
            QPainterPath d;
            d.moveTo(c.x(), r.top());
            d.cubicTo(c.x() + 5, c.y(), c.x() + 3, r.bottom(), c.x(), r.bottom());
            d.cubicTo(c.x() - 3, r.bottom(), c.x() - 5, c.y(), c.x(), r.top());
            p.drawPath(d);
            // The yellow brush for the small core stays set on the painter after Glyph returns.
            p.setBrush(QColor(255, 220, 80));
            p.drawEllipse(QPointF(c.x(), c.y() + 1.5), 1.5, 2);
            break;
        }
        case 3:  // a sprinkler head
            p.drawRect(QRectF(c.x() - 1, r.top(), 2, 3));
            p.drawEllipse(QPointF(c.x(), r.top() + 4.5), 3, 1.5);
            p.setPen(QPen(f.color, 1));
            // i runs over -1, 0 and 1, so three lines fan out from under the head to the bottom,
            // ending 3 units left, straight below and 3 units right.
            for (int i = -1; i <= 1; ++i) p.drawLine(QPointF(c.x(), r.top() + 6), QPointF(c.x() + 3 * i, r.bottom()));
            break;
        case 4:  // spray dots
            // A triangle of dots. Row i has i + 1 dots, centred by subtracting i/2 before spacing
            // them 2.5 apart. Row 1 sits at offsets ±1.25; row 2 sits at -2.5, 0 and +2.5.
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j <= i; ++j)
                    p.drawEllipse(QPointF(c.x() + (j - i / 2.0) * 2.5, r.top() + 1.5 + i * 2.6), 1, 1);
            break;
        case 5:  // a curtain of lines
            p.setPen(QPen(f.color, 1));
            // Four vertical strokes 2 units apart, starting 1 unit in from the left, hang under
            // the rail drawn next.
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(r.left() + 1 + i * 2, r.top()), QPointF(r.left() + 1 + i * 2, r.bottom()));
            p.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
            break;
        case 6:  // a gas cylinder
            // The body starts 2 units below the top to leave room for the valve block drawn above
            // it. Its height of r.height() − 2 makes it end exactly at r.bottom().
            p.drawRoundedRect(QRectF(c.x() - 2.5, r.top() + 2, 5, r.height() - 2), 1.5, 1.5);
            p.drawRect(QRectF(c.x() - 1, r.top(), 2, 2));
            break;
        case 7:  // a manhole with its pipe
            // No brush, so the manhole ring is an outline only.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(f.color, 1.5));
            p.drawEllipse(QPointF(c.x(), c.y() - 1), 3, 3);
            p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.right(), r.bottom()));
            break;
        default:  // rain
            p.setPen(QPen(f.color, 1.2));
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(r.left() + 1 + i * 3, r.top() + i), QPointF(r.left() + i * 3, r.bottom() - 2 + i));
            break;
    }
}

// The 16-pixel page with a cut top-right corner, shared by System and several tool buttons. Its
// corners lie on half units, so 1-pixel antialiased strokes fall on pixel centres and stay sharp.
void Page(QPainter& p) {
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(250, 250, 245));
    QPainterPath d;
    d.moveTo(2.5, 0.5);
    d.lineTo(10.5, 0.5);
    d.lineTo(13.5, 3.5);
    d.lineTo(13.5, 15.5);
    d.lineTo(2.5, 15.5);
    d.closeSubpath();
    p.drawPath(d);
}

// A system icon: the page, the family glyph in its upper part, then the edition marks along the
// foot.
void System(QPainter& p, const Family& f) {
    Page(p);
    Glyph(p, f, QRectF(4.5, 2.5, 7, 8));
    // Code editions: one, two or three bars at the foot of the page.
    p.setPen(Qt::NoPen);
    // The marks use the family colour darkened by 130. An edition of 0 draws none; editions 1 to 3
    // put 2-unit squares at x = 4, 7 and 10.
    p.setBrush(f.color.darker(130));
    for (int i = 0; i < f.edition; ++i) p.drawRect(QRectF(4 + i * 3, 12.5, 2, 2));
}

// A folder tab and body with the family glyph inside. No edition marks are drawn, so a family's
// folder looks the same whatever edition it holds.
void FolderIcon(QPainter& p, const Family& f) {
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(245, 200, 80));
    p.drawRect(QRectF(0.5, 2.5, 6, 2));
    p.drawRect(QRectF(0.5, 4.5, 15, 10));
    Glyph(p, f, QRectF(5, 5.5, 6, 8));
}

// A plain sheet in the page colours, used where several sheets overlap: copy, paste, print and
// print system.
void Sheet(QPainter& p, QRectF r) {
    p.setPen(QColor(90, 90, 90));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(r);
}

// A 12×10 table with three rows and three columns at the left of the cell. The plus, minus and
// cross overlays are drawn over its lower-right corner and extend past its right edge.
void Grid(QPainter& p) {
    p.setPen(QColor(110, 110, 110));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 3.5, 12, 10));
    for (int y : {7, 10}) p.drawLine(QPointF(0.5, y + 0.5), QPointF(12.5, y + 0.5));
    for (int x : {4, 8}) p.drawLine(QPointF(x + 0.5, 3.5), QPointF(x + 0.5, 13.5));
}

// A red X of half-width r centred on c.
void Cross(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(210, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
    p.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
}

// Undo and redo arrows. The right-pointing path and head are the left ones mirrored about x = 8:
// 13 becomes 3, 4 becomes 12, and the head's tip moves from 1 to 15.
void Arrow(QPainter& p, bool left) {
    p.setPen(QPen(QColor(30, 90, 170), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath a;
    if (left) {
        a.moveTo(13, 12);
        a.cubicTo(13, 5, 8, 4, 4, 6);
    } else {
        a.moveTo(3, 12);
        a.cubicTo(3, 5, 8, 4, 12, 6);
    }
    p.drawPath(a);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 170));
    if (left)
        p.drawPolygon(QPolygonF({QPointF(1, 6.5), QPointF(6, 2.5), QPointF(6, 9.5)}));
    else
        p.drawPolygon(QPolygonF({QPointF(15, 6.5), QPointF(10, 2.5), QPointF(10, 9.5)}));
}

// Switches the painter's font to bold at px pixels and leaves it that way. Each button gets a
// fresh painter, so the change does not carry over to the next button.
void Letter(QPainter& p, QRectF r, const QString& text, QColor color, int px) {
    QFont f = p.font();
    f.setPixelSize(px);
    f.setBold(true);
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}

// The 22 tool bar buttons, indices 0 to 21, in one 352-pixel strip. Each button draws in local
// coordinates from 0 to 16.
QImage ToolStrip() {
    constexpr int n = 22;
    QImage strip(16 * n, 16, QImage::Format_RGB32);
    strip.fill(Qt::white);
    // Opens a new QPainter on the strip for each button and shifts it right by 16 × index; index
    // 7, for example, lands at x = 112 to 128. The painter ends when the call returns, so only one
    // painter is ever active on the image, and no pen, brush or font change leaks into the next
    // button.
    auto at = [&](int index, auto draw) {
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(16 * index, 0);
        draw(p);
    };
    at(0, [](QPainter& p) {  // new
        Page(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 190, 30));
        p.drawEllipse(QPointF(11, 4), 2.5, 2.5);
    });
    at(1, [](QPainter& p) {  // open
        p.setPen(QColor(150, 110, 20));
        p.setBrush(QColor(245, 200, 80));
        p.drawRect(QRectF(0.5, 3.5, 12, 10));
        p.setBrush(QColor(250, 220, 120));
        p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(12.5, 13.5), QPointF(0.5, 13.5)}));
    });
    at(2, [](QPainter& p) {  // save
        p.setPen(QColor(30, 50, 100));
        p.setBrush(QColor(60, 100, 180));
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(3.5, 9.5, 9, 5));
    });
    at(3, [](QPainter& p) {  // cut
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(4, 1), QPointF(10, 11));
        p.drawLine(QPointF(12, 1), QPointF(6, 11));
        p.drawEllipse(QPointF(4.5, 12.5), 2.5, 2.5);
        p.drawEllipse(QPointF(11.5, 12.5), 2.5, 2.5);
    });
    at(4, [](QPainter& p) {  // copy
        Sheet(p, QRectF(1.5, 1.5, 8, 10));
        Sheet(p, QRectF(6.5, 4.5, 8, 10));
    });
    at(5, [](QPainter& p) {  // paste
        p.setPen(QColor(110, 70, 20));
        p.setBrush(QColor(190, 140, 70));
        p.drawRect(QRectF(1.5, 2.5, 10, 12));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 1.5, 4, 3));
        Sheet(p, QRectF(7.5, 6.5, 7, 8));
    });
    at(6, [](QPainter& p) {  // clear cells
        Grid(p);
        Cross(p, QPointF(11.5, 11.5), 3);
    });
    at(7, [](QPainter& p) { Arrow(p, true); });   // undo
    at(8, [](QPainter& p) { Arrow(p, false); });  // redo
    at(9, [](QPainter& p) {  // insert row
        Grid(p);
        p.setPen(QPen(QColor(20, 150, 50), 2));
        p.drawLine(QPointF(12, 8), QPointF(12, 15));
        p.drawLine(QPointF(8.5, 11.5), QPointF(15.5, 11.5));
    });
    at(10, [](QPainter& p) {  // delete row
        Grid(p);
        p.setPen(QPen(QColor(210, 30, 30), 2));
        p.drawLine(QPointF(8.5, 11.5), QPointF(15.5, 11.5));
    });
    at(11, [](QPainter& p) {  // preview
        Page(p);
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.setBrush(QColor(200, 230, 250));
        p.drawEllipse(QPointF(7, 7), 3.5, 3.5);
        p.drawLine(QPointF(9.5, 9.5), QPointF(13.5, 14));
    });
    at(12, [](QPainter& p) {  // print
        Sheet(p, QRectF(4.5, 0.5, 7, 6));
        p.setPen(QColor(60, 60, 60));
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(0.5, 5.5, 15, 7), 1.5, 1.5);
        Sheet(p, QRectF(3.5, 10.5, 9, 5));
    });
    at(13, [](QPainter& p) {  // context help: pointer and question mark
        p.setPen(QColor(30, 30, 30));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(1.5, 1.5), QPointF(1.5, 12.5), QPointF(4.5, 9.5), QPointF(7, 14),
                                  QPointF(8.5, 13), QPointF(6.5, 8.5), QPointF(10, 8.5)}));
        Letter(p, QRectF(8, 0, 8, 10), QStringLiteral("?"), QColor(30, 90, 170), 10);
    });
    at(14, [](QPainter& p) {  // help
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 170));
        p.drawEllipse(QRectF(1, 1, 14, 14));
        Letter(p, QRectF(0, 0, 16, 16), QStringLiteral("?"), Qt::white, 12);
    });
    at(15, [](QPainter& p) {  // compute: a calculator
        p.setPen(QColor(40, 40, 40));
        p.setBrush(QColor(90, 90, 100));
        p.drawRoundedRect(QRectF(2.5, 0.5, 11, 15), 1.5, 1.5);
        p.setBrush(QColor(170, 230, 170));
        p.drawRect(QRectF(4.5, 2.5, 7, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) p.drawRect(QRectF(4.5 + c * 2.5, 7.5 + r * 2.5, 1.6, 1.6));
    });
    at(16, [](QPainter& p) {  // smart fill: a column filled downwards
        p.setPen(QColor(110, 110, 110));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 1.5, 7, 13));
        Letter(p, QRectF(1, 1, 8, 6), QStringLiteral("A"), QColor(30, 90, 170), 7);
        p.setPen(QPen(QColor(20, 150, 50), 2));
        p.drawLine(QPointF(12, 2), QPointF(12, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 150, 50));
        p.drawPolygon(QPolygonF({QPointF(9, 11), QPointF(15, 11), QPointF(12, 15)}));
    });
    at(17, [](QPainter& p) {  // fixture units: a basin and tap
        p.setPen(QColor(60, 60, 60));
        p.setBrush(QColor(220, 235, 250));
        // Chord angles are in sixteenths of a degree. A span from 0 to −180 × 16 draws the lower
        // half of the ellipse, which forms the bowl.
        p.drawChord(QRectF(1.5, 3.5, 13, 12), 0, -180 * 16);
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.drawLine(QPointF(8, 2), QPointF(8, 8));
        p.drawLine(QPointF(8, 2), QPointF(12, 2));
    });
    at(18, [](QPainter& p) {  // delete system
        Page(p);
        Cross(p, QPointF(8, 9), 3.5);
    });
    at(19, [](QPainter& p) {  // print system: a page going onto the list
        Sheet(p, QRectF(0.5, 0.5, 8, 10));
        p.setPen(QPen(QColor(20, 150, 50), 2));
        p.drawLine(QPointF(6, 13), QPointF(13, 13));
        p.drawLine(QPointF(13, 6), QPointF(13, 13));
    });
    at(20, [](QPainter& p) {  // add or replace: two arrows round
        p.setPen(QPen(QColor(200, 100, 20), 1.8));
        p.setBrush(Qt::NoBrush);
        // Two 150-degree arcs starting at 30 and 210 degrees leave two 30-degree gaps, where the
        // arrowheads below are placed.
        p.drawArc(QRectF(2, 2, 12, 12), 30 * 16, 150 * 16);
        p.drawArc(QRectF(2, 2, 12, 12), 210 * 16, 150 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 100, 20));
        p.drawPolygon(QPolygonF({QPointF(12, 1.5), QPointF(15.5, 5), QPointF(11, 6)}));
        p.drawPolygon(QPolygonF({QPointF(4, 14.5), QPointF(0.5, 11), QPointF(5, 10)}));
    });
    at(21, [](QPainter& p) {  // to Word
        Page(p);
        Letter(p, QRectF(2, 3, 12, 12), QStringLiteral("W"), QColor(30, 80, 170), 10);
    });
    return strip;
}

// The program icon, drawn on a 64-unit square and scaled to `size` pixels.
QImage ProgramImage(int size = 64) {
    // Unlike the strips, this image has an alpha channel and starts fully transparent, so the
    // rounded corners show whatever lies behind the icon.
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale lets every coordinate below stay in 64 units; a size of 16 gives a factor of 0.25.
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 88, 160));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // The bars at alpha 70 form a faint pipe crossing behind the drop.
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRect(QRectF(6, 40, 52, 6));
    p.drawRect(QRectF(26, 40, 6, 18));
    QPainterPath d;
    d.moveTo(32, 8);
    d.cubicTo(48, 28, 46, 44, 32, 44);
    d.cubicTo(18, 44, 16, 28, 32, 8);
    p.setBrush(QColor(120, 200, 255));
    p.drawPath(d);
    // A half-opaque highlight on the drop's left side.
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawEllipse(QPointF(27, 32), 3, 5);
    return img;
}

// The icon of a project file: a sheet with a folded corner carrying the
// program's drop, so file managers tell projects apart from the program.
QImage ProjectFileImage(int size) {
    // Uses the same transparent, 64-unit scheme as ProgramImage, so both icons scale the same way
    // to each theme size.
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    QPainterPath sheet;
    sheet.moveTo(10, 3);
    sheet.lineTo(42, 3);
    sheet.lineTo(55, 16);
    sheet.lineTo(55, 61);
    sheet.lineTo(10, 61);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(90, 100, 120), 2));
    p.setBrush(QColor(250, 250, 252));
    p.drawPath(sheet);
    p.setBrush(QColor(210, 216, 228));
    QPainterPath fold;
    fold.moveTo(42, 3);
    fold.lineTo(42, 16);
    fold.lineTo(55, 16);
    fold.closeSubpath();
    p.drawPath(fold);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 88, 160));
    // A smaller version of the program's blue square and drop on the sheet, so the project file
    // still points to the program.
    p.drawRoundedRect(QRectF(17, 24, 31, 31), 6, 6);
    QPainterPath d;
    d.moveTo(32.5, 28);
    d.cubicTo(41, 38, 40, 47, 32.5, 47);
    d.cubicTo(25, 47, 24, 38, 32.5, 28);
    p.setBrush(QColor(120, 200, 255));
    p.drawPath(d);
    return img;
}

// The freedesktop icon theme folders: the program and its project files at the usual sizes.
bool SaveThemeIcons(const QString& dir) {
    // Each step is written as `step && ok`, so the step always runs first. One failed folder or
    // save therefore does not skip the rest: every size is still attempted, and the result is
    // false if any step failed.
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // For a size of 16 this gives dir/hicolor/16x16/, under which the apps and mimetypes
        // folders are made.
        const QString base = dir + QStringLiteral("/hicolor/%1x%1/").arg(size);
        ok = QDir().mkpath(base + QStringLiteral("apps")) && QDir().mkpath(base + QStringLiteral("mimetypes")) && ok;
        ok = ProgramImage(size).save(base + QStringLiteral("apps/vexal.png")) && ok;
        ok = ProjectFileImage(size).save(base + QStringLiteral("mimetypes/application-x-vexal-project.png")) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The project tree strip, white like the tool strip, with kCount cells.
    QImage strip(16 * kCount, 16, QImage::Format_RGB32);
    strip.fill(Qt::white);
    // fm and co2 share glyph 6 and differ only in colour. Every family starts at edition 0;
    // withEdition sets the edition where one is needed.
    const Family gs{QColor(30, 111, 217), 0, 0}, ps{QColor(139, 90, 43), 1, 0},
        rs{QColor(217, 56, 30), 2, 0}, zp{QColor(224, 100, 27), 3, 0},
        spw{QColor(22, 160, 168), 4, 0}, sm{QColor(122, 79, 201), 5, 0},
        fm{QColor(46, 157, 74), 6, 0}, co2{QColor(96, 96, 96), 6, 0},
        sww{QColor(107, 107, 30), 7, 0}, swy{QColor(58, 124, 165), 8, 0};
    // The same per-cell painter helper as in ToolStrip, drawing into this strip instead.
    auto at = [&](int index, auto draw) {
        QPainter p(&strip);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(16 * index, 0);
        draw(p);
    };
    // Takes the family by value, so gs and rs themselves keep edition 0. Only the icons built from
    // a copy show bars.
    auto withEdition = [](Family f, int e) { f.edition = e; return f; };
    // 0: a raw-data system while selected: an open page with a pencil.
    at(0, [](QPainter& p) {
        Page(p);
        p.setPen(QPen(QColor(200, 60, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 12), QPointF(12, 4));
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.drawLine(QPointF(4, 13.5), QPointF(5.5, 12));
    });
    // 1: a category: a stack of sheets.
    at(1, [](QPainter& p) {
        p.setPen(QColor(40, 70, 130));
        for (int i = 2; i >= 0; --i) {
            p.setBrush(QColor(120 + 40 * i, 160 + 30 * i, 230));
            p.drawRect(QRectF(1.5 + i * 2, 1.5 + i * 2, 10, 10));
        }
    });
    // 2: a result: a page with a green check mark.
    at(2, [](QPainter& p) {
        Page(p);
        p.setPen(QPen(QColor(30, 150, 60), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11.5), QPointF(11.5, 4.5)}));
    });
    // Index 3 shows gs at edition 1, and index 7 does the same for rs. Indices 25 to 28 add
    // editions 2 and 3 of both.
    at(3, [&](QPainter& p) { System(p, withEdition(gs, 1)); });
    at(4, [&](QPainter& p) { FolderIcon(p, gs); });
    at(5, [&](QPainter& p) { System(p, ps); });
    at(6, [&](QPainter& p) { FolderIcon(p, ps); });
    at(7, [&](QPainter& p) { System(p, withEdition(rs, 1)); });
    at(8, [&](QPainter& p) { FolderIcon(p, rs); });
    // Indices 9 and 10 both show only the bare page.
    at(9, [&](QPainter& p) { Page(p); });
    at(10, [&](QPainter& p) { Page(p); });
    at(11, [&](QPainter& p) { System(p, zp); });
    at(12, [&](QPainter& p) { FolderIcon(p, zp); });
    at(13, [&](QPainter& p) { System(p, spw); });
    at(14, [&](QPainter& p) { FolderIcon(p, spw); });
    at(15, [&](QPainter& p) { System(p, sm); });
    at(16, [&](QPainter& p) { FolderIcon(p, sm); });
    at(17, [&](QPainter& p) { System(p, fm); });
    at(18, [&](QPainter& p) { FolderIcon(p, fm); });
    at(19, [&](QPainter& p) { System(p, co2); });
    at(20, [&](QPainter& p) { FolderIcon(p, co2); });
    at(21, [&](QPainter& p) { System(p, sww); });
    at(22, [&](QPainter& p) { FolderIcon(p, sww); });
    at(23, [&](QPainter& p) { System(p, swy); });
    at(24, [&](QPainter& p) { FolderIcon(p, swy); });
    at(25, [&](QPainter& p) { System(p, withEdition(gs, 2)); });
    at(26, [&](QPainter& p) { System(p, withEdition(rs, 2)); });
    at(27, [&](QPainter& p) { System(p, withEdition(gs, 3)); });
    at(28, [&](QPainter& p) { System(p, withEdition(rs, 3)); });
    // With no argument, the images are written under the current folder.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // These saves are chained with `&&` and short-circuit. If project_icons.png fails to save, the
    // tool strip, program icon and theme icons are neither drawn nor saved, and the program
    // returns 1.
    const bool ok = strip.save(dir + QStringLiteral("/project_icons.png")) &&
                    ToolStrip().save(dir + QStringLiteral("/toolbar_icons.png")) &&
                    ProgramImage().save(dir + QStringLiteral("/vexal.png")) &&
                    SaveThemeIcons(dir + QStringLiteral("/icons"));
    return ok ? 0 : 1;
}
