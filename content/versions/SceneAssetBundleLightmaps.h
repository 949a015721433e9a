#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/LightmapSettings.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"

namespace YARQAssets {

// Carried by the scenes of scene bundles: the lightmap mode the scene was baked with and the
// lightmap of each of its renderers, applied when the component is made.
class SceneAssetBundleLightmaps : public engine::Behaviour {
public:
    struct RendererInfo {
        engine::Ref<engine::Renderer> renderer;
        int32_t lightmapIndex = -1;

        static constexpr auto Fields() {
            return engine::FieldList(engine::F("renderer", &RendererInfo::renderer),
                                     engine::F("lightmapIndex", &RendererInfo::lightmapIndex));
        }
    };

    std::vector<RendererInfo> m_RendererInfo;
    engine::LightmapsMode m_LightingMode = engine::LightmapsMode::NonDirectional;

    static constexpr auto Fields() {
        using S = SceneAssetBundleLightmaps;
        return engine::FieldList(engine::F("m_RendererInfo", &S::m_RendererInfo),
                                 engine::F("m_LightingMode", &S::m_LightingMode));
    }

    void Awake() override;
};

}  // namespace YARQAssets
