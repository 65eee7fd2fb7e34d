/*
 * Draws a profile of a calculated network's path onto a DrawingSheet. For gravity systems this is
 * a longitudinal section of ground, invert and crown lines, manholes, a level ruler and a data
 * band; for other systems it is a pressure line with its nodes, plus a nozzle pressure check for
 * the two gas families. BuildProfileSheet checks the system and its columns, then ProfilePathRows
 * walks from a chosen node, or takes the critical rows, down to the source. MakePath turns those
 * rows into stations and chainages, and GravityProfile or PressureProfile draws them using the
 * shared ScaleFor, AddRuler, AddBand and AddHeadings. Columns are found by caption prefix, and a
 * missing caption gives column 0, which Cell and Number read as empty and 0.
 */
#include "profile/profile_sheet.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "drawing/drawing_families.h"
#include "project/family_table.h"
#include "project/manage_data.h"
#include "text/number_reading.h"
#include "text/text.h"

namespace vexal {
namespace {

// Column (1-based) whose caption starts with `start`; 0 when none does.
int ColumnOf(const std::vector<std::string>& captions, std::string_view start) {
    // Prefix match, first caption wins, so a start such as "前地面" finds "前地面标高"; starts that span
    // two caption lines must include the '\n'.
    for (size_t i = 0; i < captions.size(); ++i)
        if (std::string_view(captions[i]).substr(0, start.size()) == start) return static_cast<int>(i) + 1;
    return 0;
}

// A caption as one line: "流量\n(L/s)" -> "流量(L/s)".
std::string OneLine(std::string caption) {
    caption.erase(std::remove(caption.begin(), caption.end(), '\n'), caption.end());
    return caption;
}

// Paper sizes of the band and the drawing, mm.
constexpr double kCaptionLeft = -55, kCaptionRight = -5;  // the band's caption column
constexpr double kTallRow = 20, kRow = 9;                  // rows of upright and of lying texts
constexpr double kValueHeight = 2.5, kCaptionHeight = 3;
constexpr double kPairOffset = 1.8;  // a manhole's two texts, either side of its line
constexpr double kMostDrawnWidth = 1000;  // the scale is chosen so the path fits this

// The path along the drawing: rows in drawing order, and the stations
// (nodes) at their ends, one more than rows.
struct Path {
    // Each row runs from stations[k] to stations[k + 1]; x has one entry per station.
    std::vector<const SegmentRow*> rows;
    std::vector<std::string> stations;
    std::vector<double> x;  // chainage of each station, m
};

// What a band row shows.
enum class BandKind {
    Station,       // one text per station: `texts`
    Pair,          // at each station the end of the segment before, the start of the one after
    Segment,       // one text per segment, mid-way
};

struct BandRow {
    std::string caption;
    BandKind kind = BandKind::Segment;
    std::vector<std::string> texts;  // Station: per station; Segment: per segment
    // Column numbers as ColumnOf returns them, read per segment by Cell.
    int startColumn = 0, endColumn = 0;  // Pair: cells of each segment's start and end
    bool upright = false;            // texts turned 90 degrees (levels)
};

std::string Cell(const SegmentRow& r, int column) {
    // The 1-based column number is used directly as the index into cells; 0 stands for a column
    // the result does not have.
    return column > 0 ? std::string(r.cells[static_cast<size_t>(column)]) : std::string();
}

double Number(const SegmentRow& r, int column) { return column > 0 ? CheckedNumber(r.cells[static_cast<size_t>(column)]) : 0; }

// The smallest standard scale from 1:100 at which `metres` fit `mm` of paper.
int ScaleFor(double metres, double mm) {
    // The first listed scale of at least 100 at which the path fits. Example: 800 m into 1000 mm
    // needs 800000 / s ≤ 1000, so s ≥ 800. If no scale fits, the last listed one is used.
    for (int s : kProfileScales)
        if (s >= 100 && metres * 1000 / s <= mm) return s;
    return kProfileScales[std::size(kProfileScales) - 1];
}

// A tick step of a ruler over `range` with at most about 20 ticks.
double TickStep(double range) {
    // Example: a range of 7 gives 70 ticks at 0.1, 35 at 0.2 and 14 at 0.5, so the step is 0.5.
    // Ranges over 10000 step by range / 20, but never less than 1000.
    for (double step : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0})
        if (range / step <= 20) return step;
    return std::max(1000.0, range / 20);
}

// The band under the drawing: one row after the other from `top` down.
// Returns the band's bottom.
double AddBand(DrawingSheet& sheet, const Path& path, const std::vector<BandRow>& rows, double top) {
    const int grid = sheet.Layer(kBandLayer, 7, 0.25);
    const int text = sheet.Layer(kBandTextLayer, 7, 0.18);
    const size_t n = path.rows.size();
    // The frame runs from the caption column's left edge to 5 mm past the last station.
    const double left = sheet.Units(kCaptionLeft), right = path.x.back() + sheet.Units(5);
    double y = top;
    sheet.AddLine(grid, {{left, y}, {right, y}});
    for (const BandRow& row : rows) {
        // Upright (level) rows are 20 mm tall and lying rows 9 mm; each row's texts sit on its
        // mid-line.
        const double h = sheet.Units(row.upright ? kTallRow : kRow), mid = y - h / 2;
        sheet.AddText(text, {left + sheet.Units(2), mid}, kCaptionHeight, row.caption);
        const double angle = row.upright ? 90 : 0;
        auto put = [&](double x, const std::string& t) { sheet.AddText(text, {x, mid}, kValueHeight, t, SheetAlign::Centre, angle); };
        switch (row.kind) {
        case BandKind::Station:
            // There are n + 1 stations, so any texts past the last station are dropped.
            for (size_t k = 0; k < row.texts.size() && k <= n; ++k) put(path.x[k], row.texts[k]);
            break;
        case BandKind::Segment:
            // Segment texts sit halfway between the segment's two stations.
            for (size_t k = 0; k < row.texts.size() && k < n; ++k) put((path.x[k] + path.x[k + 1]) / 2, row.texts[k]);
            break;
        case BandKind::Pair: {
            const double off = sheet.Units(kPairOffset);
            // Example with two segments: station 0 shows only row 0's start value, on the line.
            // Station 1 shows row 0's end value just left and row 1's start value just right.
            // Station 2 shows only row 1's end value.
            for (size_t k = 0; k <= n; ++k) {
                const bool before = k > 0, after = k < n;
                if (before) put(path.x[k] - (after ? off : 0), Cell(*path.rows[k - 1], row.endColumn));
                if (after) put(path.x[k] + (before ? off : 0), Cell(*path.rows[k], row.startColumn));
            }
            break;
        }
        }
        y -= h;
        sheet.AddLine(grid, {{left, y}, {right, y}});
    }
    // The caption column's edge, the frame's ends, and a line under each station.
    for (double x : {left, sheet.Units(kCaptionRight), right}) sheet.AddLine(grid, {{x, top}, {x, y}});
    for (double x : path.x) sheet.AddLine(grid, {{x, top}, {x, y}});
    return y;
}

// A vertical ruler at `x` from `from` to `to` (values), drawn at y = f(value).
template <class Y>
void AddRuler(DrawingSheet& sheet, double x, double from, double to, const char* format, Y y) {
    const int axis = sheet.Layer(kProfileLabelLayer, 7, 0.18);
    sheet.AddLine(axis, {{x, y(from)}, {x, y(to)}});
    const double step = TickStep(to - from);
    // The first tick is the smallest multiple of step at or above from. The 1e-9 keeps a from that
    // already lies on a multiple from moving up by one step.
    const double first = std::ceil(from / step - 1e-9) * step;
    // The 1000-tick bound ends the loop even if step and range disagree.
    for (int k = 0; k <= 1000; ++k) {
        const double v = first + k * step;
        if (v > to + 1e-9) break;
        sheet.AddLine(axis, {{x - sheet.Units(1.5), y(v)}, {x, y(v)}});
        sheet.AddText(axis, {x - sheet.Units(2), y(v)}, 2.0, Format(format, v), SheetAlign::Right);
    }
}

// The title and the scales above the drawing (the scale line at `y`), and
// the title block.
void AddHeadings(DrawingSheet& sheet, double y, const std::string& title, const std::string& scales,
                 const char* drawingName, const std::string& blockScales, const CManageData& system,
                 const ProfileOptions& options) {
    const int label = sheet.Layer(kProfileLabelLayer, 7, 0.18);
    sheet.title = title;
    sheet.AddText(label, {sheet.Units(kCaptionLeft), y + sheet.Units(7)}, 5, title);
    sheet.AddText(label, {sheet.Units(kCaptionLeft), y}, 3.5, scales);
    AddTitleBlock(sheet, drawingName, system.m_strSystemName, options.projectFile, blockScales);
}

// Rows and stations of `rows` (far end to source), reversed when the
// drawing runs from the source.
bool MakePath(const CManageData& system, const NetworkGraph& graph, const std::vector<int>& rows, int lengthColumn,
              bool fromSource, Path& path, std::string& error) {
    // Row number to row; if a row number repeats, the last row wins.
    std::unordered_map<int, const SegmentRow*> rowOf;
    for (const SegmentRow& r : system.Rows()) rowOf[r.row] = &r;
    for (int row : rows) {
        auto it = rowOf.find(row);
        const int e = graph.EdgeOfRow(row);
        if (it == rowOf.end() || e < 0) {
            error = Format("第 %d 行不在网络中!", row);
            return false;
        }
        const GraphEdge& edge = graph.edges[static_cast<size_t>(e)];
        // The stations chain only while each row starts at the node the previous one ended on, as
        // ProfilePathRows's walk gives them.
        if (path.stations.empty()) path.stations.push_back(graph.nodes[static_cast<size_t>(edge.from)].name);
        path.stations.push_back(graph.nodes[static_cast<size_t>(edge.to)].name);
        path.rows.push_back(it->second);
    }
    // Rows and stations are reversed together, and chainage is built afterwards, so x = 0 is
    // always the drawing's left end.
    if (fromSource) {
        std::reverse(path.rows.begin(), path.rows.end());
        std::reverse(path.stations.begin(), path.stations.end());
    }
    path.x.assign(1, 0.0);
    // A negative or unreadable length counts as 0, so chainage never runs backwards.
    for (const SegmentRow* r : path.rows) path.x.push_back(path.x.back() + std::max(0.0, Number(*r, lengthColumn)));
    return true;
}

bool GravityProfile(const CManageData& system, const Path& path, const std::vector<std::string>& captions,
                    const ProfileOptions& options, DrawingSheet& sheet, std::string& error) {
    const int length = ColumnOf(captions, "管长"), dn = ColumnOf(captions, kDnCaption),
              slope = ColumnOf(captions, "坡度"), frontGround = ColumnOf(captions, "前地面"),
              backGround = ColumnOf(captions, "后地面"), frontInvert = ColumnOf(captions, "前管底\n标高"),
              backInvert = ColumnOf(captions, "后管底\n标高"), frontDepth = ColumnOf(captions, "前管底\n埋深"),
              backDepth = ColumnOf(captions, "后管底\n埋深"), drop = ColumnOf(captions, "跌落");
    const size_t n = path.rows.size();
    // A level column the captions lack reads as empty and fails here like a blank cell.
    for (const SegmentRow* r : path.rows)
        for (int c : {frontGround, backGround, frontInvert, backInvert})
            if (Cell(*r, c).empty()) {
                error = Format("第 %d 行没有标高, 无法绘制纵断面图!", r->row);
                return false;
            }
    std::vector<double> ground(n + 1);
    for (size_t k = 0; k <= n; ++k)
        ground[k] = k < n ? Number(*path.rows[k], frontGround) : Number(*path.rows[n - 1], backGround);
    double low = ground[0], high = ground[0];
    // low comes from inverts only; high comes from crowns (invert + dn in metres) and ground.
    for (size_t k = 0; k < n; ++k) {
        const double d = Number(*path.rows[k], dn) / 1000;
        for (double v : {Number(*path.rows[k], frontInvert), Number(*path.rows[k], backInvert)}) {
            low = std::min(low, v);
            high = std::max(high, v + d);
        }
    }
    for (double g : ground) high = std::max(high, g);
    // A metre of margin each side, e.g. a low of 41.3 and a high of 47.2 give datum 40 and top 49.
    const double datum = std::floor(low) - 1, top = std::ceil(high) + 1;

    const int h = ScaleFor(path.x.back(), kMostDrawnWidth);
    // Vertical: the smallest standard scale at least 1/10 of the horizontal
    // at which the levels take no more than 160 mm.
    int v = h;
    // Example: h 1000 and 9 m of levels need s ≥ 100 and 9000 / s ≤ 160, i.e. s ≥ 57, so the first
    // listed scale meeting both is used. If none does, v stays h, and v is never coarser than h.
    for (int s : kProfileScales)
        if (s * 10 >= h && (top - datum) * 1000 / s <= 160) {
            v = s;
            break;
        }
    v = std::min(v, h);
    // Drawing units are metres of chainage: at 1:1000 one metre is 1 mm of paper.
    sheet.paperPerUnit = 1000.0 / h;
    sheet.metres = true;
    // Levels are exaggerated by h / v, e.g. 1:1000 against 1:100 draws a level 2 m above datum at
    // y = 20.
    const double ratio = double(h) / v;
    auto Y = [&](double level) { return (level - datum) * ratio; };

    const int groundLayer = sheet.Layer(kGroundLayer, 3, 0.35);
    const int invert = sheet.Layer(kInvertLayer, 7, 0.5);
    const int crown = sheet.Layer(kCrownLayer, 7, 0.25);
    const int manhole = sheet.Layer(kManholeLayer, 5, 0.35);
    const int label = sheet.Layer(kProfileLabelLayer, 7, 0.18);
    sheet.Layer(kBandLayer, 7, 0.25);
    sheet.Layer(kBandTextLayer, 7, 0.18);

    std::vector<SheetPoint> groundLine;
    for (size_t k = 0; k <= n; ++k) groundLine.push_back({path.x[k], Y(ground[k])});
    sheet.AddLine(groundLayer, groundLine);
    for (size_t k = 0; k < n; ++k) {
        const SegmentRow& r = *path.rows[k];
        const double a = Number(r, frontInvert), b = Number(r, backInvert), d = Number(r, dn) / 1000;
        sheet.AddLine(invert, {{path.x[k], Y(a)}, {path.x[k + 1], Y(b)}}, false, r.row);
        sheet.AddLine(crown, {{path.x[k], Y(a + d)}, {path.x[k + 1], Y(b + d)}}, false, r.row);
    }
    // Manholes: a bar from the lowest invert at the manhole up to the ground,
    // so a drop shows as the step between the pipes at its foot.
    const double half = sheet.Units(0.75);
    for (size_t k = 0; k <= n; ++k) {
        // The bar reaches down to the lowest of the ground and the inverts of the pipes meeting at
        // the station.
        double bottom = ground[k];
        if (k > 0) bottom = std::min(bottom, Number(*path.rows[k - 1], backInvert));
        if (k < n) bottom = std::min(bottom, Number(*path.rows[k], frontInvert));
        const double x = path.x[k];
        sheet.AddLine(manhole, {{x - half, Y(bottom)}, {x + half, Y(bottom)}, {x + half, Y(ground[k])}, {x - half, Y(ground[k])}},
                      true);
        sheet.AddText(label, {x, Y(ground[k]) + sheet.Units(4)}, 3.0, path.stations[k], SheetAlign::Centre);
        // A drop belongs to the row that starts at the station, so the last station never shows
        // one.
        const std::string dropText = k < n ? Cell(*path.rows[k], drop) : std::string();
        if (!dropText.empty() && CheckedNumber(dropText) != 0)
            sheet.AddText(label, {x + half + sheet.Units(1), Y(bottom) - sheet.Units(2.5)}, 2.5, "跌落" + dropText);
    }
    AddRuler(sheet, sheet.Units(kCaptionRight), datum, top, "%.1f", Y);

    std::vector<BandRow> band;
    // Ground levels are shown upright, one per station, taken the same way as the ground line.
    BandRow groundRow{kGroundBandCaption, BandKind::Station, {}, 0, 0, true};
    for (size_t k = 0; k <= n; ++k) groundRow.texts.push_back(k < n ? Cell(*path.rows[k], frontGround) : Cell(*path.rows[n - 1], backGround));
    band.push_back(groundRow);
    band.push_back({kInvertBandCaption, BandKind::Pair, {}, frontInvert, backInvert, true});
    // Burial depths are shown only when both depth columns exist.
    if (frontDepth && backDepth) band.push_back({kDepthBandCaption, BandKind::Pair, {}, frontDepth, backDepth, true});
    auto segmentRow = [&](const std::string& caption, int column) {
        // Segment rows are skipped when the column is missing or every cell on the path is empty.
        if (!column) return;
        BandRow row{caption, BandKind::Segment, {}, 0, 0, false};
        bool any = false;
        for (const SegmentRow* r : path.rows) {
            row.texts.push_back(Cell(*r, column));
            any |= !row.texts.back().empty();
        }
        if (any) band.push_back(std::move(row));
    };
    segmentRow(kDnBandCaption, dn);
    segmentRow(kSlopeBandCaption, slope);
    segmentRow(kLengthBandCaption, length);
    // The flow modes add flow, velocity and fill ratio, captioned as the table heads them.
    for (const char* start : {kFlowCaption, "流速", "充满度"})
        if (const int c = ColumnOf(captions, start)) segmentRow(OneLine(captions[static_cast<size_t>(c - 1)]), c);
    BandRow names{kManholeBandCaption, BandKind::Station, path.stations, 0, 0, false};
    band.push_back(names);
    // y = 0 is the datum (gravity) or zero pressure, so the band starts 8 mm below the drawing.
    AddBand(sheet, path, band, -sheet.Units(8));

    AddHeadings(sheet, Y(top) + sheet.Units(5), system.m_strSystemName + " 纵断面图",
                Format("横向比例 1:%d   竖向比例 1:%d   标高单位 m", h, v), "管道纵断面图",
                Format("横向 1:%d  竖向 1:%d", h, v), system, options);
    return true;
}

// The least pressure a nozzle of a gas family must keep, MPa (0: none).
double LeastNozzlePressure(int base) {
    if (base == 701) return 0.5;   // heptafluoropropane: the nozzle's least working pressure
    if (base == 801) return 1.4;   // CO2: where the method's tables end
    return 0;
}

bool PressureProfile(const CManageData& system, const NetworkGraph& graph, const Path& path,
                     const std::vector<std::string>& captions, const ProfileOptions& options, DrawingSheet& sheet,
                     std::string& error) {
    const int length = ColumnOf(captions, "管长"), dn = ColumnOf(captions, kDnCaption),
              front = ColumnOf(captions, "前压"), back = ColumnOf(captions, "后压"), flow = ColumnOf(captions, kFlowCaption);
    // Both pressure columns are needed: one for each end of every segment.
    if (!front || !back) {
        error = "该计算结果没有压力, 无法绘制压力线!";
        return false;
    }
    const int base = FamilyOfCode(system.m_nManageType)->base;
    // Every family heads a segment's pressure at its 前编号 (the far end)
    // 前压 and at its 后编号 (towards the source) 后压, gas included.
    const bool gas = base == 701 || base == 801;
    // The path is reversed to run from the source, so each segment's near (source-side) end is its
    // 后压 and its far end its 前压.
    const int nearColumn = back, farColumn = front;
    const size_t n = path.rows.size();
    double high = 0;
    for (const SegmentRow* r : path.rows) high = std::max({high, Number(*r, front), Number(*r, back)});
    const double least = LeastNozzlePressure(base);
    high = std::max(high, least);
    // Example: a highest pressure of 0.43 gives ceil(4.3) / 10 + 0.1 = 0.6; the top is never below
    // 0.1.
    const double top = std::max(0.1, std::ceil(high * 10) / 10 + 0.1);

    const int h = ScaleFor(path.x.back(), kMostDrawnWidth);
    sheet.paperPerUnit = 1000.0 / h;
    sheet.metres = true;
    // Pressure upwards: the largest of 1-2-5 steps of mm per MPa that keeps it within 120 mm.
    double mmPerMPa = 1;
    // The last (largest) scale that passes wins. Example: a top of 0.6 passes at 200 (120 mm) but
    // fails at 500, so 200 is used; if even 1 fails, 1 is kept.
    for (double m : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0})
        if (top * m <= 120) mmPerMPa = m;
    auto Y = [&](double p) { return sheet.Units(p * mmPerMPa); };

