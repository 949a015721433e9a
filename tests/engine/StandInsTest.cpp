// The headless stand-ins the stage relies on: materials and renderers, render settings from a
// scene, particle systems, the quaternion blend and the asynchronous template request.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TemplateRequest.h"
#include "platform/engine/World.h"

namespace {

// Both renderers start on the one loaded material. Asking a for its own material makes a copy and
// puts it in a's sharedMaterial, so the fade written through it reaches neither the loaded
// material nor b.
TEST(StandIns, ARendererCopiesItsSharedMaterialOnFirstUse) {
    engine::World world;
    engine::MaterialPtr glass = engine::Material::Load("CampGlass");
    ASSERT_TRUE(glass);
    EXPECT_EQ(engine::Material::Load("CampGlass"), glass) << "one shared object per name";
    auto* a = engine::GameObject::Create("A")->AddComponent<engine::Renderer>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::Renderer>();
    a->sharedMaterial = glass;
    b->sharedMaterial = glass;
    a->material()->SetFloat("_Fade", 0.25f);
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_Fade"), 0.25f);
    EXPECT_FALSE(glass->HasProperty("_Fade")) << "the shared material is untouched";
    EXPECT_FALSE(b->sharedMaterial->HasProperty("_Fade"));
    EXPECT_EQ(a->material(), a->sharedMaterial.get());
    // A renderer given no shared material has nothing to copy and answers null.
    EXPECT_EQ(engine::Renderer().material(), nullptr);
}

TEST(StandIns, AMaterialPropertyReadsTheSameByNameAndById) {
    const engine::Json written = engine::Json::parse(R"({"floats": {"_Blend": 0.5}, "colors": {"_Tint": [1, 0, 0, 1]},
        "vectors": {"_StartUV": [0.25, 0.5, 0, 0]}})");
    engine::MaterialPtr material = engine::Material::FromJson(written, "Ids");
    ASSERT_TRUE(material);
    using engine::Material;
    // Lets one loop check three kinds of property, each reduced to a single float. The accessors
    // are plain function pointers, so the lambdas filling them may capture nothing.
    struct Case {
        const char* property;
        float value;  // the float read, the colour's red or the vector's x
        float (*read)(const Material&, Material::Property);
        float (*readByName)(const Material&, std::string_view);
        void (*write)(Material&, Material::Property, float);
    };
    const Case cases[] = {
        {"_Blend", 0.5f, [](const Material& m, Material::Property p) { return m.GetFloat(p); },
         [](const Material& m, std::string_view n) { return m.GetFloat(n); },
         [](Material& m, Material::Property p, float v) { m.SetFloat(p, v); }},
        {"_Tint", 1.0f, [](const Material& m, Material::Property p) { return m.GetColor(p).r; },
         [](const Material& m, std::string_view n) { return m.GetColor(n).r; },
         [](Material& m, Material::Property p, float v) { m.SetColor(p, engine::Color(v, 0, 0, 1)); }},
        {"_StartUV", 0.25f, [](const Material& m, Material::Property p) { return m.GetVector(p).x; },
         [](const Material& m, std::string_view n) { return m.GetVector(n).x; },
         [](Material& m, Material::Property p, float v) { m.SetVector(p, engine::Vector4(v, 0, 0, 0)); }},
    };
    // The values 0.25, 0.5, 0.75 and 1 are exact in a float, so plain equality is enough.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        const Material::Property id = Material::PropertyId(c.property);
        EXPECT_EQ(Material::FindPropertyId(c.property), id);
        // The string is a copy at another address, so the id has to depend on the text and not on
        // the pointer.
        EXPECT_EQ(Material::PropertyId(std::string(c.property)), id) << "one id per name";
        EXPECT_EQ(c.read(*material, id), c.value);
        EXPECT_EQ(c.readByName(*material, c.property), c.value);
        c.write(*material, id, 0.75f);
        EXPECT_EQ(c.readByName(*material, c.property), 0.75f) << "set by id, read by name";
        EXPECT_EQ(c.read(Material(), id), 0.0f) << "a material without it answers zero";
    }
    EXPECT_NE(Material::PropertyId("_Blend"), Material::PropertyId("_Tint"));

    // The reads come before the id lookup on purpose: had one of them registered the name, the
    // lookup would find it.
    const char* unknown = "_NeverSetAnywhere";
    EXPECT_FALSE(material->HasProperty(unknown));
    EXPECT_EQ(material->GetFloat(unknown), 0.0f);
    EXPECT_EQ(material->GetColor(unknown), engine::Color::black());
    EXPECT_EQ(material->GetVector(unknown), engine::Vector4());
    EXPECT_FALSE(Material::FindPropertyId(unknown)) << "a read makes no id";
}

