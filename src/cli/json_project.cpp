/*
 * Turns systems into ordered JSON and reads such JSON back into CManageData objects, refusing
 * anything the file could not store exactly as given. ReadProjectJson first parses with a callback
 * that rejects repeated member names and nesting beyond 16 levels. SystemsFromJson then checks the
 * top-level shape and passes each entry to ReadSystem. ReadSystem builds the system from its code,
 * sets the parameters, runs AfterRead, and checks that every given parameter survived unchanged
 * before validating and sorting the rows. Each error is prefixed with its location, such as
 * "systems[2], rows[0]".
 */
#include "json_project.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <set>

#include "project/family_table.h"
#include "project/manage_data.h"
#include "project/record_codec.h"
#include "text/text.h"

namespace vexal {

using json = nlohmann::ordered_json;

// The output is in the shape ReadProjectJson accepts. Params hold only the keys WritesKey allows,
// in key order. Each row lists columns from 1 up to its last non-empty column, and column 0 is
// never written. For example, a row with columns 1 and 3 filled gives three cells, the middle one
// empty.
nlohmann::ordered_json SystemsToJson(const std::vector<const CManageData*>& systems) {
    json list = json::array();
    for (const CManageData* d : systems) {
        json params = json::object();
        const auto& keys = d->Keys();
        for (size_t i = 0; i < keys.size(); ++i)
            if (d->WritesKey(i)) params[std::string(keys[i].key)] = d->GetKeyText(i);
        json rows = json::array();
        for (const SegmentRow& r : d->Rows()) {
            // If no column after 0 is filled, last stays 0 and the row is written with an empty
            // cells array.
            int last = 0;
            for (int c = 1; c < SegmentRow::kMaxColumns; ++c)
                if (!r.cells[c].empty()) last = c;
            json cells = json::array();
            for (int c = 1; c <= last; ++c) cells.push_back(r.cells[c]);
            rows.push_back({{"row", r.row}, {"cells", cells}});
        }
        // Members keep the record's order so a dump reads like the form.
        list.push_back({{"code", d->m_nManageType},
                        {"name", d->m_strSystemName},
                        {"params", params},
                        {"rows", rows}});
    }
    return json{{"systems", list}};
}

namespace {

// Always returns false, so a check can write `return Fail(...)`. The message reads "where: what".
bool Fail(std::string& error, const std::string& where, const std::string& what) {
    error = where + ": " + what;
    return false;
}

// A JSON integer exactly as given, whatever its size; false for anything else.
bool ExactInteger(const json& v, long long lo, long long hi, long long& out) {
    // Unsigned values are compared with hi before the cast, so a value above LLONG_MAX cannot wrap
    // into range. Floats such as 3.0 fail both tests and are refused.
    if (v.is_number_unsigned()) {
        auto u = v.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(hi)) return false;
        out = static_cast<long long>(u);
    } else if (v.is_number_integer()) {
        out = v.get<long long>();
    } else {
        return false;
    }
    return out >= lo && out <= hi;
}

// A value as the user wrote it, short enough for a message.
std::string Shown(const json& v) {
    // The replace handler keeps invalid UTF-8 from throwing while a message is being built.
    std::string text = v.dump(-1, ' ', false, json::error_handler_t::replace);
    constexpr size_t kShown = 40;
    if (text.size() > kShown) {
        size_t cut = kShown;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "...";
    }
    return text;
}

// The text an integer key takes: a JSON integer or its decimal text, in the
// range the file stores ("%d"); nothing is clamped or cut.
bool IntegerKeyText(const json& value, const std::string& key, std::string& text,
                    std::string& problem) {
    long long n = 0;
    // A JSON integer is checked against the int range directly.
    if (value.is_number_integer()) {
        if (!ExactInteger(value, INT_MIN, INT_MAX, n)) {
            problem = Format("参数 %s 的值 %s 超出整数范围!", key.c_str(), Shown(value).c_str());
            return false;
        }
    } else if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        // digits is the index where digits start: 1 after a leading minus sign, otherwise 0.
        size_t digits = (!s.empty() && s[0] == '-') ? 1 : 0;
        // At least one digit is required and nothing but digits may follow the optional sign, so
        // "", "-", "+5" and " 5" are all refused.
        bool isInteger = s.size() > digits &&
                         s.find_first_not_of("0123456789", digits) == std::string::npos;
        if (!isInteger) {
            problem = Format("参数 %s 的值 %s 不是整数!", key.c_str(), Shown(value).c_str());
            return false;
        }
        // More than ten digits is beyond the range whatever they are.
        const size_t significant = s.find_first_not_of('0', digits);
        // Leading zeros are not counted. More than ten significant digits cannot fit an int, and
        // refusing them here keeps stoll from overflowing. An all-zero string has no significant
        // digit and passes.
        const bool tooLong = significant != std::string::npos && s.size() - significant > 10;
        if (!tooLong) n = std::stoll(s);
        if (tooLong || n < INT_MIN || n > INT_MAX) {
            problem = Format("参数 %s 的值 %s 超出整数范围!", key.c_str(), Shown(value).c_str());
            return false;
        }
        // Only the canonical form is accepted: "007" parses to 7 and "-0" to 0, and both are
        // refused with the spelling they must take.
        if (s != std::to_string(n)) {
            problem = Format("参数 %s 的值 %s 须写作 \"%lld\"!", key.c_str(), Shown(value).c_str(), n);
            return false;
        }
    } else {
        problem = Format("参数 %s 的值 %s 不是整数!", key.c_str(), Shown(value).c_str());
        return false;
    }
    text = std::to_string(n);
    return true;
}