    const int line = sheet.Layer(kPressureLayer, 1, 0.5);
    const int node = sheet.Layer(kManholeLayer, 5, 0.25);
    const int label = sheet.Layer(kProfileLabelLayer, 7, 0.18);
    const int minimum = sheet.Layer("MINIMUM", 6, 0.25, true);
    sheet.Layer(kBandLayer, 7, 0.25);
    sheet.Layer(kBandTextLayer, 7, 0.18);
    for (size_t k = 0; k < n; ++k) {
        const SegmentRow& r = *path.rows[k];
        sheet.AddLine(line, {{path.x[k], Y(Number(r, nearColumn))}, {path.x[k + 1], Y(Number(r, farColumn))}}, false,
                      r.row);
    }
    for (size_t k = 0; k <= n; ++k) {
        // Station pressures match the line: row k's near end, and the last row's far end for the
        // last station.
        const double p = k < n ? Number(*path.rows[k], nearColumn) : Number(*path.rows[n - 1], farColumn);
        sheet.AddLine(node, {{path.x[k], 0}, {path.x[k], Y(p)}});
        sheet.AddText(label, {path.x[k], Y(p) + sheet.Units(3)}, 2.5, path.stations[k], SheetAlign::Centre);
    }
    sheet.AddLine(label, {{0, 0}, {path.x.back(), 0}});
    const std::string end = Cell(*path.rows[n - 1], farColumn), start = Cell(*path.rows[0], nearColumn);
    const double textUp = sheet.Units(9);
    sheet.AddText(label, {path.x[n], Y(Number(*path.rows[n - 1], farColumn)) + textUp}, 3,
                  (gas ? "喷头压力 " : "末端压力 ") + end + " MPa", SheetAlign::Right);
    sheet.AddText(label, {0, Y(Number(*path.rows[0], nearColumn)) + textUp}, 3,
                  (gas ? "起点压力 " : "所需供水压力 ") + start + " MPa");
    // The least-pressure line is drawn only for the two gas families.
    if (least > 0) {
        sheet.AddLine(minimum, {{0, Y(least)}, {path.x.back(), Y(least)}});
        sheet.AddText(minimum, {path.x.back() + sheet.Units(2), Y(least)}, 2.5, Format("喷头最低压力 %.2f MPa", least));
    }
    AddRuler(sheet, sheet.Units(kCaptionRight), 0, top, "%.2f", Y);

