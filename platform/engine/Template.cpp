#include "platform/engine/Template.h"

#include <map>

#include "platform/engine/JsonParser.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> c;
    return c;
}
}  // namespace

std::shared_ptr<const Template> Template::Load(std::string_view path) {
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) return it->second;
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        Log::Error("template not found: " + std::string(path));
        return nullptr;
    }
    Json tree = ParseJson(*text);
    if (tree.is_discarded() || !tree.is_object()) {
        Log::Error("template is not a valid object tree: " + std::string(path));
        return nullptr;
    }
    auto t = std::make_shared<const Template>(std::string(path), std::move(tree));
    c.emplace(std::string(path), t);
    return t;
}

void Template::ClearCache() { cache().clear(); }

}  // namespace engine
