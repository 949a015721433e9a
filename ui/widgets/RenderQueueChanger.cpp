/*
 * InitData records the first positive queue as the original, and the change methods run it first
 * while none is recorded.
 */
#include "ui/widgets/RenderQueueChanger.h"

#include "platform/engine/GameObject.h"

void RenderQueueChanger::InitData() {
    if (m_OriRenderQueue > 0) return;
    // Stored before ChangeRenderQueue() runs, as a positive value here keeps the two methods from
    // calling each other endlessly.
    m_OriRenderQueue = renderQueue;
    m_Renderer = GetComponent<engine::Renderer>();
    ChangeRenderQueue();
}

void RenderQueueChanger::ChangeRenderQueue() {
    if (m_OriRenderQueue <= 0 && renderQueue > 0) InitData();
    if (renderQueue <= 0) return;
    if (engine::Renderer* r = m_Renderer.get())
        if (engine::Material* m = r->material()) m->renderQueue = renderQueue;
}

void RenderQueueChanger::ChangeRenderQueue(int queue) {
    if (queue == renderQueue) return;
    // Records the old queue before it is overwritten.
    if (m_OriRenderQueue <= 0) InitData();
    renderQueue = queue;
    ChangeRenderQueue();
}

void RenderQueueChanger::InitRenderQueue() {
    if (m_OriRenderQueue <= 0) InitData();
    ChangeRenderQueue(m_OriRenderQueue);
}
