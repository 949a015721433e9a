#include "core/helpers/AniUtility.h"

#include "platform/engine/Ref.h"

using engine::Animation;

float AniUtility::SafePlay(Animation* anictrl, const engine::AnimationClip& clip) {
    if (!clip) return 0;
    return SafePlay(anictrl, clip.name);
}

float AniUtility::SafePlay(Animation* anictrl, std::string_view ani_name) {
    if (!engine::IsAlive(anictrl)) return 0;
    std::string candidate = anictrl->defaultClip() ? anictrl->clip : std::string();
    for (const engine::AnimationClip& c : anictrl->clips)
        if (c.name == ani_name) {
            candidate = c.name;
            break;
        }
    if (candidate.empty()) return 0;
    ResetPlay(anictrl, candidate);
    const engine::AnimationClip* played = anictrl->GetClip(candidate);
    return played ? played->length : 0;
}

void AniUtility::ResetPlay(Animation* anictrl, std::string_view ani_name) {
    if (!engine::IsAlive(anictrl) || !anictrl->GetClip(ani_name)) return;
    anictrl->Play(ani_name);  // starts at 0, its pose sampled
    anictrl->Stop();
    anictrl->Play(ani_name);
}

void AniUtility::ResetPlay(Animation* anictrl) {
    if (engine::IsAlive(anictrl) && anictrl->defaultClip() && !anictrl->clip.empty()) ResetPlay(anictrl, anictrl->clip);
}

void AniUtility::Reset(Animation* anictrl) {
    if (engine::IsAlive(anictrl)) Reset(anictrl, anictrl->clip);
}

void AniUtility::Reset(Animation* anictrl, std::string_view ani_name) {
    if (!engine::IsAlive(anictrl) || !anictrl->GetClip(ani_name)) return;
    anictrl->Play(ani_name);
    anictrl->Stop();
}

void AniUtility::Reset(Animation* anictrl, std::string_view clip_name, float time) {
    if (!engine::IsAlive(anictrl) || clip_name.empty() || !anictrl->GetClip(clip_name)) return;
    anictrl->Stop(clip_name);
    anictrl->Play(clip_name);
    engine::AnimationState* state = anictrl->GetState(clip_name);
    state->speed = 1;
    state->time = time;
    anictrl->Sample();
    anictrl->Stop();
}

void AniUtility::SafeStop(Animation* anictrl) {
    if (engine::IsAlive(anictrl)) anictrl->Stop();
}

std::string AniUtility::GetPlayingAniClipName(Animation* anictrl) {
    if (!engine::IsAlive(anictrl)) return {};
    for (const engine::AnimationClip& c : anictrl->clips)
        if (anictrl->IsPlaying(c.name)) return c.name;
    return {};
}

void AniUtility::KeepEndFrame(Animation* anictrl) {
    if (!engine::IsAlive(anictrl) || anictrl->clip.empty() || !anictrl->defaultClip()) return;
    engine::AnimationState* state = anictrl->GetState(anictrl->clip);
    state->time = state->length();
    const bool wasPlaying = state->enabled;
    state->enabled = true;
    anictrl->Sample();
    state->enabled = wasPlaying;
}

void AniUtility::SetPlay(Animation* anictrl, std::string_view clip_name, bool is_forward) {
    if (!engine::IsAlive(anictrl) || clip_name.empty() || !anictrl->GetClip(clip_name)) return;
    anictrl->Stop();
    anictrl->Play(clip_name);
    engine::AnimationState* state = anictrl->GetState(clip_name);
    state->speed = is_forward ? 1.0f : -1.0f;
    state->time = (is_forward ? 0.0f : 0.99f) * state->length();
    anictrl->Sample();
}
