#include "platform/player/ScriptedPlayer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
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

ScriptedPlayer::ScriptedPlayer(std::vector<std::string> taps)
    : m_taps(std::move(taps)), m_targets(m_taps.size()) {}

void ScriptedPlayer::ResolveTargets() {
    const uint64_t version = engine::World::hierarchyVersion();
    if (m_resolvedAt == version) return;
    for (size_t i = 0; i < m_taps.size(); ++i) m_targets[i] = engine::GameObject::Find(m_taps[i]);
    m_resolvedAt = version;
}

void ScriptedPlayer::AfterFrame() {
    if (m_wait > 0) {
        --m_wait;
        return;
    }
    ResolveTargets();
    for (size_t i = 0; i < m_taps.size(); ++i) {
        const std::string& name = m_taps[i];
        engine::GameObject* target = m_targets[i].get();
        if (!target || !target->activeInHierarchy()) continue;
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
