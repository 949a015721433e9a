#include "ui/widgets/UIImageAnimation.h"

#include "platform/widgets/Panel.h"

void UIImageAnimation::Awake() {
    widgets::Sprite::Awake();
    m_renderer = GetComponent<widgets::Renderer>();
    if (widgets::Renderer* r = m_renderer.get())
        if (widgets::Material* shared = r->sharedMaterial()) widgets::ShaderLibrary::Rebind(*shared);
}

widgets::Material* UIImageAnimation::material() const {
    widgets::Renderer* r = m_renderer.get();
    return r ? r->material() : nullptr;
}

void UIImageAnimation::LateUpdate() {
    if (const widgets::Panel* p = panel()) OnRenderCallback(3000 + p->depth);
}

void UIImageAnimation::OnRenderCallback(int renderQueue) {
    const widgets::Renderer* r = m_renderer.get();
    if (renderQueue == m_lastRenderQueue && (!r || m_material == r->materialVersion())) return;
    UpdateRenderQueue(renderQueue);
}

void UIImageAnimation::UpdateRenderQueue(int renderQueue) {
    m_lastRenderQueue = renderQueue;
    widgets::Renderer* r = m_renderer.get();
    if (!r) return;
    if (widgets::Material* m = r->material()) {
        m->renderQueue = renderQueue;
        m_material = r->materialVersion();
    }
}
