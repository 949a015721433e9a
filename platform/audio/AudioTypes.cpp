/*
 * Registers the audio listener and the audio source by name with the type registry, both based on
 * Behaviour.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/TypeRegistration.h"

namespace engine {

void RegisterAudioTypes() {
    engine::TypeRegistry::Register<AudioListener, Behaviour>("AudioListener");
    engine::TypeRegistry::Register<AudioSource, Behaviour>("AudioSource");
}

}  // namespace engine
