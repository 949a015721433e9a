#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {
// The JSON value type of every data file: objects keep their keys in written order. Headers
// that only name it include this; code that reads or writes JSON includes Json.h.
using Json = nlohmann::ordered_json;
}  // namespace engine
