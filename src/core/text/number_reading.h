#pragma once
// The one way a number an engineer typed (a form field, a grid cell, a value
// kept in a project file) is read for checking and computing.
//
// The meaning is that of the C library's atof / atoi as the program has always
// read its texts: leading blanks, an optional sign, the longest leading decimal
// number, the rest ignored ("0.050(MPa)" is 0.05), no number at all gives 0.
// What a number typed by an engineer can never be is refused rather than
// computed with: a text spelling a value that is not finite ("nan", "inf",
// "-inf", "infinity", "1e999"), or one whose size is beyond anything these
// calculations can mean.
#include <string>
#include <string_view>

namespace vexal {

// No length, flow, pressure, temperature, coefficient or fixture count of a
// building's piping comes near this; anything larger is a typing slip, and
// keeping every input below it keeps products and sums of inputs finite.
inline constexpr double kLargestSensibleNumber = 1e9;

enum class NumberReading {
    Ok,
    NotFinite,  // the text spells nan or an infinity, or overflows
    TooLarge,   // finite, but its magnitude exceeds the limit
};

// Reads `text` as above into `value` (0 unless Ok). Decimal only: "0x1p3"
// is its leading 0 followed by ignored text, as atof read it on the platform
// the program comes from. A number too small to hold as a normal double
// ("1e-999") reads as 0.
NumberReading ReadFiniteNumber(std::string_view text, double& value,
                               double limit = kLargestSensibleNumber);

// The same text as a whole number with ReadInt's meaning (decimals dropped:
// "20.7" is 20); refused exactly when ReadFiniteNumber refuses the text.
NumberReading ReadFiniteInt(std::string_view text, int& value,
                            double limit = kLargestSensibleNumber);

// The value of a text whose reading was checked before (or that is not used
// when refused): ReadFiniteNumber's value, 0 for a refused text.
double CheckedNumber(std::string_view text);

// A typed text as messages quote it: at most a few dozen characters, so a
// pasted page cannot blow up a message box.
std::string QuotedInput(std::string_view text);

// The limit as messages quote it, e.g. "1000000000".
std::string LimitText(double limit);

// The message for a field whose text was refused: "用水定额: nan 不是有效数字!"
// or that its magnitude is beyond the sensible limit.
std::string RefusedNumberMessage(std::string_view label, std::string_view text, NumberReading reading);

}  // namespace vexal
