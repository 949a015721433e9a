#pragma once
#include <string>

#include "platform/behavior/TaskLoad.h"

namespace behavior {

// A scene object in a tree asset: the path of names below the tree's own object, kept in
// `path` to be found for each tree (TaskBind::Find); "" or null for none.
void ReadObjectPath(const engine::Json& j, std::string& path, TaskLoad& load);

}  // namespace behavior
