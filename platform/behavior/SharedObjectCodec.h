#pragma once
#include "platform/behavior/TaskLoad.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace behavior {

// A scene object in a tree asset: the path of names below the tree's own object; "" or
// null for none. A path that names nothing is a load error.
void ReadObjectPath(const engine::Json& j, engine::Ref<engine::GameObject>& value, TaskLoad& load);

}  // namespace behavior
