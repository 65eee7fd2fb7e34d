#pragma once
// Cell and heading texts as the exported files can hold them.
#include <optional>
#include <string>
#include <string_view>

namespace vexal {

// The text without the control characters XML cannot carry (tab and line
// break stay); invalid UTF-8 bytes become U+FFFD.
std::string XmlSafeText(std::string_view text);

// A cell text that is a plain decimal number: optional minus, digits, and
// optionally a point with digits ("12", "-0.50", "0.0500"). Leading zeros
// ("007", a pipe or node label) and exponents keep a text a text, and so do
// numbers too long to come back from a double as written.
struct DecimalCell {
    double value = 0;
    int decimals = 0;  // digits after the point, 0 for none
};
std::optional<DecimalCell> ReadDecimalCell(std::string_view text);

// The display format of that many decimals: "0", "0.0", "0.0000".
std::string DecimalFormat(int decimals);

}  // namespace vexal