// UnstorableChar returns the first offending character, or an empty string when the text can be
// stored.
bool Storable(std::string& error, const std::string& where, const std::string& what,
              const std::string& text) {
    std::string bad = UnstorableChar(text);
    if (bad.empty()) return true;
    return Fail(error, where, Format("%s中的字符\"%s\"无法保存到文件中!", what.c_str(), bad.c_str()));
}

bool ReadSystem(const json& s, const std::string& where, std::unique_ptr<CManageData>& out,
                std::string& error) {
    if (!s.is_object()) return Fail(error, where, "a system must be a JSON object");
    for (const auto& [k, v] : s.items())
        if (k != "code" && k != "name" && k != "params" && k != "rows")
            return Fail(error, where, "unknown field \"" + k + "\"");
    long long codeValue = 0;
    // A JSON integer is required here; range and meaning are checked next.
    if (!s.contains("code") || !s["code"].is_number_integer())
        return Fail(error, where, "\"code\" must be an integer system code");
    std::unique_ptr<CManageData> d;
    // The range check comes before narrowing to int. An out-of-range code and a code CreateData
    // does not know give the same message.
    if (ExactInteger(s["code"], 1, 99999, codeValue)) d = CreateData(static_cast<int>(codeValue));
    if (!d) return Fail(error, where, "unknown system code " + Shown(s["code"]));
    const int code = static_cast<int>(codeValue);
    if (s.contains("name")) {
        if (!s["name"].is_string()) return Fail(error, where, "\"name\" must be a text");
        d->m_strSystemName = s["name"].get<std::string>();
        if (!Storable(error, where, "系统名称", d->m_strSystemName)) return false;
    }
    // The texts are kept so they can be compared with what the system holds once AfterRead has
    // run.
    std::vector<std::pair<int, std::string>> given;  // key index, text as given
    if (s.contains("params")) {
        const json& p = s["params"];
        if (!p.is_object()) return Fail(error, where, "\"params\" must be an object");
        for (const auto& [key, value] : p.items()) {
            int index = d->FindKey(key);
            if (index < 0)
                return Fail(error, where,
                            "unknown parameter \"" + key + "\" for system code " +
                                std::to_string(code));
            const KeyInfo& info = d->Keys()[static_cast<size_t>(index)];
            // Keys the file no longer stores are refused rather than silently dropped.
            if (!info.written)
                return Fail(error, where, Format("参数 %s 不再保存到文件中,不能给出!", key.c_str()));
            std::string text, problem;
            // Int keys take a JSON integer or its canonical decimal text. Every other kind accepts
            // only a JSON string, so a number given for a text key is refused.
            if (info.kind == KeyKind::Int) {
                if (!IntegerKeyText(value, key, text, problem)) return Fail(error, where, problem);
            } else if (value.is_string()) {
                text = value.get<std::string>();
            } else {
                return Fail(error, where, "parameter \"" + key + "\" must be a text");
            }
            if (!Storable(error, where, Format("参数 %s ", key.c_str()), text)) return false;
            d->SetKeyText(static_cast<size_t>(index), text);
            given.emplace_back(index, std::move(text));
        }
    }
    // Runs once, after all parameters are set, so it sees them together. Only then can the loop
    // below notice a value it changed or a key it switched off.
    d->AfterRead();
    // A value another parameter overrides would not be stored as given.
    for (const auto& [index, text] : given) {
        // A key of an option that is off is not saved: given, it would be lost.
        if (!d->WritesKey(static_cast<size_t>(index)))
            return Fail(error, where,
                        Format("参数 %s 在当前参数下不保存到文件中,不能给出!",
                               std::string(d->Keys()[static_cast<size_t>(index)].key).c_str()));
        std::string kept = d->GetKeyText(static_cast<size_t>(index));
        if (kept != text)
            return Fail(error, where,
                        Format("参数 %s 的值 \"%s\" 与其他参数不符,保存后将是 \"%s\"!",
                               std::string(d->Keys()[static_cast<size_t>(index)].key).c_str(),
                               text.c_str(), kept.c_str()));
    }
    RowList rows;
    if (s.contains("rows")) {
        const json& r = s["rows"];
        if (!r.is_array()) return Fail(error, where, "\"rows\" must be an array");
        // Row numbers must be unique. Together with the sort below, this leaves rows in strictly
        // ascending order.
        std::set<int> seen;
        for (size_t i = 0; i < r.size(); ++i) {
            const json& row = r[i];
            std::string rw = where + ", rows[" + std::to_string(i) + "]";
            if (!row.is_object() || !row.contains("row") || !row["row"].is_number_integer())
                return Fail(error, rw, "a row needs an integer \"row\"");
            for (const auto& [k, v] : row.items())
                if (k != "row" && k != "cells") return Fail(error, rw, "unknown field \"" + k + "\"");
            long long number = 0;
            if (!ExactInteger(row["row"], 1, SegmentRow::kMaxRowNumber, number))
                return Fail(error, rw, "\"row\" must be a grid row number from 1 to " +
                                           std::to_string(SegmentRow::kMaxRowNumber));
            if (!seen.insert(static_cast<int>(number)).second)
                return Fail(error, rw, "row " + std::to_string(number) + " is given twice");
            SegmentRow out;
            out.row = static_cast<int>(number);
            if (row.contains("cells")) {
                const json& cells = row["cells"];
                if (!cells.is_array()) return Fail(error, rw, "\"cells\" must be an array");
                // Cells map to columns 1 to kMaxColumns-1, because column 0 is not filled from
                // JSON.
                if (cells.size() > SegmentRow::kMaxColumns - 1)
                    return Fail(error, rw, "a row holds at most 29 cells");
                // The file keeps only the columns of the system's grid; a
                // text beyond them would be lost without a word on saving.
                const int columns = std::min(d->ColumnCount(), static_cast<int>(SegmentRow::kMaxColumns));
                for (size_t c = 0; c < cells.size(); ++c) {
                    if (!cells[c].is_string()) return Fail(error, rw, "cells must be texts");
                    std::string text = cells[c].get<std::string>();
                    // Empty cells past the grid's columns hold nothing to lose.
                    if (c + 1 >= static_cast<size_t>(columns) && !text.empty())
                        return Fail(error, rw,
                                    Format("第 %d 行第 %d 列超出本系统表格的 %d 列!", out.row,
                                           static_cast<int>(c + 1), columns - 1));
                    if (text.find(kCellSeparator) != std::string::npos)
                        return Fail(error, rw, "a cell may not contain the byte 0x02");
                    if (!Storable(error, rw,
                                  Format("第 %d 行第 %d 列", out.row, static_cast<int>(c + 1)), text))
                        return false;
                    out.cells.Set(c + 1, text);
                }
            }
            // A row without "cells", or with only empty texts, is refused.
            if (out.IsEmpty()) return Fail(error, rw, "a stored row needs at least one non-empty cell");
            rows.push_back(std::move(out));
        }
    }
    // Input order does not matter, because rows are stored sorted by row number.
    std::sort(rows.begin(), rows.end(),
              [](const SegmentRow& a, const SegmentRow& b) { return a.row < b.row; });
    // out is assigned only here, so a failed read leaves the caller's pointer untouched.
    d->Rows() = std::move(rows);
    out = std::move(d);
    return true;
}

