#include "platform/player/ScriptedPlayer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/JsonResource.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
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
