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
    : taps_(std::move(taps)), targets_(taps_.size()) {}

void ScriptedPlayer::ResolveTargets() {
    const uint64_t version = engine::World::hierarchyVersion();
    if (resolvedAt_ == version) return;
    for (size_t i = 0; i < taps_.size(); ++i) targets_[i] = engine::GameObject::Find(taps_[i]);
    resolvedAt_ = version;
}

void ScriptedPlayer::AfterFrame() {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    ResolveTargets();
    for (size_t i = 0; i < taps_.size(); ++i) {
        const std::string& name = taps_[i];
        engine::GameObject* target = targets_[i].get();
        if (!target || !target->activeInHierarchy()) continue;
        std::optional<engine::Vector2> point = widgets::UICamera::ScreenPointOf(*target);
        if (!point || widgets::UICamera::Raycast(*point) != target) continue;
        engine::Log::Info("scripted player: taps " + name);
        engine::Input::InjectTap(*point);
        ++tapCount_;
        wait_ = FramesBetweenTaps;
        return;
    }
}

}  // namespace player