// Builds systems from JSON. Everything is stored exactly as given or refused:
// on failure returns false with a message naming the system and the key or
// row at fault; `systems` is then empty.
bool SystemsFromJson(const json& doc, std::vector<std::unique_ptr<CManageData>>& systems,
                     std::string& error) {
    // Results are collected in a separate vector and moved in only after every system has been
    // read. Any failure therefore leaves systems empty.
    systems.clear();
    if (!doc.is_object() || !doc.contains("systems") || !doc["systems"].is_array())
        return Fail(error, "project", "expected an object with a \"systems\" array");
    // Only the "systems" member is allowed at the top level.
    for (const auto& [k, v] : doc.items())
        if (k != "systems") return Fail(error, "project", "unknown field \"" + k + "\"");
    std::vector<std::unique_ptr<CManageData>> out;
    const json& list = doc["systems"];
    for (size_t i = 0; i < list.size(); ++i) {
        std::unique_ptr<CManageData> d;
        if (!ReadSystem(list[i], "systems[" + std::to_string(i) + "]", d, error)) return false;
        out.push_back(std::move(d));
    }
    systems = std::move(out);
    return true;
}

// Stops a parse at a repeated member name or at nesting no project has.
struct ShapeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses the JSON text of a project; refuses what a plain parse would let
// through silently (a member given twice, absurd nesting).
bool ParseProjectJson(std::string_view text, json& doc, std::string& error) {
    // A project is four levels deep; anything far deeper is not a project.
    constexpr int kMaxDepth = 16;
    // Holds one set of member names per open object. Arrays push nothing, so each key is checked
    // against the innermost enclosing object.
    std::vector<std::set<std::string>> members;
    auto check = [&](int depth, json::parse_event_t event, json& parsed) {
        // depth is supplied by the parser, and throwing ends the parse at once.
        if (depth > kMaxDepth) throw ShapeError(Format("嵌套超过 %d 层!", kMaxDepth));
        switch (event) {
            case json::parse_event_t::object_start:
                members.emplace_back();
                break;
            case json::parse_event_t::object_end:
                if (!members.empty()) members.pop_back();
                break;
            case json::parse_event_t::key:
                // Two members of one name: one of the two values would be lost.
                if (!members.empty() && !members.back().insert(parsed.get<std::string>()).second)
                    throw ShapeError(Format("成员 \"%s\" 重复出现!", parsed.get<std::string>().c_str()));
                break;
            default:
                break;
        }
        // Returning true keeps every value; the callback only checks and never filters.
        return true;
    };
    try {
        // ShapeError does not derive from json::exception, so it needs its own handler. Both kinds
        // of error get the same "not valid JSON" prefix.
        doc = json::parse(text.begin(), text.end(), check);
    } catch (const ShapeError& e) {
        error = std::string("not valid JSON: ") + e.what();
        return false;
    } catch (const json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    return true;
}

}  // namespace

bool ReadProjectJson(std::string_view text, std::vector<std::unique_ptr<CManageData>>& systems,
                     std::string& error) {
    // Cleared first, so a parse failure also leaves systems empty. SystemsFromJson runs only when
    // the parse succeeded.
    systems.clear();
    json doc;
    return ParseProjectJson(text, doc, error) && SystemsFromJson(doc, systems, error);
}

}  // namespace vexal