    std::vector<BandRow> band;
    band.push_back({kNodeBandCaption, BandKind::Station, path.stations, 0, 0, false});
    band.push_back({kPressureBandCaption, BandKind::Pair, {}, nearColumn, farColumn, true});
    // Unlike the gravity band, this keeps a segment row even when all its cells are empty.
    auto segmentRow = [&](const std::string& caption, int column) {
        if (!column) return;
        BandRow row{caption, BandKind::Segment, {}, 0, 0, false};
        for (const SegmentRow* r : path.rows) row.texts.push_back(Cell(*r, column));
        band.push_back(std::move(row));
    };
    segmentRow(kDnBandCaption, dn);
    if (flow) segmentRow(OneLine(captions[static_cast<size_t>(flow - 1)]), flow);
    segmentRow(kLengthBandCaption, length);
    double bottom = AddBand(sheet, path, band, -sheet.Units(8));

    if (gas) {
        // Every nozzle of the system against the least pressure, not only the path's.
        std::unordered_map<int, const SegmentRow*> rowOf;
        for (const SegmentRow& r : system.Rows()) rowOf[r.row] = &r;
        double y = bottom - sheet.Units(8);
        sheet.AddText(label, {sheet.Units(kCaptionLeft), y}, 3.5, "喷头压力校核");
        // For each far-end node, the first edge leaving it that has a result row is checked. The
        // 1e-9 keeps a pressure equal to the least from failing by rounding.
        for (const std::string& name : ProfileFarEnds(graph)) {
            for (const GraphEdge& e : graph.edges) {
                if (graph.nodes[static_cast<size_t>(e.from)].name != name || !rowOf.count(e.row)) continue;
                const SegmentRow& r = *rowOf[e.row];
                y -= sheet.Units(5);
                const bool ok = Number(r, farColumn) + 1e-9 >= least;
                sheet.AddText(label, {sheet.Units(kCaptionLeft), y}, 2.5,
                              Format("%s: %s MPa  %s %.2f MPa", name.c_str(), Cell(r, farColumn).c_str(), ok ? "≥" : "<", least) +
                                  (ok ? "" : "  压力不足"));
                break;
            }
        }
    }

