/*
 * Loads object trees by resource path and shares them through one process-wide map. Load looks in
 * the map, reads the resource on a miss and passes the tree to Keep, which stores it. A failed
 * load is not stored, so the next call tries again.
 */
#include "platform/engine/Template.h"

#include <map>

#include "platform/engine/JsonParser.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {
// The transparent comparer std::less<> lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<const Template>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> c;
    return c;
}
}  // namespace

Template::Template(std::string path, Json tree)
    : path_(std::move(path)), tree_(std::make_unique<const Json>(std::move(tree))) {}

Template::~Template() = default;

std::shared_ptr<const Template> Template::Load(std::string_view path) {
    auto& c = cache();
    if (auto it = c.find(path); it != c.end()) return it->second;
    std::optional<Json> tree = Resources::LoadJson(path);
    if (!tree || !tree->is_object()) {
        Log::Error(std::string(Resources::Find(path) ? "template is not a valid object tree: " : "template not found: ") +
                   std::string(path));
        return nullptr;
    }
    return Keep(path, std::move(*tree));
}

std::shared_ptr<const Template> Template::Keep(std::string_view path, Json tree) {
    auto& c = cache();
    // The first template kept for a path wins; a tree passed in later is dropped.
    if (auto it = c.find(path); it != c.end()) return it->second;
    auto t = std::make_shared<const Template>(std::string(path), std::move(tree));
    c.emplace(std::string(path), t);
    return t;
}

// Templates already handed out stay alive through their shared pointers.
void Template::ClearCache() { cache().clear(); }

}  // namespace engine
