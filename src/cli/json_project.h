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

// The whole reader of `vexal-cli make`: parses `text` (refusing a member given
// twice or absurd nesting) and builds its systems, each value stored exactly
// as given or refused. On failure returns false with a message naming the
// system and the key or row at fault; `systems` is then empty.
bool ReadProjectJson(std::string_view text, std::vector<std::unique_ptr<CManageData>>& systems,
                     std::string& error);

}  // namespace vexal
