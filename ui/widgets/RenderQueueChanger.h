#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"

// Sets a fixed render queue on the material of the renderer on its object, once at wake-up,
// and remembers the queue it started with. A queue of 0 or less is never applied.
class RenderQueueChanger : public engine::Behaviour {
public:
    int renderQueue = 3000;

    template <class Self = RenderQueueChanger>
    static constexpr auto Fields() { return engine::FieldList(engine::F("renderQueue", &Self::renderQueue)); }

    void InitData();
    void ChangeRenderQueue();
    void ChangeRenderQueue(int queue);
    // Back to the queue it started with.
    void InitRenderQueue();

    void Awake() override { InitData(); }

private:
    engine::Ref<engine::Renderer> m_Renderer;
    int m_OriRenderQueue = -1;
};
