/*
 * Loads single objects from inline scene JSON and checks how their sound components answer
 * animation events, activation and collisions. Load adds each object to the fixture's world, next
 * to the scene that holds the sound manager. The tests then advance time with Seconds, or send
 * collisions directly, and look either at the AudioSource on the object itself (positional sounds)
 * or at the manager's shared effect sources (animation and collision clips).
 */
#include <gtest/gtest.h>

#include "SoundFixture.h"
#include "core/sound/AnimationEventAudio.h"
#include "core/sound/AudioObject3D.h"
#include "core/sound/CollisionAudio.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Collision.h"
#include "platform/engine/GameObject.h"

using engine::AudioSource;
using engine::GameObject;
using engine::Json;

namespace {

// The scene is added to the ones already loaded, so the manager from the fixture's first scene
// stays available. The object is found again by its JSON name, which therefore must not match
// another loaded object.
GameObject* Load(engine::World& world, const char* objectJson) {
    const Json node = Json::parse(objectJson);
    world.LoadSceneFromJson("Props", Json{{"objects", Json::array({node})}}, engine::LoadSceneMode::Additive);
    return GameObject::Find(node["name"].get<std::string>());
}

}  // namespace

TEST_F(SoundTest, AnAnimationEventPlaysTheClipOnTheEffectChannel) {
    GameObject* cat = Load(world, R"({"name": "Cat", "components": [
        {"type": "AnimationEventAudio", "eventAudioClip": "Eat_01"},
        {"type": "Animation", "clip": "Eat", "clips": [
            {"name": "Eat", "length": 1.0, "events": [{"time": 0.25, "function": "PlayAudio"}]}]}]})");
    ASSERT_TRUE(cat);
    // The event sits at 0.25 s. Twelve frames reach 0.2 s, before it; six more reach 0.3 s, past
    // it.
    Seconds(0.2f);
    EXPECT_FALSE(manager->IsPlaying(Clip("Eat_01"), AudioType::Effect));
    Seconds(0.1f);
    EXPECT_TRUE(manager->IsPlaying(Clip("Eat_01"), AudioType::Effect));
    EXPECT_EQ(PlayingCount(manager->effectSources()), 1);
}

TEST_F(SoundTest, APositionalSoundPlaysFromEachActivationOfItsObject) {
    GameObject* torch = Load(world, R"({"name": "Torch", "components": [
        {"type": "AudioSource", "clip": "Campfire", "spatialBlend": 1},
        {"type": "AudioObject3D", "m_3DAudioSource": "Torch"}]})");
    auto* src = torch->GetComponent<AudioSource>();
    EXPECT_TRUE(src->isPlaying());
    Seconds(5);
    EXPECT_NEAR(src->time(), 5.0f, 0.01f);

    torch->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    torch->SetActive(true);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->time(), 0);  // from the beginning

    // The channel is switched off while the torch already plays; the new volume is checked after
    // the next activation.
    manager->EffectOnOff(false);  // played at the effect channel volume
    torch->SetActive(false);
    torch->SetActive(true);
    EXPECT_EQ(src->volume(), 0);
}

TEST_F(SoundTest, APositionalSoundEndsWithItsClip) {
    GameObject* box = Load(world, R"({"name": "Box", "components": [
        {"type": "AudioSource", "clip": "BoxOpen"},
        {"type": "AudioObject3D", "m_3DAudioSource": "Box"}]})");
    auto* src = box->GetComponent<AudioSource>();
    Seconds(1.1f);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(SoundTest, OnlyCollisionsWithTheCheckedTagPlayTheClip) {
    GameObject* table = Load(world, R"({"name": "Table", "components": [
        {"type": "CollisionAudio", "audioClip": "Cook_Finish"}]})");
    // Names the object after its tag and hands back a collision that refers to its collider, as
    // the table would receive it.
    auto ball = [&](const char* tag) {
        GameObject* go = GameObject::Create(tag);
        go->SetTag(tag);
        return engine::Collision{go->AddComponent<engine::Collider>()};
    };
    engine::SendCollisionEnter(*table, ball("plate"));
    // An empty collision has no collider and so no tag to compare; it must play nothing.
    engine::SendCollisionEnter(*table, engine::Collision{});
    EXPECT_EQ(PlayingCount(manager->effectSources()), 0);

    engine::SendCollisionEnter(*table, ball("ball"));
    // The second hit takes a source of its own instead of restarting the first, which is why two
    // are playing and index 1 holds the clip.
    engine::SendCollisionEnter(*table, ball("ball"));
    EXPECT_EQ(PlayingCount(manager->effectSources()), 2);
    EXPECT_EQ(manager->effectSources()[1].clip, Clip("Cook_Finish"));
}
