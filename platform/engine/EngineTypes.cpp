/*
 * Enters four engine component types in the type registry, each under a text name and with its
 * base type.
 */
#include "platform/engine/EngineTypes.h"

#include "platform/engine/Animation.h"
#include "platform/engine/Light.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TypeRegistration.h"

namespace engine {

void RegisterEngineTypes() {
    engine::TypeRegistry::Register<Animation, Behaviour>("Animation");
    engine::TypeRegistry::Register<Light, Behaviour>("Light");
    engine::TypeRegistry::Register<ParticleSystem, Behaviour>("ParticleSystem");
    // Registered with Component as its base, unlike the three above, which are Behaviours.
    engine::TypeRegistry::Register<Renderer, Component>("Renderer");
}

}  // namespace engine