TEST(StandIns, AMaterialWrittenInPlaceIsItsOwnAndRebindsOnlyWithAShader) {
    engine::World world;
    const engine::Json written = engine::Json::parse(R"([{"name": "Fx", "shader": "Particles/Additive",
        "renderQueue": 3100, "textures": {"_Alpha": ""}}, {"name": "Bare"}, {"renderQueue": "high"}])");
    engine::LoadContext ctx("test");
    engine::MaterialPtr fx, bare, bad;
    engine::JsonCodec<engine::MaterialPtr>::Read(written[0], fx, ctx);
    engine::JsonCodec<engine::MaterialPtr>::Read(written[1], bare, ctx);
    // Checked before the malformed entry is read, so the single error counted later can come only
    // from that entry.
    EXPECT_EQ(ctx.errorCount(), 0);
    ASSERT_TRUE(fx && bare);
    EXPECT_EQ(fx->name, "Fx");
    EXPECT_EQ(fx->renderQueue, 3100);
    // Without a renderQueue in the data, the material has -1.
    EXPECT_EQ(bare->renderQueue, -1);
    EXPECT_TRUE(fx->HasProperty("_Alpha"));
    // Only the material with a shader rebinds; the refused call must not raise the count of the
    // other.
    EXPECT_TRUE(fx->RebindShader());
    EXPECT_FALSE(bare->RebindShader());
    EXPECT_EQ(fx->shaderBinds(), 1);
    EXPECT_EQ(bare->shaderBinds(), 0);
    // A renderQueue given as text fails the read: the pointer stays empty and the context counts
    // an error.
    engine::JsonCodec<engine::MaterialPtr>::Read(written[2], bad, ctx);
    EXPECT_FALSE(bad);
    EXPECT_EQ(ctx.errorCount(), 1) << "a malformed material is reported";

    auto* r = engine::GameObject::Create("R")->AddComponent<engine::Renderer>();
    r->sharedMaterial = fx;
    EXPECT_EQ(r->materialVersion(), 0);
    // The first call makes the renderer's own copy and raises the version from 0 to 1; the second
    // returns the same copy. The 3200 is written to that copy, so fx keeps 3100.
    r->material()->renderQueue = 3200;
    r->material();
    EXPECT_EQ(r->materialVersion(), 1) << "the own copy is made once";
    EXPECT_EQ(fx->renderQueue, 3100);
}

TEST(StandIns, AMissingMaterialIsReported) {
    engine::World world;
    // The capture must exist before the load, since it is the load that logs the error.
    engine::LogCapture log;
    EXPECT_FALSE(engine::Material::Load("NoSuchMaterial"));
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "material not found: Materials/NoSuchMaterial"));
}

