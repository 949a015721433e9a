#include "platform/behavior/ExternalBehavior.h"

#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

// Trees already read, by the file they came from: every cat of a kind runs the same asset.
std::map<std::string, std::shared_ptr<const behavior::ExternalBehavior>>& Cache() {
    static std::map<std::string, std::shared_ptr<const behavior::ExternalBehavior>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<const behavior::ExternalBehavior> engine::AssetTraits<behavior::ExternalBehavior>::Load(
    std::string_view name) {
    const auto file = engine::Resources::Find(name);
    if (!file) return nullptr;
    const std::string key = file->string();
    if (auto it = Cache().find(key); it != Cache().end()) return it->second;
    const auto json = engine::Resources::LoadJson(name);
    if (!json) return nullptr;
    const std::string prefix = std::string(name) + ": ";
    if (!json->is_object() || !json->contains("root") || !(*json)["root"].is_object()) {
        engine::Log::Error(prefix + "a behaviour tree needs a \"root\" node");
        return nullptr;
    }
    auto tree = std::make_shared<behavior::ExternalBehavior>();
    tree->name = std::string(name);
    tree->root = (*json)["root"];
    if (json->contains("variables")) {
        if (!(*json)["variables"].is_object()) {
            engine::Log::Error(prefix + "\"variables\" must be an object");
            return nullptr;
        }
        tree->variables = (*json)["variables"];
    }
    Cache().emplace(key, tree);
    return tree;
}
