#pragma once
// The project as JSON (UTF-8), the exchange format of `vexal-cli dump` and
// `vexal-cli make`.
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vexal {

class CManageData;

// Parses the JSON text of a project; refuses what a plain parse would let
// through silently (a member given twice, absurd nesting).
bool ParseProjectJson(std::istream& in, nlohmann::ordered_json& doc, std::string& error);

nlohmann::ordered_json SystemsToJson(const std::vector<const CManageData*>& systems);

// Builds systems from JSON. Everything is stored exactly as given or refused:
// on failure returns false with a message naming the system and the key or
// row at fault; `systems` is then empty.
bool SystemsFromJson(const nlohmann::ordered_json& doc, std::vector<std::unique_ptr<CManageData>>& systems,
                     std::string& error);

// The whole reader of `vexal-cli make`: parses `text` and builds its systems.
// On failure returns false with the message to show; `systems` is then empty.
bool ReadProjectJson(std::string_view text, std::vector<std::unique_ptr<CManageData>>& systems,
                     std::string& error);

}  // namespace vexal
