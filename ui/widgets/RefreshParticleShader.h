#pragma once
#include "platform/engine/Behaviour.h"

// When it starts, binds the material of the particle system's renderer on its object again to
// the shader of the same name; without a particle system, renderer or material it does nothing.
class RefreshParticleShader : public engine::Behaviour {
public:
    void Start() override;
};
