/*
 * Turns the panel's depth into a render queue on each LateUpdate and writes it to the renderer's
 * material. The queue and material version kept from the last write let OnRenderCallback skip a
 * write that would change nothing.
 */
#include "ui/widgets/UIImageAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Panel.h"

void UIImageAnimation::Awake() {
    widgets::Sprite::Awake();
    m_renderer = GetComponent<engine::Renderer>();
    if (engine::Renderer* r = m_renderer.get())
        if (r->sharedMaterial) r->sharedMaterial->RebindShader();
}

engine::Material* UIImageAnimation::material() const {
    engine::Renderer* r = m_renderer.get();
    return r ? r->material() : nullptr;
}

void UIImageAnimation::LateUpdate() {
    // A panel of depth 5 gives queue 3005; without a panel nothing is updated.
    if (const widgets::Panel* p = panel()) OnRenderCallback(3000 + p->depth);
}

void UIImageAnimation::OnRenderCallback(int renderQueue) {
    const engine::Renderer* r = m_renderer.get();
    // Without a renderer the queue alone decides.
    if (renderQueue == m_lastRenderQueue && (!r || m_material == r->materialVersion())) return;
    UpdateRenderQueue(renderQueue);
}

void UIImageAnimation::UpdateRenderQueue(int renderQueue) {
    m_lastRenderQueue = renderQueue;
    engine::Renderer* r = m_renderer.get();
    if (!r) return;
    if (engine::Material* m = r->material()) {
        m->renderQueue = renderQueue;
        m_material = r->materialVersion();
    }
}
