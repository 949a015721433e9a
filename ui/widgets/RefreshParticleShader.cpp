/*
 * The particle system serves only as a condition; the rebind itself goes to the material of the
 * object's renderer.
 */
#include "ui/widgets/RefreshParticleShader.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"

void RefreshParticleShader::Start() {
    if (!GetComponent<engine::ParticleSystem>()) return;
    if (engine::Renderer* r = GetComponent<engine::Renderer>())
        if (engine::Material* m = r->material()) m->RebindShader();
}
