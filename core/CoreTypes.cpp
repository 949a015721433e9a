/*
 * Enters the core components, from effects and timers to audio, in the engine's type registry
 * through one function.
 */
#include "core/CoreTypes.h"

#include "core/effects/VFXManager.h"
#include "core/helpers/IgnoreTimeScaleTimer.h"
#include "core/helpers/StartAnimation.h"
#include "core/sound/AnimationEventAudio.h"
#include "core/sound/AudioManager.h"
#include "core/sound/AudioObject3D.h"
#include "core/sound/CollisionAudio.h"
#include "platform/engine/TypeRegistration.h"

// Each call names the component type, engine::Behaviour as its base, and a string spelled like the
// type, so renaming a class means looking at its string too.
void RegisterCoreTypes() {
    engine::TypeRegistry::Register<VFXManager, engine::Behaviour>("VFXManager");
    engine::TypeRegistry::Register<IgnoreTimeScaleTimer, engine::Behaviour>("IgnoreTimeScaleTimer");
    engine::TypeRegistry::Register<StartAnimation, engine::Behaviour>("StartAnimation");
    engine::TypeRegistry::Register<AnimationEventAudio, engine::Behaviour>("AnimationEventAudio");
    engine::TypeRegistry::Register<AudioManager, engine::Behaviour>("AudioManager");
    engine::TypeRegistry::Register<AudioObject3D, engine::Behaviour>("AudioObject3D");
    engine::TypeRegistry::Register<CollisionAudio, engine::Behaviour>("CollisionAudio");
}
