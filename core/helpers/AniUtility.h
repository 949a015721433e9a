#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"

// Null-safe control of the clip-animation component: every member does nothing (or answers
// 0 or empty text) when the component is missing.
class AniUtility {
public:
    // 0 without a clip; else SafePlay with the clip's name.
    static float SafePlay(engine::Animation* anictrl, const engine::AnimationClip& clip);
    // Plays the named clip from its start (the default clip when the component does not hold
    // that name) and answers its length; 0 when there is neither.
    static float SafePlay(engine::Animation* anictrl, std::string_view ani_name);
    // Rewinds, plays, samples, stops and plays the named clip again: it restarts from its
    // first frame, its pose applied at once.
    static void ResetPlay(engine::Animation* anictrl, std::string_view ani_name);
    static void ResetPlay(engine::Animation* anictrl);
    // The pose of the default clip's (or the named clip's) first frame, not playing.
    static void Reset(engine::Animation* anictrl);
    static void Reset(engine::Animation* anictrl, std::string_view ani_name);
    // The pose at `time` seconds of the named clip, not playing; nothing for a clip not held.
    static void Reset(engine::Animation* anictrl, std::string_view clip_name, float time);
    static void SafeStop(engine::Animation* anictrl);
    // The first playing clip's name in the component's order, or empty text.
    static std::string GetPlayingAniClipName(engine::Animation* anictrl);
    // Shows the default clip's last frame (the clip keeps playing or not as it was).
    static void KeepEndFrame(engine::Animation* anictrl);
    // Plays the clip forwards from its start, or backwards from 0.99 of it.
    static void SetPlay(engine::Animation* anictrl, std::string_view clip_name, bool is_forward);
};
