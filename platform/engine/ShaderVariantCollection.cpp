#include "platform/engine/ShaderVariantCollection.h"

#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace engine {

std::shared_ptr<ShaderVariantCollection> ShaderVariantCollection::Load(std::string_view path) {
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) return nullptr;
    Json json = Json::parse(*text, nullptr, false);
    auto variants = json.is_object() ? json.find("variants") : json.end();
    if (json.is_discarded() || !json.is_object() || variants == json.end() || !variants->is_array()) {
        Log::Error("shader variant collection is not a list of variants: " + std::string(path));
        return nullptr;
    }
    auto collection = std::make_shared<ShaderVariantCollection>();
    for (const Json& v : *variants)
        if (v.is_string()) collection->m_variants.push_back(v.get<std::string>());
    return collection;
}

}  // namespace engine
