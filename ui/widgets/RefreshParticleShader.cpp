#include "ui/widgets/RefreshParticleShader.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/ParticleSystem.h"
#include "platform/widgets/Renderer.h"

void RefreshParticleShader::Start() {
    if (!GetComponent<widgets::ParticleSystem>()) return;
    if (widgets::Renderer* r = GetComponent<widgets::Renderer>())
        if (widgets::Material* m = r->material()) widgets::ShaderLibrary::Rebind(*m);
}
