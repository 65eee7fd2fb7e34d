#pragma once
// The project as JSON (UTF-8), the exchange format of `vexal-cli dump` and
// `vexal-cli make`.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vexal {

class CManageData;

nlohmann::ordered_json SystemsToJson(const std::vector<const CManageData*>& systems);

// Builds systems from JSON. On failure returns false with a message naming
// the system and field at fault; `systems` is then empty.
bool SystemsFromJson(const nlohmann::ordered_json& doc, std::vector<std::unique_ptr<CManageData>>& systems,
                     std::string& error);

// The whole reader of `vexal-cli make`: parses `text` and builds its systems.
// On failure returns false with the message to show; `systems` is then empty.
bool ReadProjectJson(std::string_view text, std::vector<std::unique_ptr<CManageData>>& systems,
                     std::string& error);

}  // namespace vexal
