#include "ui/widgets/RefreshShader.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Renderer.h"

void RefreshShader::Refresh() {
    if (m_Init) return;
    m_Init = true;
    SetShader(transform());
}

void RefreshShader::SetShader(engine::Transform& t) {
    for (widgets::Renderer* r : t.gameObject().GetComponents<widgets::Renderer>())
        for (widgets::Material& m : r->sharedMaterials) widgets::ShaderLibrary::Rebind(m);
    for (int i = 0; i < t.childCount(); ++i) SetShader(*t.GetChild(i));
}
