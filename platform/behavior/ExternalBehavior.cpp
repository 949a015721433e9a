#include "platform/behavior/ExternalBehavior.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "platform/behavior/TaskRegistry.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

// Trees already read, by resource path, for the data roots they were read from: every cat of a
// kind runs the same asset and asks no file for it; new roots (Resources::Reset) read afresh.
struct KeptTrees {
    std::uint64_t rootsVersion = 0;
    std::map<std::string, std::shared_ptr<const behavior::ExternalBehavior>, std::less<>> trees;
};

// Deeper trees are refused rather than risk the stack while building and stepping.
constexpr int kMaxDepth = 64;

// Lays out the node `json` and its subtree at the end of `tree.nodes`; false, with the fault
// noted, for a malformed node. A variable key the task does not have is a warning.
bool LayOut(const engine::Json& json, behavior::ExternalBehavior& tree, int depth) {
    if (depth > kMaxDepth) {
        tree.fault = "nodes nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        tree.fault = "a node without a \"type\"";
        return false;
    }
    const std::string& type = json["type"].get_ref<const std::string&>();
    const size_t index = tree.nodes.size();
    tree.nodes.emplace_back();
    if (type == "Sequence" || type == "Selector") {
        tree.nodes[index].kind = type == "Sequence" ? behavior::NodeKind::Sequence : behavior::NodeKind::Selector;
        const auto children = json.find("children");
        if (children == json.end() || !children->is_array()) {
            tree.fault = type + " without a \"children\" list";
            return false;
        }
        for (const engine::Json& child : *children)
            if (!LayOut(child, tree, depth + 1)) return false;
        tree.nodes[index].end = static_cast<uint32_t>(tree.nodes.size());
        return true;
    }
    const behavior::TaskType* taskType = behavior::TaskRegistry::Find(type);
    if (!taskType) {
        tree.fault = "unknown task \"" + type + "\"";
        return false;
    }
    for (auto it = json.begin(); it != json.end(); ++it)
        if (it.key() != "type" && !(taskType->hasField && taskType->hasField(it.key())))
            engine::Log::Warning(tree.name + ": task \"" + type + "\" has no variable \"" + it.key() + "\"");
    tree.nodes[index].type = taskType;
    tree.nodes[index].fields = &json;
    tree.taskBytes = (tree.taskBytes + taskType->align - 1) / taskType->align * taskType->align;
    tree.nodes[index].taskAt = static_cast<uint32_t>(tree.taskBytes);
    tree.taskBytes += taskType->size;
    tree.taskAlign = std::max(tree.taskAlign, taskType->align);
    tree.nodes[index].end = static_cast<uint32_t>(index + 1);
    return true;
}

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
    tree->root = std::make_shared<const engine::Json>((*json)["root"]);
    if (json->contains("variables")) {
        if (!(*json)["variables"].is_object()) {
            engine::Log::Error(prefix + "\"variables\" must be an object");
            return nullptr;
        }
        tree->variables = std::make_shared<const engine::Json>((*json)["variables"]);
    } else {
        tree->variables = std::make_shared<const engine::Json>(engine::Json::object());
    }
    if (!LayOut(*tree->root, *tree, 0)) tree->nodes.clear();
    kept.trees.emplace(std::string(name), tree);
    return tree;
}
