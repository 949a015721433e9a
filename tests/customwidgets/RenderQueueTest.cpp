/*
 * Checks the components that touch materials at run time: render queues taken from a panel or set
 * to a fixed number, a texture that scrolls by its uvRect, shaders bound again by name, and a
 * second texture put into a shader slot. Each test builds a small UI tree from JSON, runs frames
 * where the component works over time, and reads the material or texture back. Queue changes are
 * read through the renderer's own material, while the shared one must stay as it was.
 */
#include "platform/engine/Renderer.h"
#include "platform/widgets/Texture.h"
#include "tests/widgets/UiFixture.h"
#include "ui/widgets/FlowTexture.h"
#include "ui/widgets/RenderQueueChanger.h"
#include "ui/widgets/UIImageAnimation.h"

using engine::Json;

struct RenderQueues : UiFixture {};

TEST_F(RenderQueues, APlaceholderHandsItsPanelsQueueToTheRenderersMaterialOnlyWhenItChanges) {
    const Json material{{"name", "Fx"}, {"shader", "Particles/Additive"}};
    // Two panels of different depth let the effect move from one to the other; Bare has a
    // placeholder but no renderer.
    BuildUi(Json::array({Json{{"name", "Low"}, {"components", Json::array({Json{{"type", "Panel"}, {"depth", 2}}})},
                              {"children", Json::array({Json{{"name", "Effect"},
                                                             {"components", Json::array({Json{{"type", "Renderer"}, {"sharedMaterial", material}},
                                                                                         Json{{"type", "UIParticle"}}})}},
                                                        Json{{"name", "Bare"}, {"components", Json::array({Json{{"type", "UIImageAnimation"}}})}}})}},
                         Json{{"name", "High"}, {"components", Json::array({Json{{"type", "Panel"}, {"depth", 7}}})}}}));
    auto* renderer = Find("Low/Effect")->GetComponent<engine::Renderer>();
    // Taking the renderer's own material makes that its shared one; keep the original.
    const engine::MaterialPtr shared = renderer->sharedMaterial;
    EXPECT_EQ(shared->shaderBinds(), 1);  // bound again by name at wake-up
    world.RunFrames(2);
    // The panel's depth is added to 3000: depth 2 gives 3002, and depth 7 gives 3007 after the
    // move below.
    EXPECT_EQ(renderer->material()->renderQueue, 3002);
    EXPECT_EQ(shared->renderQueue, -1);  // the shared material stays
    // The 1 is a marker no panel would produce. If the queue were written on each render, it would
    // be back at 3002 two frames later.
    renderer->material()->renderQueue = 1;  // nothing rewrites it while nothing changed
    world.RunFrames(2);
    EXPECT_EQ(renderer->material()->renderQueue, 1);
    // Moved to a panel of another depth: the material follows on the next render.
    Find("Low/Effect")->transform().SetParent(&Find("High")->transform());
    world.RunFrames(1);
    EXPECT_EQ(renderer->material()->renderQueue, 3007);
    // Without a renderer it keeps its place in the draw order and sets nothing.
    auto* bare = Find("Low/Bare")->GetComponent<UIImageAnimation>();
    // The queue number is still recorded with no material to receive it, and it equals the one
    // Effect had under the same panel.
    EXPECT_EQ(bare->material(), nullptr);
    EXPECT_EQ(bare->lastRenderQueue(), 3002);
}

TEST_F(RenderQueues, AFixedQueueIsSetOnceAndCanBeRestored) {
    BuildUi(Json::array({Json{{"name", "Mesh"},
                              {"components", Json::array({Json{{"type", "Renderer"}, {"sharedMaterial", Json{{"name", "M"}}}},
                                                          Json{{"type", "RenderQueueChanger"}, {"renderQueue", 3100}}})}}}));
    auto* renderer = Find("Mesh")->GetComponent<engine::Renderer>();
    auto* changer = Find("Mesh")->GetComponent<RenderQueueChanger>();
    // The number from the component's fields is in place without the test running a frame.
    EXPECT_EQ(renderer->material()->renderQueue, 3100);
    changer->ChangeRenderQueue(3200);
    EXPECT_EQ(renderer->material()->renderQueue, 3200);
    // Goes back to the configured 3100, so ChangeRenderQueue must not overwrite the configured
    // number.
    changer->InitRenderQueue();
    EXPECT_EQ(renderer->material()->renderQueue, 3100);
}

TEST_F(RenderQueues, AFlowingTextureCrossesInAboutOneSecondThenSnapsToZero) {
    BuildUi(Json::array({Json{{"name", "Flow"},
                              {"components", Json::array({Json{{"type", "Texture"}}, Json{{"type", "FlowTexture"}}})}}}));
    auto* texture = Find("Flow")->GetComponent<widgets::Texture>();
    world.RunFrames(30);
    // Thirty frames are about half a second. The tolerance of 0.04 allows for roughly two frames
    // more or less, as one frame moves the texture by about 1/60.
    EXPECT_NEAR(texture->uvRect.x, 0.5f, 0.04f);
    EXPECT_FLOAT_EQ(texture->uvRect.y, 0.0f);
    world.RunFrames(31);
    // After 61 frames a plain sum would stand just above 1. A value under 0.05 shows that it went
    // back to 0 and has moved on by at most a few frames.
    EXPECT_LT(texture->uvRect.x, 0.05f);  // past 1: exactly 0, then on again
}

TEST_F(RenderQueues, ShadersAreBoundAgainByNameAndASubTextureGoesIntoAnExistingSlot) {
    // The refreshing component sits on Fx alone, yet the child's renderer is checked too. B has no
    // shader name, and Plain lists no shader property and names no sub texture.
    BuildUi(Json::array({Json{{"name", "Fx"},
                              {"components", Json::array({Json{{"type", "RefreshShader"}},
                                                          Json{{"type", "Renderer"},
                                                               {"sharedMaterial", Json{{"name", "A"}, {"shader", "S"}}},
                                                               {"extraMaterials", Json::array({Json{{"name", "B"}}})}}})},
                              {"children", Json::array({Json{{"name", "Child"},
                                                             {"components", Json::array({Json{{"type", "Renderer"},
                                                                                              {"sharedMaterial", Json{{"name", "C"}, {"shader", "S"}}}}})}}})}},
                         Json{{"name", "Masked"},
                              {"components", Json::array({Json{{"type", "Texture"}, {"shader", "Masked"}, {"shaderProperties", Json::array({"_Alpha"})}},
                                                          Json{{"type", "UITextureSubTexture"}, {"subTexture", "Mask"}}})}},
                         Json{{"name", "Plain"},
                              {"components", Json::array({Json{{"type", "Texture"}}, Json{{"type", "UITextureSubTexture"}}})}}}));
    world.RunFrames(2);
    auto* top = Find("Fx")->GetComponent<engine::Renderer>();
    EXPECT_EQ(top->sharedMaterial->shaderBinds(), 1);
    EXPECT_EQ(top->extraMaterials[0]->shaderBinds(), 0);  // no shader: nothing to bind
    // The refresh reaches renderers below its own object, each bound once.
    EXPECT_EQ(Find("Fx/Child")->GetComponent<engine::Renderer>()->sharedMaterial->shaderBinds(), 1);
    // The texture is stored under _Alpha because the shader lists that property; Plain lacks the
    // slot, so its textures stay empty.
    EXPECT_EQ(Find("Masked")->GetComponent<widgets::Texture>()->material().textures.at("_Alpha"), "Mask");
    EXPECT_TRUE(Find("Plain")->GetComponent<widgets::Texture>()->material().textures.empty());
}
