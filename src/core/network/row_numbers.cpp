/*
 * Builds the row messages for cells that hold no usable number and for results beyond range, and
 * reads a held cell through the number rule. A refused cell reads as 0 and clears Ok(); only the
 * first refusal writes its message.
 */
#include "network/row_numbers.h"

#include "text/text.h"

namespace vexal {

// The column name is printed with an explicit length because a string_view need not end in a null.
std::string NotANumberRowMessage(int row, std::string_view name, std::string_view text) {
    return Format("第 %d 行: %.*s= %s 不是有效数字!", row, static_cast<int>(name.size()), name.data(),
                  QuotedInput(text).c_str());
}

std::string TooLargeRowMessage(int row, std::string_view name, std::string_view text, double limit) {
    return Format("第 %d 行: %.*s= %s 绝对值不能大于 %s!", row, static_cast<int>(name.size()), name.data(),
                  QuotedInput(text).c_str(), LimitText(limit).c_str());
}

std::string ResultOutOfRangeMessage(int row) {
    return Format("第 %d 行: 计算结果超出数值范围,请检查输入数据!", row);
}

bool RowNumbers::Refuse(NumberReading r, int column, std::string_view name) {
    if (r == NumberReading::Ok) return false;
    // Later refusals keep the first message but still mark the row as failed.
    if (ok_) {
        const std::string_view text = Cell(column);
        error_ = r == NumberReading::NotFinite ? NotANumberRowMessage(row_.row, name, text)
                                               : TooLargeRowMessage(row_.row, name, text, kLargestSensibleNumber);
    }
    ok_ = false;
    return true;
}

double RowNumbers::HeldReal(int column, std::string_view name) {
    double value = 0;
    NumberReading r = ReadFiniteNumber(Cell(column), value);
    return Refuse(r, column, name) ? 0 : value;
}

int RowNumbers::HeldInt(int column, std::string_view name) {
    int value = 0;
    NumberReading r = ReadFiniteInt(Cell(column), value);
    return Refuse(r, column, name) ? 0 : value;
}

}  // namespace vexal
