/*
 * Exercises the singleton bases through small local types, checking when an instance is created,
 * which duplicate survives and what a scene load destroys. The scene-based tests each build their
 * own engine::World, so objects do not carry over between them, while static members do. Tests
 * that count awakenings therefore reset the counter first, and the plain singleton is released
 * before it is examined.
 */
#include <gtest/gtest.h>

#include "core/singletons/MonoBehaviourObject.h"
#include "core/singletons/MonoObjectSingleton.h"
#include "core/singletons/MonoSingleton.h"
#include "core/singletons/MonoSingletonInScene.h"
#include "core/singletons/Singleton.h"
#include "platform/engine/Json.h"
#include "support/TestComponent.h"
#include "platform/engine/World.h"

using engine::GameObject;

namespace {

struct Manager : MonoSingleton<Manager> {
    // Static, so it outlives each World and keeps its count from test to test; a test has to set
    // it to 0 before relying on it.
    static inline int awakes = 0;
    void OnAwake() override { ++awakes; }
};
WHISK_TEST_COMPONENT(Manager, MonoSingleton<Manager>);

// Declares its own creation step, which replaces the registration.
struct OwnStep : MonoObjectSingleton<OwnStep> {
    void Awake() override {}
};

struct SceneOnly : MonoSingletonInScene<SceneOnly> {};

struct Plain : Singleton<Plain> {};

}  // namespace

// The loser goes with its whole GameObject, children included, and its OnAwake does not run, which
// is why the count stays at 1 with two managers in the scene data.
TEST(SceneSingletons, DuplicateLosesItsWholeObjectAtCreation) {
    engine::World world;
    Manager::awakes = 0;
    world.LoadSceneFromJson("s", engine::Json::parse(R"({"objects": [
        {"name": "first", "components": [{"type": "Manager"}]},
        {"name": "second", "children": [{"name": "inner"}], "components": [{"type": "Manager"}]}]})"),
                            engine::LoadSceneMode::Single);
    EXPECT_EQ(Manager::awakes, 1);
    EXPECT_EQ(GameObject::Find("second"), nullptr);
    EXPECT_EQ(GameObject::Find("inner"), nullptr);
    EXPECT_EQ(Manager::Instance().gameObject().name(), "first");
}

TEST(SceneSingletons, InactiveInstanceIsNotFoundAndLaterDestroyedAsDuplicate) {
    engine::World world;
    Manager::awakes = 0;
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Manager>();
    // The Ref turns false once the object is destroyed, whereas the raw pointer would be left
    // dangling and could not be tested.
    engine::Ref<GameObject> hiddenRef = hidden;
    // The lookup passes over the inactive object and creates "_Manager" instead, so two managers
    // exist from here on.
    Manager& m = Manager::Instance();
    EXPECT_EQ(m.gameObject().name(), "_Manager");
    EXPECT_EQ(Manager::awakes, 1);
    // Activation is the moment the hidden manager meets the registered one. It arrived second, so
    // its object is destroyed although it was created first.
    hidden->SetActive(true);
    EXPECT_FALSE(hiddenRef);
    EXPECT_EQ(&Manager::Instance(), &m);
}

TEST(SceneSingletons, CreatedWhenMissingKeptAcrossLoadsAndRecreatedAfterDestroy) {
    engine::World world;
    Manager::awakes = 0;
    // Asks without creating; this has to come before the first Instance() call, which would make
    // the manager.
    EXPECT_EQ(Manager::Instance_noneCreate(), nullptr);
    Manager& m = Manager::Instance();
    EXPECT_EQ(Manager::awakes, 1) << "OnAwake has run by the time Instance returns";
    world.LoadSceneFromJson("next", engine::Json::parse(R"({"objects": []})"), engine::LoadSceneMode::Single);
    EXPECT_EQ(&Manager::Instance(), &m) << "kept across a single scene load";
    // Destroys at once instead of at the end of the frame, so the next lookup already sees no
    // instance.
    engine::DestroyImmediate(&m.gameObject());
    EXPECT_EQ(Manager::Instance_noneCreate(), nullptr);
    Manager::Instance();
    EXPECT_EQ(Manager::awakes, 2);
}

TEST(SceneSingletons, OwnCreationStepKeepsDuplicatesAndDiesWithScene) {
    engine::World world;
    GameObject::Create("a")->AddComponent<OwnStep>();
    GameObject::Create("b")->AddComponent<OwnStep>();
    EXPECT_NE(GameObject::Find("a"), nullptr);
    EXPECT_NE(GameObject::Find("b"), nullptr);
    EXPECT_EQ(OwnStep::Instance().gameObject().name(), "a");

    // Nothing added a SceneOnly, so this call makes one in the current scene. It is watched
    // through a Ref because the load below destroys it.
    SceneOnly& inScene = SceneOnly::Instance();
    engine::Ref<SceneOnly> ref = &inScene;
    world.LoadSceneFromJson("next", engine::Json::parse(R"({"objects": []})"), engine::LoadSceneMode::Single);
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("a"), nullptr) << "no keep-alive without the registration";
}

TEST(PlainSingletons, NoneCreateGivesNothingBeforeFirstInstance) {
    // Plain lives outside any World, so an instance made earlier in the process could still be
    // there.
    Plain::Release();
    EXPECT_EQ(Plain::Instance_noneCreate(), nullptr);
    Plain& p = Plain::Instance();
    EXPECT_EQ(Plain::Instance_noneCreate(), &p);
}

TEST(MonoBehaviourObject, MissingComponentIsLookedUpAgain) {
    engine::World world;
    GameObject* go = GameObject::Create("o");
    auto* obj = go->AddComponent<MonoBehaviourObject>();
    // A null result must not be remembered: the animation added two lines later has to be found by
    // the same getter.
    EXPECT_EQ(obj->_collider(), nullptr);
    EXPECT_EQ(obj->_animation(), nullptr);
    auto* anim = go->AddComponent<engine::Animation>();
    EXPECT_EQ(obj->_animation(), anim);
    EXPECT_EQ(obj->_gameObject(), go);
    obj->SetActive(false);
    EXPECT_FALSE(obj->_activeSelf());
}
