/*
 * Awake saves the widget's rectangle; each enabling replaces the running coroutine with one that
 * scrolls a copy of it until the widget is gone.
 */
#include "ui/widgets/FlowTexture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void FlowTexture::Awake() {
    m_Texture = GetComponent<widgets::Texture>();
    if (widgets::Texture* t = m_Texture.get()) m_OriRect = t->uvRect;
}

void FlowTexture::OnEnable() {
    StopAllCoroutines();
    if (m_Texture) StartCoroutine(FlowTextureCoroutine());
}

namespace {
// The overshoot is dropped, not carried over: 1.02 becomes 0, not 0.02, and -0.01 becomes 1.
float Wrap(float v) { return v > 1.0f ? 0.0f : (v < 0.0f ? 1.0f : v); }
}  // namespace

engine::Routine FlowTexture::FlowTextureCoroutine() {
    m_FlowRect = m_OriRect;
    while (m_Texture) {
        const float step = engine::Time::deltaTime() * m_Speed;
        if (m_MoveType != FlowTextureType::YMove) m_FlowRect.x = Wrap(m_FlowRect.x + step);
        if (m_MoveType != FlowTextureType::XMove) m_FlowRect.y = Wrap(m_FlowRect.y + step);
        m_Texture->uvRect = m_FlowRect;
        co_await engine::NextFrame();
    }
}
