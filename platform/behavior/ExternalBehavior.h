#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/AssetRef.h"
#include "platform/engine/Json.h"

namespace behavior {

// A behaviour tree asset as data: a built-in JSON resource ("Behavior/Server") of the form
//   {"variables": {"Name": value, ...},
//    "root": {"type": "Sequence", "children": [{"type": "eAIPlaying"}, ...]}}
// Composite nodes are "Sequence" and "Selector" with "children"; any other "type" names a
// registered task, whose variables are the node's other keys. BehaviorTree builds the tasks
// from it for each scene object that runs it.
struct ExternalBehavior {
    std::string name;
    engine::Json variables = engine::Json::object();
    engine::Json root;
};

}  // namespace behavior

template <>
struct engine::AssetTraits<behavior::ExternalBehavior> {
    static constexpr std::string_view kind = "behaviour tree";
    // Nothing when the resource is missing or is no tree (error logged for the latter).
    static std::shared_ptr<const behavior::ExternalBehavior> Load(std::string_view name);
    static const std::string& NameOf(const behavior::ExternalBehavior& tree) { return tree.name; }
};
