#pragma once
#include <memory>

#include "platform/engine/InstanceRoom.h"
#include "platform/engine/JsonFwd.h"
#include "platform/engine/LoadContext.h"

namespace engine {

class GameObject;

// Turns object trees written as JSON into detached scene objects (no life-cycle calls yet),
// and live objects back into JSON. A node:
//   {"name": "Panel", "active": true, "layer": "UI", "tag": "Untagged",
//    "transform": {"position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z]},
//    "components": [{"type": "UILabel", "enabled": true, "text": "..."}],
//    "children": [ ...nodes... ]}
// or a template instance: {"template": "UI/Prefabs/PanelMain", "name": ..., "active": ...,
// "transform": ...} with the given keys overriding the template's root. `room` is made on the
// root for what the caller adds to it.
class SceneBuilder {
public:
    static std::unique_ptr<GameObject> Build(const Json& node, LoadContext& ctx, InstanceRoom room = {});
    static Json Serialize(const GameObject& go, SaveContext& ctx);
};

}  // namespace engine
