/*
 * Hands the configured clip to the shared AudioManager, unlooped, as an effect.
 */
#include "core/sound/AnimationEventAudio.h"

#include "core/sound/AudioManager.h"

void AnimationEventAudio::PlayAudio() { AudioManager::Instance().PlayAudioClip(eventAudioClip, AudioType::Effect); }
