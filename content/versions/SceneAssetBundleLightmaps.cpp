/*
 * Puts a scene's stored lightmap mode and indices into effect when it wakes; without renderer
 * records the global mode stays untouched.
 */
#include "content/versions/SceneAssetBundleLightmaps.h"

namespace YARQAssets {

void SceneAssetBundleLightmaps::Awake() {
    if (m_RendererInfo.empty()) return;
    engine::LightmapSettings::lightmapsMode = m_LightingMode;
    for (const RendererInfo& info : m_RendererInfo)
        if (engine::Renderer* renderer = info.renderer.get()) renderer->lightmapIndex = info.lightmapIndex;
}

}  // namespace YARQAssets
