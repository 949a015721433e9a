/*
 * Lists the keys of a JSON object that are missing from a given set of names, searching those
 * names linearly per key.
 */
#include "platform/engine/JsonCodec.h"

#include <algorithm>

namespace engine {

std::vector<std::string> KeysNotNamed(const Json& j, std::span<const std::string_view> known) {
    std::vector<std::string> unknown;
    if (!j.is_object()) return unknown;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) unknown.push_back(it.key());
    return unknown;
}

}  // namespace engine
