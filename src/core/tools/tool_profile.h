#pragma once
// What a Tools menu calculator keeps in its profile section, as the one model
// the dialog edits, the settings store loads and saves, and the command line
// fills from KEY=VALUE arguments: profile key -> the text or index stored.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tool_table.h"

namespace vexal {
class CPipeCatalogue;
}

namespace vexal::tools {

enum class KeyKind {
    Text,   // stored with the profile's string functions
    Index,  // an item index (0 .. choices - 1) or a check state
};

struct ToolKey {
    std::string key;
    KeyKind kind = KeyKind::Text;
    std::string def;  // the default as stored ("10.00", "3")
    int choices = 0;  // Index keys: how many values are allowed
    std::string help; // one line for --help
};

class ToolProfile {
public:
    bool Has(std::string_view key) const;
    const std::string& Text(std::string_view key) const;  // "" when absent
    int Int(std::string_view key) const;                  // atoi of the text
    double Number(std::string_view key) const;            // refused text: 0
    bool Flag(std::string_view key) const { return Int(key) != 0; }
    void Set(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    const std::map<std::string, std::string, std::less<>>& Values() const { return values_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// Every key with its default.
ToolProfile DefaultProfile(const std::vector<ToolKey>& keys);

// The outcome of the check a field runs when it loses the focus.
struct FieldCheck {
    bool known = false;     // the key has a check
    bool accepted = true;
    std::string message;    // shown in a warning box; empty when accepted
    bool rebuild = true;    // the table is rebuilt afterwards
};

// A calculator as the dialogs and the command line see it.
struct ToolDefinition {
    const char* name;     // command-line name, "supply"
    const char* section;  // profile section, "Tool/GSPipeCal"
    const char* caption;  // dialog caption and message box caption
    std::vector<ToolKey> (*keys)();
    // Runs the field check of `key` on the profile (which already holds the
    // typed text) and writes back what the field shows afterwards.
    FieldCheck (*checkField)(ToolProfile& profile, std::string_view key);
    // The table of the current settings; replaces out-of-range values in the
    // profile first, as every rebuild does.
    ToolTable (*build)(ToolProfile& profile, CPipeCatalogue& catalogue);
};

// Whether `value` may be stored under `key`: an index within its choices, or
// a text its field check accepts. Returns the message when not; the profile
// holds the value afterwards either way.
std::string CheckKeyValue(const ToolDefinition& tool, const std::vector<ToolKey>& keys,
                          ToolProfile& profile, std::string_view key, std::string_view value);

// Fills a profile from KEY=VALUE arguments over the defaults. Every key is
// checked after all are set, so related values (lowest and highest) can be
// given in any order. False with `error` set for an unknown key, a malformed
// argument or an unusable value.
bool ProfileFromArguments(const ToolDefinition& tool, const std::vector<std::string>& args,
                          ToolProfile& profile, std::string& error);

// Shared reading of a typed number: refuses what is not a finite number with
// "<label>:不是有效的数字!" and otherwise returns the value.
bool ReadFieldNumber(std::string_view text, std::string_view label, double& value,
                     std::string& message);

// Flow units of the pipe calculators: "(L/s)" and "(m3/h)".
inline constexpr double kCubicMetresPerHourToLitresPerSecond = 0.2777777777777778;

}  // namespace vexal::tools
