/*
 * Both JsonCodec forms for assets share this pair, which maps a name to a JSON string and no name
 * to null.
 */
#include "platform/engine/AssetRef.h"

#include "platform/engine/Json.h"

namespace engine {

bool ReadAssetName(const Json& j, std::string& name, std::string_view kind, LoadContext& ctx) {
    if (j.is_null()) {
        name.clear();
        return true;
    }
    if (!j.is_string()) {
        // Here name keeps whatever it held before.
        ctx.Error(std::string(kind) + ": expected a name or null");
        return false;
    }
    name = j.get<std::string>();
    return true;
}

Json WriteAssetName(const std::string* name) { return name ? Json(*name) : Json(nullptr); }

}  // namespace engine
