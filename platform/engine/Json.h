#pragma once
#include <nlohmann/json.hpp>

namespace engine {
// The JSON value type of every data file: objects keep their keys in written order.
using Json = nlohmann::ordered_json;
}  // namespace engine
