/*
 * Checks what stays of an object's identity once it is destroyed, and how long things live.
 * Handles keep their hash and stay distinct while reading as missing, instance ids do not come
 * back with a reused slot, listeners go with their owner, and an unloaded scene lasts to the end
 * of the frame. The tests rely on two stages: DestroyImmediate makes an object dead at once, while
 * its memory is freed by the World's next Step.
 */
#include <gtest/gtest.h>

#include <unordered_map>
#include <unordered_set>

#include "EngineTestSupport.h"

using engine::GameObject;
using engine::Ref;

TEST(Identity, DeadHandlesKeepTheirKeyAndStillReadMissing) {
    engine::World world(TestWorldOptions());
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    std::unordered_map<Ref<GameObject>, int> values{{a, 1}, {b, 2}};
    // Taken while the object lives, to compare with the hash of the same handle after its death.
    const std::size_t hashBefore = std::hash<Ref<GameObject>>{}(a);
    engine::DestroyImmediate(a.get());
    engine::DestroyImmediate(b.get());

    // Comparing with null asks whether the object is alive; comparing two handles asks whether
    // they mean the same object. So both can equal null and still differ from each other.
    EXPECT_TRUE(a == nullptr);
    EXPECT_FALSE(a);
    EXPECT_NE(a, b) << "two dead handles of different objects stay different";
    EXPECT_EQ(std::hash<Ref<GameObject>>{}(a), hashBefore);
    // The lookup works only because neither hash nor equality changed at death; otherwise the
    // entry could no longer be found or erased.
    ASSERT_EQ(values.count(a), 1u);
    EXPECT_EQ(values[a], 1);
    values.erase(b);
    EXPECT_EQ(values.size(), 1u);
    Ref<engine::Object> asObject = a;
    EXPECT_FALSE(asObject) << "a handle made from a dead one reads missing";
}

TEST(Identity, AHandleRefersToAnObjectExactlyWhenItReadsAsThatObject) {
    engine::World world(TestWorldOptions());
    GameObject* kept = GameObject::Create("kept");
    GameObject* other = GameObject::Create("other");
    GameObject* doomed = GameObject::Create("doomed");
    GameObject* dying = GameObject::Create("dying");
    // The last name, none, is a default-made handle that refers to nothing.
    const Ref<GameObject> toKept = kept, toDoomed = doomed, toDying = dying, none;
    engine::Destroy(dying);  // gone at the end of the frame
    engine::DestroyImmediate(doomed);
    // Memory stays to the end of the frame; a new object may take the freed slot.
    GameObject* successor = GameObject::Create("successor");
    struct Case {
        const char* name;
        const Ref<GameObject>& handle;
        const GameObject* object;
    };
    const Case cases[] = {
        {"its live object", toKept, kept},
        {"another live object", toKept, other},
        {"its object destroyed", toDoomed, doomed},
        {"the object now in the slot of its destroyed one", toDoomed, successor},
        {"its object to be destroyed at the end of the frame", toDying, dying},
        {"an empty handle", none, kept},
        {"no object", toKept, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Refers must agree with this longer form. The null test comes first because an empty or
        // dead handle compares equal to null, yet refers to no object.
        EXPECT_EQ(c.handle.Refers(c.object), c.object && c.handle == c.object);
    }
    // Fixed expectations beside the table, which alone would also pass if both sides were false in
    // each row. A deferred Destroy leaves the handle valid within the frame.
    EXPECT_TRUE(toKept.Refers(kept));
    EXPECT_TRUE(toDying.Refers(dying));
}

TEST(Identity, InstanceIdsAreNeverReusedWithASlot) {
    engine::World world(TestWorldOptions());
    std::unordered_set<uint64_t> ids;
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("x");
        // insert reports false for an id already seen. Objects and their transforms share one set,
        // so the 50 rounds must yield 100 different ids.
        EXPECT_TRUE(ids.insert(go->instanceId()).second);
        EXPECT_TRUE(ids.insert(go->transform().instanceId()).second);
        engine::DestroyImmediate(go);
        world.Step();  // frees the slots, which the next object reuses
    }
}

TEST(Identity, SceneLoadedListenersAreRemovableAndDieWithTheirOwner) {
    engine::World world(TestWorldOptions());
    std::vector<std::string> calls;
    GameObject* owner = GameObject::Create("owner");
    // Keeps the owner alive through the first Single load, so its listener is silenced by the
    // owner's destruction and not by the scene change.
    engine::DontDestroyOnLoad(owner);
    world.AddSceneLoadedListener([&](engine::Scene&, engine::LoadSceneMode) { calls.push_back("owned"); }, owner);
    auto removed = world.AddSceneLoadedListener([&](engine::Scene&, engine::LoadSceneMode) { calls.push_back("removed"); });
    world.AddSceneLoadedListener([&](engine::Scene&, engine::LoadSceneMode) { calls.push_back("free"); });
    world.RemoveSceneLoadedListener(removed);
    const engine::Json empty = engine::Json::parse(R"({"objects": []})");
    world.LoadSceneFromJson("one", empty, engine::LoadSceneMode::Single);
    engine::DestroyImmediate(owner);
    world.LoadSceneFromJson("two", empty, engine::LoadSceneMode::Single);
    // The first load calls "owned" and "free" in the order they were added; the second, after the
    // owner is gone, only "free". The removed listener is not called.
    EXPECT_EQ(calls, (std::vector<std::string>{"owned", "free", "free"}));
}

TEST(Identity, UnloadedScenesLiveUntilTheEndOfTheFrame) {
    engine::World world(TestWorldOptions());
    world.LoadSceneFromJson("first", engine::Json::parse(R"({"objects": [{"name": "r"}]})"),
                            engine::LoadSceneMode::Single);
    GameObject* dead = GameObject::Find("r");
    // A Single load unloads "first" and destroys its object, to which the test still holds a plain
    // pointer.
    world.LoadSceneFromJson("second", engine::Json::parse(R"({"objects": []})"), engine::LoadSceneMode::Single);
    // The destroyed object's memory stays until the end of the frame, and so does its scene.
    ASSERT_TRUE(dead->destroyed());
    ASSERT_NE(dead->scene(), nullptr);
    EXPECT_EQ(dead->scene()->name(), "first");
    // Ends the frame and with it the time in which dead may be read.
    world.Step();
}