TEST(StandIns, ASingleSceneLoadAppliesItsRenderSettings) {
    engine::World world;
    world.LoadSceneFromJson("Lit", engine::Json::parse(R"({"renderSettings": {"skybox": "Skybox",
        "ambientSkyColor": [0.5, 0.5, 0.5, 1], "fog": true}, "objects": []})"), engine::LoadSceneMode::Single);
    ASSERT_TRUE(engine::RenderSettings::skybox);
    EXPECT_TRUE(engine::RenderSettings::skybox->HasProperty("_Blend"));
    EXPECT_EQ(engine::RenderSettings::ambientSkyColor, engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_TRUE(engine::RenderSettings::fog);
    // A scene that brings no render settings clears the skybox and does not inherit the one before
    // it.
    world.LoadSceneFromJson("Plain", engine::Json::parse(R"({"objects": []})"), engine::LoadSceneMode::Single);
    EXPECT_FALSE(engine::RenderSettings::skybox);
}

TEST(StandIns, ANonLoopingEffectStopsAfterItsDurationAndWhenHidden) {
    engine::World world;
    engine::GameObject* go = engine::GameObject::Create("FX");
    auto* fx = go->AddComponent<engine::ParticleSystem>();
    fx->loop = false;
    fx->duration = 0.5f;
    // The effect may have started by itself when it was attached, so the count is compared with
    // this reading and not with a fixed number.
    const int started = fx->playCount();  // plays on awake as well
    fx->Play();
    EXPECT_EQ(fx->playCount(), started + 1);
    // At 1/60 s a frame, 0.5 s is thirty frames: still playing after 29 and stopped after 31. The
    // exact frame between is left open.
    world.RunFrames(29);
    EXPECT_TRUE(fx->isPlaying());
    world.RunFrames(2);
    EXPECT_FALSE(fx->isPlaying());
    fx->loop = true;
    fx->Play();
    // 120 frames are two seconds, four times the duration, so an effect that ignored loop would
    // have stopped.
    world.RunFrames(120);
    EXPECT_TRUE(fx->isPlaying()) << "a looping one plays on";
    go->SetActive(false);
    EXPECT_FALSE(fx->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(fx->isPlaying()) << "play on activation";
}

TEST(StandIns, QuaternionLerpIsNormalisedAndTakesTheShorterArc) {
    const engine::Quaternion a = engine::Quaternion::Euler(0, 0, 0);
    const engine::Quaternion b = engine::Quaternion::Euler(0, 90, 0);
    const engine::Quaternion half = engine::Quaternion::Lerp(a, b, 0.5f);
    // A plain average of these two has length of about 0.924, so a result of length 1 shows that
    // the blend is normalised.
    EXPECT_NEAR(std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z + half.w * half.w), 1.0f, 1e-6);
    EXPECT_NEAR(half.eulerAngles().y, 45.0f, 1e-3);
    // Negating all four parts gives the same rotation. The blend has to notice the opposite sign
    // and flip it; otherwise it would go the long way round and end at -135 degrees instead of 45.
    const engine::Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_EQ(engine::Quaternion::Lerp(a, negated, 0.5f), half);
    // A t of 7 counts as 1, so the result is the end rotation and nothing beyond it.
    EXPECT_EQ(engine::Quaternion::Lerp(a, b, 7), b) << "t is clamped";
}

// A request is never done in the frame that made it, even for a template that exists. Failure also
// ends in done, but without an asset, so a caller has to check both.
TEST(StandIns, ATemplateRequestIsDoneAtALaterFrame) {
    engine::World world;
    auto found = engine::TemplateRequest::LoadAsync("Stage/Background_1001");
    auto missing = engine::TemplateRequest::LoadAsync("Stage/NoSuchLayout");
    // This path names a material and not a template tree, so the request must finish empty-handed
    // like the missing one.
    auto notATree = engine::TemplateRequest::LoadAsync("Materials/Skybox");
    EXPECT_FALSE(found->isDone());
    world.Step();
    ASSERT_TRUE(found->isDone() && missing->isDone() && notATree->isDone());
    ASSERT_TRUE(found->asset());
    EXPECT_EQ(found->asset()->path(), "Stage/Background_1001");
    EXPECT_EQ(found->asset(), engine::Template::Load("Stage/Background_1001")) << "the request keeps the one template";
    EXPECT_FALSE(missing->asset());
    EXPECT_FALSE(notATree->asset());
}

}  // namespace
