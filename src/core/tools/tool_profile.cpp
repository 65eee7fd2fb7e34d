/*
 * Keeps a calculator's settings as key-to-text pairs and checks them against the calculator's key
 * list and field checks. Values stay text and are read as integers or numbers only when asked for,
 * and DefaultProfile seeds every key with its stored default. CheckKeyValue and
 * ProfileFromArguments both store the new text first and then run CheckValue. CheckValue tests an
 * Index key's range and then runs the tool's field check on a copy of the profile.
 * ProfileFromArguments sets every given key before checking any of them.
 */
#include "tools/tool_profile.h"

#include "text/number_reading.h"
#include "text/text.h"

namespace vexal::tools {

bool ToolProfile::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

// An absent key yields a reference to a function-local static empty string, so the returned
// reference stays valid after the call.
const std::string& ToolProfile::Text(std::string_view key) const {
    static const std::string empty;
    auto it = values_.find(key);
    return it == values_.end() ? empty : it->second;
}

int ToolProfile::Int(std::string_view key) const { return ReadInt(Text(key)); }

double ToolProfile::Number(std::string_view key) const { return CheckedNumber(Text(key)); }

// The map's transparent comparator lets find take the string_view as it is; only a new entry needs
// an owned std::string key.
void ToolProfile::Set(std::string_view key, std::string value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

void ToolProfile::SetInt(std::string_view key, int value) { Set(key, std::to_string(value)); }

ToolProfile DefaultProfile(const std::vector<ToolKey>& keys) {
    ToolProfile p;
    for (const ToolKey& k : keys) p.Set(k.key, k.def);
    return p;
}

bool ReadFieldNumber(std::string_view text, std::string_view label, double& value,
                     std::string& message) {
    // When the text is refused, value is set to 0, so a caller that goes on reads 0 rather than a
    // half-parsed number.
    if (ReadFiniteNumber(text, value) == NumberReading::Ok) return true;
    message = std::string(label) + ":不是有效的数字!";
    value = 0;
    return false;
}

namespace {

const ToolKey* FindKey(const std::vector<ToolKey>& keys, std::string_view key) {
    for (const ToolKey& k : keys)
        if (k.key == key) return &k;
    return nullptr;
}

// An index must be written as a whole number: "1x" or "1.5" is a slip.
bool IsWholeNumber(std::string_view v) {
    // A leading '-' is allowed so that "-1" reaches the range check and gets its message. A lone
    // "-" or an empty text fails because no digit follows.
    size_t i = (!v.empty() && v[0] == '-') ? 1 : 0;
    // More than six digits is refused, so ReadInt never sees a count that could overflow an int.
    if (i == v.size() || v.size() - i > 6) return false;
    for (; i < v.size(); ++i)
        if (v[i] < '0' || v[i] > '9') return false;
    return true;
}

std::string CheckValue(const ToolDefinition& tool, const ToolKey& k, ToolProfile& profile) {
    const std::string value = profile.Text(k.key);
    if (k.kind == KeyKind::Index) {
        // ReadInt alone may read "1x" as 1, so the whole-number test is what rejects such a slip
        // even when n is in range.
        const int n = ReadInt(value);
        if (!IsWholeNumber(value) || n < 0 || n >= k.choices)
            return k.key + ": \"" + QuotedInput(value) + "\" 不是 0 到 " +
                   std::to_string(k.choices - 1) + " 之间的整数!";
    }
    // The field check writes back what the field would show, so it runs on a copy and the caller's
    // profile keeps the text as given.
    ToolProfile trial = profile;
    const FieldCheck check = tool.checkField(trial, k.key);
    // A key without a field check is accepted once its index range, if it has one, has passed.
    if (check.known) return check.accepted ? std::string() : k.key + ": " + check.message;
    return {};
}

}  // namespace

std::string CheckKeyValue(const ToolDefinition& tool, const std::vector<ToolKey>& keys,
                          ToolProfile& profile, std::string_view key, std::string_view value) {
    const ToolKey* k = FindKey(keys, key);
    if (!k) return "未知的设置: " + std::string(key);
    // The value is stored before it is checked, so the profile holds it even when a message is
    // returned.
    profile.Set(key, std::string(value));
    return CheckValue(tool, *k, profile);
}

bool ProfileFromArguments(const ToolDefinition& tool, const std::vector<std::string>& args,
                          ToolProfile& profile, std::string& error) {
    const std::vector<ToolKey> keys = tool.keys();
    profile = DefaultProfile(keys);
    std::vector<const ToolKey*> given;
    for (const std::string& arg : args) {
        const size_t eq = arg.find('=');
        // "=5" (empty key) is refused along with text that has no '='.
        if (eq == std::string::npos || eq == 0) {
            error = "参数应为 KEY=VALUE: " + QuotedInput(arg);
            return false;
        }
        const std::string key = arg.substr(0, eq);
        const ToolKey* k = FindKey(keys, key);
        if (!k) {
            error = "未知的设置: " + QuotedInput(key);
            return false;
        }
        profile.Set(key, arg.substr(eq + 1));
        given.push_back(k);
    }
    // Only keys named in the arguments are checked; defaults are not. A key given twice keeps its
    // last value and is checked once per mention, and the first failure in argument order is
    // reported.
    for (const ToolKey* k : given) {
        error = CheckValue(tool, *k, profile);
        if (!error.empty()) return false;
    }
    return true;
}

}  // namespace vexal::tools
