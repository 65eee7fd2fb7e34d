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
    if (line.size() < key.size() + 1) return false;
    if (line.substr(0, key.size()) != key || line[key.size()] != '=') return false;
    value = line.substr(key.size() + 1);
    return true;
}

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
// separator after it is not a complete cell and is dropped.
std::vector<std::string_view> SplitCells(std::string_view rest) {
    std::vector<std::string_view> cells;
    size_t sep;
    while ((sep = rest.find(kCellSeparator)) != std::string_view::npos) {
        cells.push_back(rest.substr(0, sep));
        rest.remove_prefix(sep + 1);
    }
    return cells;
}

}  // namespace

std::string WriteRecord(const CManageData& data) {
    std::string out;
    PutKey(out, "SystemName", data.m_strSystemName);
    PutKey(out, "ManageType", Format("%d", data.m_nManageType));
    const auto& keys = data.Keys();
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].written && keys[i].place == KeyPlace::BeforeCaptions)
            PutKey(out, keys[i].key, data.GetKeyText(i));
    PutKey(out, "CaptionAllText", data.CaptionList());
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i].written && keys[i].place == KeyPlace::AfterCaptions)
            PutKey(out, keys[i].key, data.GetKeyText(i));
    const RowList& rows = data.Rows();
    PutKey(out, "RowCount", Format("%d", static_cast<int>(rows.size())));
    int columns = data.ColumnCount();
    if (columns > SegmentRow::kMaxColumns) columns = SegmentRow::kMaxColumns;
    for (const SegmentRow& row : rows) {
        std::string line = Format("%d", row.row);
        line += kCellSeparator;
        for (int c = 1; c < columns; ++c) {
            line += row.cells[c];
            line += kCellSeparator;
        }
        PutLine(out, line);
    }
    return out;
}

bool ReadRecord(CManageData& data, std::string_view bytes, std::string& error) {
    const auto& keys = data.Keys();
    size_t pos = 0;
    std::string line;
    int rowCount = -1;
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
        } else if (MatchKey(line, "RowCount", value)) {
            int n = ReadInt(value);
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

    // Rows are placed after all parameters are known, since the columns of
    // caption-decoded families depend on them.
    data.AfterRead();
    RowList rows;
    std::vector<std::string> stored;  // captions as written, caption style only
    std::vector<std::string> current; // captions of this build for the code
    if (data.DecodeByCaption()) {
        stored = SplitCaptions(data.m_strCaptionAllText);
        current = data.Captions(data.m_nManageType);
    }
    // The count is the file's word; a row takes at least two bytes of it.
    rows.reserve(std::min(static_cast<size_t>(rowCount), (bytes.size() - pos) / 2));
    for (int r = 0; r < rowCount; ++r) {
        if (!GetLine(bytes, pos, line)) {
            error = kDamagedRecord;
            return false;
        }
        SegmentRow row;
        row.row = ReadInt(line);
        if (row.row < 1) {
            error = kDamagedRecord;
            return false;
        }
        size_t first = line.find(kCellSeparator);
        std::vector<std::string_view> cells;
        if (first != std::string::npos)
            cells = SplitCells(std::string_view(line).substr(first + 1));
        // Rows are written with every column of the family; only the cells
        // that hold text take memory.
        if (!data.DecodeByCaption()) {
            size_t width = 0;
            for (size_t k = 0; k < cells.size() && k + 1 < SegmentRow::kMaxColumns; ++k)
                if (!cells[k].empty()) width = k + 1;
            row.cells.Reserve(width);
            for (size_t k = 0; k < width; ++k)
                if (!cells[k].empty()) row.cells[k + 1] = std::string(cells[k]);
        } else {
            for (size_t k = 0; k < cells.size() && k < stored.size(); ++k) {
                if (cells[k].empty()) continue;
                for (size_t c = 0; c < current.size() && c + 1 < SegmentRow::kMaxColumns; ++c) {
                    if (EqualsIgnoreAsciiCase(current[c], stored[k])) {
                        row.cells[c + 1] = std::string(cells[k]);
                        break;
                    }
                }
            }
        }
        rows.push_back(std::move(row));
    }
    data.Rows() = std::move(rows);
    return true;
}

}  // namespace vexal
