#include "platform/player/ScriptedPlayer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/JsonResource.h"
#include "platform/engine/Log.h"
#include "platform/widgets/UICamera.h"

namespace player {

namespace {

struct Script {
    std::vector<std::string> taps;
    static constexpr auto Fields() { return engine::FieldList(engine::F("taps", &Script::taps)); }
};

}  // namespace

std::optional<ScriptedPlayer> ScriptedPlayer::FromResource(std::string_view path) {
    // A name that is not a text is logged and left out; the others are played.
    auto [script, status] = engine::ReadJsonResourceWithStatus<Script>(path, {"taps"});
    if (!script) {
        if (status != engine::JsonResourceStatus::Missing)
            engine::Log::Error("scripted player: " + std::string(path) + " is not a list of taps");
        return std::nullopt;
    }
    std::erase(script->taps, std::string());
    return ScriptedPlayer(std::move(script->taps));
}

void ScriptedPlayer::AfterFrame() {
    if (m_wait > 0) {
        --m_wait;
        return;
    }
    for (const std::string& name : m_taps) {
        engine::GameObject* target = engine::GameObject::Find(name);
        if (!target) continue;
        std::optional<engine::Vector2> point = widgets::UICamera::ScreenPointOf(*target);
        if (!point || widgets::UICamera::Raycast(*point) != target) continue;
        engine::Log::Info("scripted player: taps " + name);
        engine::Input::InjectTap(*point);
        ++m_tapCount;
        m_wait = FramesBetweenTaps;
        return;
    }
}

}  // namespace player