    AddHeadings(sheet, Y(top) + sheet.Units(9), system.m_strSystemName + " 压力线图",
                Format("横向比例 1:%d   压力 1 MPa = %g mm", h, mmPerMPa), "压力线图",
                Format("横向 1:%d  压力 1MPa=%gmm", h, mmPerMPa), system, options);
    return true;
}

}  // namespace

// Bases 201, 901 and 1001 draw gravity profiles; any other known code draws a pressure line, and
// an unknown code draws none.
ProfileKind ProfileKindOf(int code) {
    const NetworkDrawingEntry* entry = DrawingEntryOf(code);
    if (!entry) return ProfileKind::None;
    const int base = entry->base;
    if (base == 201 || base == 901 || base == 1001) return ProfileKind::Gravity;
    return ProfileKind::Pressure;
}

// A far end is a node that a Main or Branch segment leaves but none enters. Names come in edge
// order, each listed once.
std::vector<std::string> ProfileFarEnds(const NetworkGraph& graph) {
    std::vector<char> fed(graph.nodes.size(), 0), linked(graph.nodes.size(), 0);
    for (const GraphEdge& e : graph.edges) {
        if (e.state != EdgeState::Main && e.state != EdgeState::Branch) continue;
        fed[static_cast<size_t>(e.to)] = 1;
        linked[static_cast<size_t>(e.from)] = 1;
    }
    std::vector<std::string> ends;
    for (const GraphEdge& e : graph.edges) {
        const auto from = static_cast<size_t>(e.from);
        if (linked[from] && !fed[from]) {
            ends.push_back(graph.nodes[from].name);
            linked[from] = 0;  // once
        }
    }
    return ends;
}

