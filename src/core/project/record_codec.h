#pragma once
// A system's record text: length-prefixed key lines, then one line per stored
// grid row whose cells each end with the byte 0x02. Texts are GBK on disk.
#include <string>
#include <string_view>

namespace vexal {

class CManageData;

inline constexpr char kCellSeparator = '\x02';

// The record of `data` as stored bytes (GB18030/GBK).
std::string WriteRecord(const CManageData& data);

// Reads a record from exactly the bytes of one system's record. Keys may come
// in any order; unknown lines are skipped. Returns false with a message when
// the record runs past its bytes or is damaged; `data` may then be partly set
// and must be discarded by the caller.
bool ReadRecord(CManageData& data, std::string_view bytes, std::string& error);

}  // namespace vexal
