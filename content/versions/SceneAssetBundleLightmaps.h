#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldsFwd.h"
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

        template <class Self = RendererInfo>
        static constexpr auto Fields() {
            return engine::FieldList(engine::F("renderer", &Self::renderer),
                                     engine::F("lightmapIndex", &Self::lightmapIndex));
        }
    };

    std::vector<RendererInfo> m_RendererInfo;
    engine::LightmapsMode m_LightingMode = engine::LightmapsMode::NonDirectional;

    template <class S = SceneAssetBundleLightmaps>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("m_RendererInfo", &S::m_RendererInfo),
                                 engine::F("m_LightingMode", &S::m_LightingMode));
    }

    void Awake() override;
};

}  // namespace YARQAssets