bool ProfilePathRows(const NetworkGraph& graph, const std::string& from, std::vector<int>& rows, std::string& error) {
    rows.clear();
    // With no start node, the path is the graph's critical rows.
    if (from.empty()) {
        rows = graph.CriticalRows();
        if (rows.empty()) error = "网络没有连通到出口的管段, 无法确定主干线!";
        return !rows.empty();
    }
    // Node names are looked up upper-cased (ASCII only).
    const int start = graph.NodeIndex(UpperAscii(from));
    if (start < 0) {
        error = Format("网络中没有节点 \"%s\"!", from.c_str());
        return false;
    }
    // Down the linked segments to the source; each node has one way out.
    std::vector<int> outOf(graph.nodes.size(), -1);
    for (size_t e = 0; e < graph.edges.size(); ++e)
        if (graph.edges[e].state == EdgeState::Main || graph.edges[e].state == EdgeState::Branch)
            outOf[static_cast<size_t>(graph.edges[e].from)] = static_cast<int>(e);
    // Stopping after as many rows as there are edges ends the walk should the links form a loop.
    for (int node = start; outOf[static_cast<size_t>(node)] >= 0 && rows.size() < graph.edges.size();) {
        const GraphEdge& e = graph.edges[static_cast<size_t>(outOf[static_cast<size_t>(node)])];
        rows.push_back(e.row);
        node = e.to;
    }
    if (rows.empty()) error = Format("节点 \"%s\" 没有通往出口的管段!", from.c_str());
    return !rows.empty();
}

