/*
 * Turns one system's CManageData into record bytes and back. Every line is a four-byte
 * little-endian length followed by GBK text, converted from and to UTF-8 only in PutLine and
 * GetLine. WriteRecord emits the name, the code, the keys placed before and after the caption
 * list, the row count and then one line per row. ReadRecord takes key lines in any order until
 * RowCount, then places each row's cells either by position or by matching stored captions against
 * the current ones. CheckStorable and CellTextProblem vet texts before writing, and DescribeNotes
 * words what ReadRecord left out.
 */
#include "project/record_codec.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "project/manage_data.h"
#include "text/text.h"

namespace vexal {
namespace {

constexpr const char* kDamagedRecord = "系统数据格式错误!";

void PutLine(std::string& out, std::string_view utf8) {
    std::string gbk = Utf8ToGbk(utf8);
    uint32_t n = static_cast<uint32_t>(gbk.size());
    // The length counts GBK bytes, not UTF-8 ones, low byte first; e.g. 300 bytes are written as
    // 2C 01 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    out += gbk;
}

void PutKey(std::string& out, std::string_view key, std::string_view value) {
    std::string line(key);
    line += '=';
    line += value;
    PutLine(out, line);
}

// Reads one line within `bytes`, advancing `pos`; false when it does not fit.
bool GetLine(std::string_view bytes, size_t& pos, std::string& utf8) {
    // Both checks compare what remains against what is needed, so a huge length cannot overflow
    // pos + n; pos only ever advances by amounts already checked to fit.
    if (bytes.size() - pos < 4) return false;
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
    pos += 4;
    if (bytes.size() - pos < n) return false;
    utf8 = GbkToUtf8(bytes.substr(pos, n));
    pos += n;
    return true;
}

// The value of `line` when it starts with `key` followed by '='.
bool MatchKey(std::string_view line, std::string_view key, std::string_view& value) {
    // The size check keeps line[key.size()] in range, and requiring '=' right after the key means
    // "RowCount" does not match a line starting "RowCountX=".
    if (line.size() < key.size() + 1) return false;
    if (line.substr(0, key.size()) != key || line[key.size()] != '=') return false;
    value = line.substr(key.size() + 1);
    return true;
}

// The list starts with a count before the first comma, which is skipped; e.g. "3,A,,C" gives A, ""
// and C, so empty captions keep their positions, and "3" alone gives nothing.
std::vector<std::string> SplitCaptions(std::string_view list) {
    std::vector<std::string> out;
    size_t comma = list.find(',');
    if (comma == std::string_view::npos) return out;  // only the count
    list.remove_prefix(comma + 1);
    while (true) {
        size_t next = list.find(',');
        out.emplace_back(list.substr(0, next));
        if (next == std::string_view::npos) break;
        list.remove_prefix(next + 1);
    }
    return out;
}

// Cell texts of a row line after its first separator; a trailing piece with no
// separator after it is not a complete cell and is returned in `tail`.
std::vector<std::string_view> SplitCells(std::string_view rest, std::string_view& tail) {
    std::vector<std::string_view> cells;
    size_t sep;
    // For example "a\x02b\x02c" gives the cells a and b, with c left in tail.
    while ((sep = rest.find(kCellSeparator)) != std::string_view::npos) {
        cells.push_back(rest.substr(0, sep));
        rest.remove_prefix(sep + 1);
    }
    tail = rest;
    return cells;
}

}  // namespace

// RowCount must be the last key line: the reader stops taking keys there and treats every
// following line as a row line.
std::string WriteRecord(const CManageData& data) {
    std::string out;
    PutKey(out, "SystemName", data.m_strSystemName);
    PutKey(out, "ManageType", Format("%d", data.m_nManageType));
    const auto& keys = data.Keys();
    for (size_t i = 0; i < keys.size(); ++i)
        if (data.WritesKey(i) && keys[i].place == KeyPlace::BeforeCaptions)
            PutKey(out, keys[i].key, data.GetKeyText(i));
    PutKey(out, "CaptionAllText", data.CaptionList());
    for (size_t i = 0; i < keys.size(); ++i)
        if (data.WritesKey(i) && keys[i].place == KeyPlace::AfterCaptions)
            PutKey(out, keys[i].key, data.GetKeyText(i));
    const RowList& rows = data.Rows();
    PutKey(out, "RowCount", Format("%d", static_cast<int>(rows.size())));
    int columns = data.ColumnCount();
    // Columns past the row's fixed capacity have no cell to write, so the count is capped.
    if (columns > SegmentRow::kMaxColumns) columns = SegmentRow::kMaxColumns;
    for (const SegmentRow& row : rows) {
        std::string line;
        line.reserve(16 + row.cells.TextBytes() + static_cast<size_t>(columns));  // a separator after each cell
        line += Format("%d", row.row);
        line += kCellSeparator;
        // Columns holding no text stay empty views, so every column from 1 to columns-1 still gets
        // its separator and cells keep their positions; column 0 is the row number written above.
        std::string_view texts[SegmentRow::kMaxColumns];
        row.cells.ForEachHeld([&](size_t c, std::string_view text) { texts[c] = text; });
        for (int c = 1; c < columns; ++c) {
            line += texts[c];
            line += kCellSeparator;
        }
        PutLine(out, line);
    }
    return out;
}

bool ReadRecord(CManageData& data, std::string_view bytes, std::string& error,
                RecordNotes* notes) {
    RecordNotes ignored;
    // Without a caller's notes the drops are counted into a local and discarded.
    RecordNotes& note = notes ? *notes : ignored;
    const auto& keys = data.Keys();
    size_t pos = 0;
    std::string line;
    // -1 means RowCount has not been seen; a record whose lines run out before it fails as
    // damaged.
    int rowCount = -1;
    bool sawCaptions = false;
    while (rowCount < 0) {
        if (!GetLine(bytes, pos, line)) {
            error = kDamagedRecord;
            return false;
        }
        std::string_view value;
        if (MatchKey(line, "SystemName", value)) {
            data.m_strSystemName = std::string(value);
        } else if (MatchKey(line, "ManageType", value)) {
            // The block header's code is authoritative; the copy in the record
            // is informational only.
        } else if (MatchKey(line, "CaptionAllText", value)) {
            data.m_strCaptionAllText = std::string(value);
            sawCaptions = true;
        } else if (MatchKey(line, "RowCount", value)) {
            int n = ReadInt(value);
            // A negative count is read as no rows.
            rowCount = n < 0 ? 0 : n;
        } else {
            for (size_t i = 0; i < keys.size(); ++i) {
                if (keys[i].read && MatchKey(line, keys[i].key, value)) {
                    data.SetKeyText(i, value);
                    break;
                }
            }
        }
    }
    // No grid holds more rows; a larger count is damage, not data to allocate for.
    if (rowCount > SegmentRow::kMaxRowNumber) {
        error = Format("系统\"%s\"的数据行数 %d 超过 %d 行,数据已损坏!", data.m_strSystemName.c_str(),
                       rowCount, SegmentRow::kMaxRowNumber);
        return false;
    }

    // Rows are placed after all parameters are known, since the columns of
    // caption-decoded families depend on them.
    data.AfterRead();
    // Placing by caption needs both a caption-decoding family and a stored caption list; without
    // the list such a family falls back to position or, when it cannot, keeps no rows at all.
    const bool byCaption = data.DecodeByCaption() && sawCaptions;
    const bool unplaceable =
        data.DecodeByCaption() && !sawCaptions && !data.DecodesPositionallyWithoutCaptions();
    RowList rows;
    // Every row line takes at least five bytes, so a lying count cannot make
    // the reader reserve more than the record could hold.
    rows.reserve(std::min<size_t>(static_cast<size_t>(rowCount), (bytes.size() - pos) / 5));
    std::vector<std::string> stored;  // captions as written, caption style only
    std::vector<std::string> current; // captions of this build for the code
    if (byCaption) {
        stored = SplitCaptions(data.m_strCaptionAllText);
        current = data.Captions(data.m_nManageType);
    }
    // Input grids allow row numbers up to kMaxRowNumber, result grids up to kMaxResultRowNumber;
    // taken is indexed by row number, hence one extra slot for 0.
    const int lastRow =
        UsesInputRows(data.GetRole()) ? SegmentRow::kMaxRowNumber : SegmentRow::kMaxResultRowNumber;
    std::vector<bool> taken(static_cast<size_t>(lastRow) + 1, false);
    std::vector<std::string_view> texts;  // views of the line, copied once into the row
    for (int r = 0; r < rowCount; ++r) {
        if (!GetLine(bytes, pos, line)) {
            error = kDamagedRecord;
            return false;
        }
        SegmentRow row;
        // ReadInt takes the leading number; a line with no separator yields no cells.
        row.row = ReadInt(line);
        size_t first = line.find(kCellSeparator);
        std::string_view rest;
        if (first != std::string::npos) rest = std::string_view(line).substr(first + 1);
        std::string_view tail;
        std::vector<std::string_view> cells = SplitCells(rest, tail);
        // Counted before the row number is checked, so a trailing piece also counts on a row that
        // is then dropped.
        if (!tail.empty()) ++note.droppedCells;
        // The first line holding a number wins; later ones are noted by line position from 1, e.g.
        // a second line holding row 5 gives (2, 5).
        if (row.row < 1 || row.row > lastRow || taken[static_cast<size_t>(row.row)]) {
            note.droppedRows.emplace_back(r + 1, row.row);
            continue;
        }
        taken[static_cast<size_t>(row.row)] = true;
        texts.assign(SegmentRow::kMaxColumns - 1, std::string_view());
        // The row number is marked taken but the row is not kept; only non-empty cells flag the
        // loss.
        if (unplaceable) {
            for (std::string_view c : cells)
                if (!c.empty()) note.rowsUnplaced = true;
            continue;
        }
        if (!byCaption) {
            // Cell k goes to column k+1; cells past the last column are dropped and counted only
            // when non-empty.
            for (size_t k = 0; k < cells.size(); ++k) {
                if (k + 1 < SegmentRow::kMaxColumns)
                    texts[k] = cells[k];
                else if (!cells[k].empty())
                    ++note.droppedCells;
            }
        } else {
            // Stored cell k goes to the current column whose caption equals stored caption k,
            // ignoring ASCII case; e.g. stored "X,Y" against current "Y,X" puts cell 0 into
            // texts[1], column 2. A cell with no stored caption or no match is dropped.
            for (size_t k = 0; k < cells.size(); ++k) {
                bool placed = false;
                for (size_t c = 0; k < stored.size() && c < current.size() &&
                                   c + 1 < SegmentRow::kMaxColumns;
                     ++c) {
                    if (EqualsIgnoreAsciiCase(current[c], stored[k])) {
                        texts[c] = cells[k];
                        placed = true;
                        break;
                    }
                }
                if (!placed && !cells[k].empty()) ++note.droppedCells;
            }
        }
        row.cells.AssignCompact(texts);
        rows.push_back(std::move(row));
    }
    // The rows are replaced only once every row line has been read; an earlier failure leaves the
    // old rows but possibly changed keys.
    data.Rows() = std::move(rows);
    return true;
}

// Checks the texts WriteRecord writes, in the order it writes them, and reports only the first
// that fails.
bool CheckStorable(const CManageData& data, std::string& error) {
    const std::string& name = data.m_strSystemName;
    std::string bad = UnstorableChar(name);
    if (!bad.empty()) {
        error = Format("系统名称\"%s\"中的字符\"%s\"无法保存到文件中!", name.c_str(), bad.c_str());
        return false;
    }
    const auto& keys = data.Keys();
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!data.WritesKey(i)) continue;
        bad = UnstorableChar(data.GetKeyText(i));
        if (!bad.empty()) {
            error = Format("系统\"%s\"的参数 %s 中的字符\"%s\"无法保存到文件中!", name.c_str(),
                           std::string(keys[i].key).c_str(), bad.c_str());
            return false;
        }
    }
    for (const SegmentRow& row : data.Rows()) {
        int badColumn = 0;
        row.cells.ForEachHeld([&](size_t c, std::string_view text) {
            // badColumn stays 0 until the first failing cell because column 0 is never held; the
            // test then short-circuits so bad keeps that first character.
            if (badColumn == 0 && !(bad = UnstorableChar(text)).empty()) badColumn = static_cast<int>(c);
        });
        if (badColumn != 0) {
            error = Format("系统\"%s\"第 %d 行第 %d 列中的字符\"%s\"无法保存到文件中!", name.c_str(),
                           row.row, badColumn, bad.c_str());
            return false;
        }
    }
    return true;
}

