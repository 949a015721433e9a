#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AssetRef.h"
#include "platform/engine/JsonFwd.h"

namespace behavior {

struct TaskType;

enum class NodeKind : uint8_t { Sequence, Selector, Leaf };

// One node of a parsed tree. The nodes lie in depth-first order, so a composite's first child
// follows it and each child's subtree ends where its next sibling begins.
struct TreeNode {
    NodeKind kind = NodeKind::Leaf;
    uint32_t end = 0;                      // one past the last node of this subtree
    const TaskType* type = nullptr;        // a leaf's task type
    const engine::Json* fields = nullptr;  // a leaf's node, holding its variables
    uint32_t taskAt = 0;                   // where a leaf's task lies among the tree's tasks
};

// A behaviour tree asset as data: a built-in JSON resource ("Behavior/Server") of the form
//   {"variables": {"Name": value, ...},
//    "root": {"type": "Sequence", "children": [{"type": "eAIPlaying"}, ...]}}
// Composite nodes are "Sequence" and "Selector" with "children"; any other "type" names a
// registered task, whose variables are the node's other keys. The nodes, and the place of each
// task in a tree's block of tasks, are laid out once when the asset is read; BehaviorTree makes
// the tasks from that layout for each scene object that runs it.
struct ExternalBehavior {
    std::string name;
    // The asset's "variables" (an object, empty when it declares none) and "root", held apart
    // so that the files naming the asset need no JSON library; the nodes point into the root.
    std::shared_ptr<const engine::Json> variables;
    std::shared_ptr<const engine::Json> root;
    std::vector<TreeNode> nodes;
    // The room the tasks of one tree take, one after another, each at its alignment.
    std::size_t taskBytes = 0;
    std::size_t taskAlign = 1;
    // Why the nodes cannot be built (empty for a sound tree); reported by every tree asking.
    std::string fault;
};

}  // namespace behavior

template <>
struct engine::AssetTraits<behavior::ExternalBehavior> {
    static constexpr std::string_view kind = "behaviour tree";
    // Nothing when the resource is missing or is no tree (error logged for the latter).
    static std::shared_ptr<const behavior::ExternalBehavior> Load(std::string_view name);
    static const std::string& NameOf(const behavior::ExternalBehavior& tree) { return tree.name; }
};