bool BuildProfileSheet(const CManageData& system, const ProfileOptions& options, DrawingSheet& sheet,
                       std::string& error) {
    // The sheet is reset first, so a failure leaves it empty.
    sheet = DrawingSheet{};
    const ProfileKind kind = ProfileKindOf(system.m_nManageType);
    if (kind == ProfileKind::None) {
        error = "当前系统没有纵断面图或压力线。";
        return false;
    }
    // Input rows carry no levels or pressures; only calculated rows can be drawn.
    if (UsesInputRows(system.GetRole())) {
        error = "纵断面图和压力线由计算结果绘制, 请先计算。";
        return false;
    }
    const std::vector<std::string> captions = system.Captions(system.m_nManageType);
    const int length = ColumnOf(captions, kLengthCaption);
    if (kind == ProfileKind::Gravity && !ColumnOf(captions, "前管底\n标高")) {
        error = "该计算结果没有管底标高, 无法绘制纵断面图!";
        return false;
    }
    if (!length) {
        error = "该计算结果没有管长, 无法绘制纵断面图或压力线!";
        return false;
    }
    const NetworkGraph graph = SystemGraph(system);
    std::vector<int> rows;
    if (!ProfilePathRows(graph, options.from, rows, error)) return false;
    Path path;
    // Pressure paths are turned to start at the source; gravity paths are drawn in the order the
    // walk gives them.
    if (!MakePath(system, graph, rows, length, kind == ProfileKind::Pressure, path, error)) return false;
    return kind == ProfileKind::Gravity ? GravityProfile(system, path, captions, options, sheet, error)
                                        : PressureProfile(system, graph, path, captions, options, sheet, error);
}

}  // namespace vexal
