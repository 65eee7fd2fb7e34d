#pragma once
// A system's record text: length-prefixed key lines, then one line per stored
// grid row whose cells each end with the byte 0x02. Texts are GBK on disk.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexal {

class CManageData;

inline constexpr char kCellSeparator = '\x02';

// The record of `data` as stored bytes (GB18030/GBK).
std::string WriteRecord(const CManageData& data);

// What a record reader left out of an otherwise readable record, so the open
// can tell the user; nothing is dropped without being counted here.
struct RecordNotes {
    // Row lines dropped for an impossible or repeated grid row number:
    // (position of the line among the row lines, from 1; the number it held).
    std::vector<std::pair<int, int>> droppedRows;
    int droppedCells = 0;      // non-empty cells with no column to go to
    bool rowsUnplaced = false; // no caption list to place the rows by: none kept
    bool Empty() const { return droppedRows.empty() && droppedCells == 0 && !rowsUnplaced; }
};

// Reads a record from exactly the bytes of one system's record. Keys may come
// in any order; unknown lines are skipped. A row line with a grid row number
// outside 1..2000 (or one already taken) is dropped and noted in `notes`, the
// rest of the record is kept. Returns false with a message when the record
// runs past its bytes, claims more rows than a grid has, or is otherwise
// damaged; `data` may then be partly set and must be discarded by the caller.
bool ReadRecord(CManageData& data, std::string_view bytes, std::string& error,
                RecordNotes* notes = nullptr);

// Whether every text of `data` that a record stores (name, parameters, cells
// of the stored rows) can be written as given; if not, `error` names the
// system, the key or row and the character.
bool CheckStorable(const CManageData& data, std::string& error);

// The message for a cell text typed or pasted into a grid that a file could
// not hold as given; empty when it can be stored.
std::string CellTextProblem(std::string_view text);

// The sentence telling the user what was left out of the `index`-th system
// (from 1) named `name`; empty when nothing was.
std::string DescribeNotes(int index, const std::string& name, const RecordNotes& notes);

}  // namespace vexal
