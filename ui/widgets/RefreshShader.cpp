/*
 * Refresh starts the recursive walk at most once per component, while SetShader has no such guard
 * and repeats the work on each direct call.
 */
#include "ui/widgets/RefreshShader.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

void RefreshShader::Refresh() {
    if (m_Init) return;
    m_Init = true;
    SetShader(transform());
}

void RefreshShader::SetShader(engine::Transform& t) {
    for (engine::Renderer* r : t.gameObject().GetComponents<engine::Renderer>()) {
        if (r->sharedMaterial) r->sharedMaterial->RebindShader();
        // Empty slots are skipped.
        for (const engine::MaterialPtr& m : r->extraMaterials)
            if (m) m->RebindShader();
    }
    for (int i = 0; i < t.childCount(); ++i) SetShader(*t.GetChild(i));
}
