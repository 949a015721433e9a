/*
 * Plays the component's eventAudioClip as an effect through the shared AudioManager when PlayAudio
 * is called.
 */
#include "core/AnimationEventAudio.h"

#include "core/AudioManager.h"
#include "platform/engine/TypeRegistry.h"

WHISK_COMPONENT(AnimationEventAudio, engine::Behaviour);

void AnimationEventAudio::PlayAudio() { AudioManager::Instance().PlayAudioClip(eventAudioClip, AudioType::Effect); }
