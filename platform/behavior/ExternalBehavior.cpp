#include "platform/behavior/ExternalBehavior.h"

#include <cstdint>
#include <map>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

// Trees already read, by resource path, for the data roots they were read from: every cat of a
// kind runs the same asset and asks no file for it; new roots (Resources::Reset) read afresh.
struct KeptTrees {
    std::uint64_t rootsVersion = 0;
    std::map<std::string, std::shared_ptr<const behavior::ExternalBehavior>, std::less<>> trees;
};

KeptTrees& Cache() {
    static KeptTrees cache;
    if (cache.rootsVersion != engine::Resources::rootsVersion()) {
        cache.trees.clear();
        cache.rootsVersion = engine::Resources::rootsVersion();
    }
    return cache;
}

}  // namespace

std::shared_ptr<const behavior::ExternalBehavior> engine::AssetTraits<behavior::ExternalBehavior>::Load(
    std::string_view name) {
    KeptTrees& kept = Cache();
    if (auto it = kept.trees.find(name); it != kept.trees.end()) return it->second;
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
    kept.trees.emplace(std::string(name), tree);
    return tree;
}
