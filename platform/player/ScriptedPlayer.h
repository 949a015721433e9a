#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace player {

// Plays the part of the person at the device. After each frame it looks for the first object
// of its script, in the script's order, that is active and that a finger at the object's
// screen point would reach (the UI camera's hit test answers that very object), and taps it
// through the engine's touch injection, the same path a touch screen takes. It knows nothing
// of the game but the names of the objects to tap. The objects found for the names are kept
// as handles and looked up again only after the world's hierarchy has changed.
class ScriptedPlayer {
public:
    // Frames to wait after a tap (two of them carry the tap), so that the screen can react.
    static constexpr int FramesBetweenTaps = 10;

    explicit ScriptedPlayer(std::vector<std::string> taps);
    // The script of a resource {"taps": ["ObjectName", ...]}; nothing when missing or malformed.
    static std::optional<ScriptedPlayer> FromResource(std::string_view path);

    void AfterFrame();

    const std::vector<std::string>& taps() const { return taps_; }
    int tapCount() const { return tapCount_; }

private:
    void ResolveTargets();

    std::vector<std::string> taps_;
    std::vector<engine::Ref<engine::GameObject>> targets_;  // per name; empty when none is active
    std::optional<uint64_t> resolvedAt_;                    // hierarchy version of targets_
    int wait_ = 0;
    int tapCount_ = 0;
};

}  // namespace player
