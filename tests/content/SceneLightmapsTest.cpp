/*
 * Loads small scenes from JSON and checks that a SceneAssetBundleLightmaps component sets the
 * global lightmap mode and the index of each renderer it names. The mode is static, so two worlds
 * follow each other to show that it doesn't leak.
 */
#include "content/versions/SceneAssetBundleLightmaps.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"

namespace {

// The name must belong to a loaded object with a Renderer, since both lookups are dereferenced
// directly.
engine::Renderer& RendererOf(const char* name) { return *engine::GameObject::Find(name)->GetComponent<engine::Renderer>(); }

}  // namespace

TEST(SceneLightmaps, ASceneAppliesItsLightmapModeAndEachRenderersIndex) {
    {
        // The inner scope destroys this world before the next one is made.
        engine::World world;
        world.LoadSceneFromJson("baked", engine::Json::parse(R"({"objects": [
            {"name": "Lit", "components": [{"type": "Renderer"}]},
            {"name": "Other", "components": [{"type": "Renderer"}]},
            {"name": "Lightmaps", "components": [{"type": "SceneAssetBundleLightmaps", "m_LightingMode": 1,
                "m_RendererInfo": [{"renderer": "Lit", "lightmapIndex": 3}, {"lightmapIndex": 5}]}]}]})"),
                                engine::LoadSceneMode::Additive);
        EXPECT_EQ(engine::LightmapSettings::lightmapsMode, engine::LightmapsMode::CombinedDirectional);
        EXPECT_EQ(RendererOf("Lit").lightmapIndex, 3);
        // Index 5 names no renderer, so Other keeps -1, the value of a renderer without a
        // lightmap.
        EXPECT_EQ(RendererOf("Other").lightmapIndex, -1) << "an entry without a renderer changes nothing";
    }
    engine::World next;
    EXPECT_EQ(engine::LightmapSettings::lightmapsMode, engine::LightmapsMode::NonDirectional) << "reset with the world";
    next.LoadSceneFromJson("unbaked", engine::Json::parse(R"({"objects": [
        {"name": "Lightmaps", "components": [{"type": "SceneAssetBundleLightmaps", "m_LightingMode": 1}]}]})"),
                           engine::LoadSceneMode::Additive);
    EXPECT_EQ(engine::LightmapSettings::lightmapsMode, engine::LightmapsMode::NonDirectional)
        << "a component without renderers leaves the mode";
}
