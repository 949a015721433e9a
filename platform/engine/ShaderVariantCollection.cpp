#include "platform/engine/ShaderVariantCollection.h"

#include <algorithm>

#include "platform/engine/Fields.h"
#include "platform/engine/JsonResource.h"

namespace engine {
namespace {

struct VariantList {
    std::vector<std::string> variants;
    static constexpr auto Fields() { return FieldList(F("variants", &VariantList::variants)); }
};

}  // namespace

std::shared_ptr<ShaderVariantCollection> ShaderVariantCollection::Load(std::string_view path) {
    // An entry that is not a text is logged and left out; the others are kept.
    std::optional<VariantList> list = ReadJsonResourceWithStatus<VariantList>(path, {"variants"}).value;
    if (!list) return nullptr;
    auto collection = std::make_shared<ShaderVariantCollection>();
    collection->m_variants = std::move(list->variants);
    std::erase(collection->m_variants, std::string());
    return collection;
}

}  // namespace engine
