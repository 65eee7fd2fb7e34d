#include "json_project.h"

#include <algorithm>
#include <set>

#include "project/family_table.h"
#include "project/manage_data.h"
#include "project/record_codec.h"
#include "text/text.h"

namespace vexal {

using json = nlohmann::ordered_json;

nlohmann::ordered_json SystemsToJson(const std::vector<const CManageData*>& systems) {
    json list = json::array();
    for (const CManageData* d : systems) {
        json params = json::object();
        const auto& keys = d->Keys();
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i].written) params[std::string(keys[i].key)] = d->GetKeyText(i);
        json rows = json::array();
        for (const SegmentRow& r : d->Rows()) {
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

bool Fail(std::string& error, const std::string& where, const std::string& what) {
    error = where + ": " + what;
    return false;
}

bool ReadSystem(const json& s, const std::string& where, std::unique_ptr<CManageData>& out,
                std::string& error) {
    if (!s.is_object()) return Fail(error, where, "a system must be a JSON object");
    for (const auto& [k, v] : s.items())
        if (k != "code" && k != "name" && k != "params" && k != "rows")
            return Fail(error, where, "unknown field \"" + k + "\"");
    if (!s.contains("code") || !s["code"].is_number_integer())
        return Fail(error, where, "\"code\" must be an integer system code");
    long long codeValue = s["code"].get<long long>();
    int code = (codeValue > 0 && codeValue < 100000) ? static_cast<int>(codeValue) : 0;
    std::unique_ptr<CManageData> d = CreateData(code);
    if (!d) return Fail(error, where, "unknown system code " + std::to_string(codeValue));
    if (s.contains("name")) {
        if (!s["name"].is_string()) return Fail(error, where, "\"name\" must be a text");
        d->m_strSystemName = s["name"].get<std::string>();
    }
    if (s.contains("params")) {
        const json& p = s["params"];
        if (!p.is_object()) return Fail(error, where, "\"params\" must be an object");
        for (const auto& [key, value] : p.items()) {
            int index = d->FindKey(key);
            if (index < 0)
                return Fail(error, where,
                            "unknown parameter \"" + key + "\" for system code " +
                                std::to_string(code));
            std::string text;
            if (value.is_string())
                text = value.get<std::string>();
            else if (value.is_number_integer() && d->Keys()[index].kind == KeyKind::Int)
                text = std::to_string(value.get<long long>());
            else
                return Fail(error, where, "parameter \"" + key + "\" must be a text");
            d->SetKeyText(static_cast<size_t>(index), text);
        }
    }
    d->AfterRead();
    RowList rows;
    if (s.contains("rows")) {
        const json& r = s["rows"];
        if (!r.is_array()) return Fail(error, where, "\"rows\" must be an array");
        std::set<int> seen;
        for (size_t i = 0; i < r.size(); ++i) {
            const json& row = r[i];
            std::string rw = where + ", rows[" + std::to_string(i) + "]";
            if (!row.is_object() || !row.contains("row") || !row["row"].is_number_integer())
                return Fail(error, rw, "a row needs an integer \"row\"");
            for (const auto& [k, v] : row.items())
                if (k != "row" && k != "cells") return Fail(error, rw, "unknown field \"" + k + "\"");
            long long number = row["row"].get<long long>();
            if (number < 1 || number > 1000000)
                return Fail(error, rw, "\"row\" must be a grid row number from 1");
            if (!seen.insert(static_cast<int>(number)).second)
                return Fail(error, rw, "row " + std::to_string(number) + " is given twice");
            SegmentRow out;
            out.row = static_cast<int>(number);
            if (row.contains("cells")) {
                const json& cells = row["cells"];
                if (!cells.is_array()) return Fail(error, rw, "\"cells\" must be an array");
                if (cells.size() > SegmentRow::kMaxColumns - 1)
                    return Fail(error, rw, "a row holds at most 29 cells");
                // The file keeps only the columns of the system's grid; a
                // text beyond them would be lost without a word on saving.
                size_t columns = static_cast<size_t>(
                    std::min(d->ColumnCount(), static_cast<int>(SegmentRow::kMaxColumns)));
                for (size_t c = 0; c < cells.size(); ++c) {
                    if (!cells[c].is_string()) return Fail(error, rw, "cells must be texts");
                    std::string text = cells[c].get<std::string>();
                    if (text.find(kCellSeparator) != std::string::npos)
                        return Fail(error, rw, "a cell may not contain the byte 0x02");
                    if (c + 1 >= columns && !text.empty())
                        return Fail(error, rw,
                                    "this system's grid holds at most " +
                                        std::to_string(columns - 1) + " cells a row");
                    out.cells[c + 1] = std::move(text);
                }
            }
            if (out.IsEmpty()) return Fail(error, rw, "a stored row needs at least one non-empty cell");
            rows.push_back(std::move(out));
        }
    }
    std::sort(rows.begin(), rows.end(),
              [](const SegmentRow& a, const SegmentRow& b) { return a.row < b.row; });
    d->Rows() = std::move(rows);
    out = std::move(d);
    return true;
}

}  // namespace

bool SystemsFromJson(const json& doc, std::vector<std::unique_ptr<CManageData>>& systems,
                     std::string& error) {
    systems.clear();
    if (!doc.is_object() || !doc.contains("systems") || !doc["systems"].is_array())
        return Fail(error, "project", "expected an object with a \"systems\" array");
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

bool ReadProjectJson(std::string_view text, std::vector<std::unique_ptr<CManageData>>& systems,
                     std::string& error) {
    systems.clear();
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    return SystemsFromJson(doc, systems, error);
}

}  // namespace vexal
