#include "platform/behavior/SharedObjectCodec.h"

#include "platform/engine/Transform.h"

namespace behavior {

void ReadObjectPath(const engine::Json& j, engine::Ref<engine::GameObject>& value, TaskLoad& load) {
    value = nullptr;
    if (j.is_null()) return;
    if (!j.is_string()) {
        load.context.Error("expected a scene object path");
        return;
    }
    const std::string path = j.get<std::string>();
    if (path.empty()) return;
    engine::Transform* found = load.self().transform().Find(path);
    if (!found) {
        load.context.Error("no scene object \"" + path + "\" below " + load.self().name());
        return;
    }
    value = &found->gameObject();
}

}  // namespace behavior
