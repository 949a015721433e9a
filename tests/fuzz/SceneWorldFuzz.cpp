// A scene loaded into a world and stepped: its objects are made, woken, started and run for a
// few frames, then unloaded by the next input's scene.
#include "platform/engine/JsonParser.h"
#include "platform/engine/World.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/GameWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    engine::World& world = fuzz::GameWorld();
    const engine::Json scene = engine::ParseJson(fuzz::Text(data, size));
    if (scene.is_discarded() || !scene.is_object()) return 0;
    if (world.LoadSceneFromJson("fuzz", scene, engine::LoadSceneMode::Single)) world.RunFrames(3);
    return 0;
}
