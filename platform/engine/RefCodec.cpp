/*
 * Walks up from go, prepending names until it meets root, whose own name starts the path.
 */
#include "platform/engine/RefCodec.h"

namespace engine {

std::string PathWithin(const GameObject& go, const GameObject& root) {
    std::string path;
    for (const GameObject* g = &go; g; g = g->parent()) {
        path = path.empty() ? g->name() : g->name() + "/" + path;
        if (g == &root) return path;
    }
    return {};
}

}  // namespace engine
