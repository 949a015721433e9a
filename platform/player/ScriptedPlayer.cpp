#include "platform/player/ScriptedPlayer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/UICamera.h"

namespace player {

std::optional<ScriptedPlayer> ScriptedPlayer::FromResource(std::string_view path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return std::nullopt;
    engine::Json json = engine::Json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("taps") || !json["taps"].is_array()) {
        engine::Log::Error("scripted player: " + std::string(path) + " is not a list of taps");
        return std::nullopt;
    }
    std::vector<std::string> taps;
    for (const auto& name : json["taps"])
        if (name.is_string()) taps.push_back(name.get<std::string>());
    return ScriptedPlayer(std::move(taps));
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
