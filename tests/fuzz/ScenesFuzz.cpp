// Scenes and object trees: the JSON reader, then building the objects and resolving their
// references, detached from any world.
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/SceneBuilder.h"
#include "platform/engine/World.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/GameWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    fuzz::GameWorld();
    const engine::Json scene = engine::ParseJson(fuzz::Text(data, size));
    if (scene.is_discarded()) return 0;
    engine::LoadContext context("fuzz");
    // This list owns the objects while `roots` points at the same ones in the same order, so it
    // has to live until the references are resolved.
    std::vector<std::unique_ptr<engine::GameObject>> built;
    std::vector<engine::GameObject*> roots;
    auto build = [&](const engine::Json& node) {
        // A node that yields no object is left out of both lists.
        if (auto object = engine::SceneBuilder::Build(node, context)) {
            // The raw pointer is taken first, because the move below empties `object`.
            roots.push_back(object.get());
            built.push_back(std::move(object));
        }
    };
    // Only an "objects" array is built entry by entry; any other JSON, such as a bare number, goes
    // to the builder whole.
    if (scene.is_object() && scene.contains("objects") && scene["objects"].is_array())
        for (const engine::Json& node : scene["objects"]) build(node);
    else
        build(scene);
    context.ResolveAgainst(roots);
    return 0;
}
