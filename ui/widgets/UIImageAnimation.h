#pragma once
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Vector4.h"
#include "platform/widgets/Sprite.h"

// A placeholder widget that hands its draw call's render queue to the material of the
// renderer on its object, so that a mesh or a particle effect draws in the right order among
// the widgets of its panel. It draws nothing itself (its border is zero). The material is
// touched only when the queue or the renderer's material changed.
class UIImageAnimation : public widgets::Sprite {
public:
    engine::Rect uvRect() const { return m_rect; }
    engine::Vector4 drawingDimensions() const { return m_border; }
    engine::Vector4 border() const { return m_border; }
    bool premultipliedAlpha() const { return false; }
    // The renderer's own material instance; nothing without a renderer.
    engine::Material* material() const;
    int lastRenderQueue() const { return m_lastRenderQueue; }

    void UpdateRenderQueue(int renderQueue);
    // Called when the widget's draw call renders, with its render queue.
    void OnRenderCallback(int renderQueue);

    void Awake() override;
    // The draw call renders at the end of every frame.
    void LateUpdate() override;

private:
    engine::Ref<engine::Renderer> m_renderer;
    int m_lastRenderQueue = -1;
    engine::Rect m_rect{0, 0, 1, 1};
    engine::Vector4 m_border{0, 0, 0, 0};
    // The renderer's material version whose queue was last set; 0 for none.
    int m_material = 0;
};

// The same placeholder under the name particle templates use.
class UIParticle : public UIImageAnimation {};