std::string CellTextProblem(std::string_view text) {
    std::string bad = UnstorableChar(text);
    if (bad.empty()) return {};
    return Format("单元格中的字符\"%s\"无法保存到文件中,请改用其他字符!", bad.c_str());
}

std::string DescribeNotes(int index, const std::string& name, const RecordNotes& notes) {
    std::string out;
    const std::string who = Format("第 %d 个系统\"%s\"", index, name.c_str());
    // Sentences follow the order rows, unplaced, cells, joined by newlines.
    if (!notes.droppedRows.empty()) {
        // A damaged record may hold up to a grid's worth; the first few say enough.
        constexpr size_t kListed = 10;
        std::string list;
        for (size_t i = 0; i < notes.droppedRows.size() && i < kListed; ++i) {
            if (i > 0) list += "、";
            list += Format("第 %d 条(行号 %d)", notes.droppedRows[i].first,
                           notes.droppedRows[i].second);
        }
        // For example 12 dropped rows list the first 10 followed by the total of 12.
        if (notes.droppedRows.size() > kListed)
            list += Format("等共 %d 条", static_cast<int>(notes.droppedRows.size()));
        out += who + "的数据行" + list + "行号无效或重复,已舍去!";
    }
    if (notes.rowsUnplaced) {
        if (!out.empty()) out += '\n';
        out += who + "缺少列标题,无法确定各列数据的位置,该系统的表格数据未能读入!";
    }
    if (notes.droppedCells > 0) {
        if (!out.empty()) out += '\n';
        out += who + Format("有 %d 个单元格找不到对应的列,已舍去!", notes.droppedCells);
    }
    return out;
}

}  // namespace vexal
