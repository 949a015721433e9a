/*
 * Reads a scene object's path as plain text, leaving the object itself to be found later.
 */
#include "platform/behavior/SharedObjectCodec.h"

namespace behavior {

void ReadObjectPath(const engine::Json& j, std::string& path, TaskLoad& load) {
    // Cleared first, so null and a wrong type both leave an empty path.
    path.clear();
    if (j.is_null()) return;
    if (!j.is_string()) {
        load.context.Error("expected a scene object path");
        return;
    }
    path = j.get<std::string>();
}

}  // namespace behavior
