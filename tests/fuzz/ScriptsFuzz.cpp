// A scripted player's script: the JSON read into a script, checked, and, when it can be
// played, played for a few frames on a small screen of widgets.
#include "platform/engine/GameObject.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/World.h"
#include "platform/player/ScriptedPlayer.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static engine::World world;
    static const bool screen = [] {
        engine::GameObject* root = engine::GameObject::Create("UIRoot");
        engine::GameObject::Create("Button", &root->transform());
        engine::GameObject::Create("Close", &root->transform());
        return true;
    }();
    (void)screen;
    const engine::Json json = engine::ParseJson(fuzz::Text(data, size));
    if (json.is_discarded() || !json.is_object()) return 0;
    engine::LoadContext context("fuzz");
    player::Script script;
    engine::ReadFields(json, script, context);
    if (context.errorCount() > 0 || !script.Problem().empty()) return 0;
    player::ScriptedPlayer player(std::move(script));
    for (int frame = 0; frame < 5; ++frame) {
        world.Step();
        player.AfterFrame();
    }
    return 0;
}
