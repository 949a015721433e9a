/*
 * Checks answers the engine could keep between changes (world positions and versions, finds by
 * name, per-type lists, the main camera) against what must hold after each kind of change. The
 * tests on objects declare a World before anything else, since GameObject::Create and the static
 * finds are not handed one. They then alter the tree and read it back through public calls, often
 * with a read just before the change so that a stale answer would show. Frames pass only when a
 * test calls Step, RunFrames or RunSeconds. The later tests turn to clip events, delayed calls far
 * into game time and seeded random streams, the last needing no World.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EngineTestSupport.h"
#include "platform/engine/Animation.h"
#include "platform/engine/ComponentIndex.h"
#include "platform/engine/Json.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Camera.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// Methods() lists Tick by its text name, which is what lets a clip event, Invoke and SendMessage
// reach it from a string. The count then tells how often such a call arrived.
struct Counted : engine::Behaviour {
    int ticks = 0;
    void Tick() { ++ticks; }
    static constexpr auto Methods() { return engine::MethodList(engine::M("Tick", &Counted::Tick)); }
};
WHISK_TEST_COMPONENT(Counted, engine::Behaviour);
// Adds nothing of its own: it exists so that a search for Counted has a registered subclass to
// match.
struct CountedMore : Counted {};
WHISK_TEST_COMPONENT(CountedMore, Counted);
// Registered but never attached to an object, so the index has a known type with no live component
// to answer for.
struct NeverMade : engine::Behaviour {};
WHISK_TEST_COMPONENT(NeverMade, engine::Behaviour);
}  // namespace

// Reads the leaf after each change above it. Locals (1, 0) and (0, 1) add up to (1, 1); root's
// scale doubles that to (2, 2); a quarter turn about z sends (x, y) to (-y, x), giving (-2, 2).
TEST(PerformanceModel, WorldPositionsFollowEveryChangeAboveThem) {
    engine::World world(TestWorldOptions());
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    mid->transform().SetLocalPosition({1, 0, 0});
    leaf->transform().SetLocalPosition({0, 1, 0});
    EXPECT_EQ(leaf->transform().position(), Vector3(1, 1, 0));
    root->transform().SetLocalScale({2, 2, 2});
    EXPECT_EQ(leaf->transform().position(), Vector3(2, 2, 0));
    root->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_NEAR(leaf->transform().position().x, -2.0f, 1e-5f);
    EXPECT_NEAR(leaf->transform().position().y, 2.0f, 1e-5f);
    // With no parent left, the local position has to become (-2, 2, 0) for the world position to
    // hold. The reattachment below starts from these numbers.
    leaf->transform().SetParent(nullptr);  // keeps its world position
    EXPECT_NEAR(leaf->transform().position().x, -2.0f, 1e-5f);
    root->transform().SetLocalPosition({10, 0, 0});
    EXPECT_NEAR(leaf->transform().position().x, -2.0f, 1e-5f) << "no longer under root";
    // Doubled, (-2, 2) is (-4, 4); the quarter turn makes it (-4, -4); root's own position then
    // adds 10 to x, so the leaf lands at (6, -4).
    leaf->transform().SetParent(&root->transform(), false);  // keeps its local values: (-2, 2) x2, turned
    EXPECT_NEAR(leaf->transform().position().x, 10.0f - 4.0f, 1e-4f);
    EXPECT_NEAR(leaf->transform().position().y, -4.0f, 1e-4f);
}

// A move marks only positions out of date: a turn or scale made after it, before any read,
// still reaches every descendant, and a move after a read leaves the rotation as it was.
TEST(PerformanceModel, ATurnAfterAMoveReachesEveryDescendant) {
    engine::World world(TestWorldOptions());
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    leaf->transform().SetLocalPosition({1, 0, 0});
    // This read brings the leaf up to date, so the three changes that follow must mark it stale
    // again.
    EXPECT_EQ(leaf->transform().position(), Vector3(1, 0, 0));
    root->transform().SetLocalPosition({0, 5, 0});
    root->transform().SetLocalEulerAngles({0, 0, 90});
    root->transform().SetLocalScale({2, 2, 2});
    // The local (1, 0) is doubled to (2, 0), turned to (0, 2) and carried up by root's 5, giving
    // (0, 7).
    EXPECT_NEAR(leaf->transform().position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(leaf->transform().position().y, 7.0f, 1e-5f);
    EXPECT_EQ(leaf->transform().lossyScale(), Vector3(2, 2, 2));
    const engine::Quaternion turned = leaf->transform().rotation();
    // The rotation has just been read and a move must not alter it. The position does change:
    // mid's (0, 1) makes the leaf (1, 1) in root's space, doubled (2, 2), turned (-2, 2), and with
    // root's 5 added (-2, 7).
    mid->transform().SetLocalPosition({0, 1, 0});
    EXPECT_EQ(leaf->transform().rotation(), turned);
    EXPECT_NEAR(leaf->transform().position().x, -2.0f, 1e-5f);
    EXPECT_NEAR(leaf->transform().position().y, 7.0f, 1e-5f);
}

// A parent's move reaches each descendant whether it was read since the last move or not (moves
// with no read between them, a read, then another move).
TEST(PerformanceModel, AParentsMovesReachDescendantsReadOrNot) {
    engine::World world(TestWorldOptions());
    GameObject* parent = GameObject::Create("parent");
    GameObject* read = GameObject::Create("read", &parent->transform());
    GameObject* unread = GameObject::Create("unread", &parent->transform());
    GameObject* grandchild = GameObject::Create("grandchild", &read->transform());
    for (float x : {1.0f, 2.0f, 3.0f}) {
        parent->transform().SetLocalPosition({x, 0, 0});
        // The second move finds the descendants already out of date from the first. It must still
        // count, or y would read 0 instead of 1.
        parent->transform().SetLocalPosition({x, 1, 0});
        EXPECT_EQ(read->transform().position(), Vector3(x, 1, 0));
        EXPECT_EQ(grandchild->transform().position(), Vector3(x, 1, 0));
    }
    // By now one child has not been read since it was made, while the grandchild was read on each
    // pass. One move must reach both.
    parent->transform().SetLocalPosition({7, 0, 0});
    EXPECT_EQ(unread->transform().position(), Vector3(7, 0, 0));
    EXPECT_EQ(grandchild->transform().position(), Vector3(7, 0, 0));
}

// However a child joined its parent (made under it, moved under it, built from a template, a
// copy of an object), its world position follows the parent's moves; a destroyed child is
// no longer reached by them.
TEST(PerformanceModel, EveryWayOfJoiningAParentFollowsItsMoves) {
    engine::World world(TestWorldOptions());
    GameObject* parent = GameObject::Create("parent");
    // Both nodes are offset in y only, so while the parent is unturned the world x of each equals
    // the parent's x, whatever the depth.
    const engine::Json tree = engine::Json::parse(
        R"({"name": "Built", "transform": {"position": [0, 1, 0]},
            "children": [{"name": "Inner", "transform": {"position": [0, 1, 0]}}]})");
    GameObject* made = GameObject::Create("made", &parent->transform());
    GameObject* moved = GameObject::Create("moved");
    moved->transform().SetParent(&parent->transform(), false);
    GameObject* built = world.Instantiate(tree, "test tree", &parent->transform());
    ASSERT_NE(built, nullptr);
    GameObject* copied = engine::Instantiate(built, &parent->transform());
    ASSERT_NE(copied, nullptr);
    const std::vector<engine::Transform*> children = {&made->transform(), &moved->transform(), &built->transform(),
                                                      built->transform().Find("Inner"),
                                                      copied->transform().Find("Inner")};
    for (float x : {3.0f, -4.0f}) {
        for (engine::Transform* t : children) (void)t->position();  // cached
        parent->transform().SetLocalPosition({x, 0, 0});
        for (engine::Transform* t : children) {
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->position().x, x) << t->name();
        }
    }
    // The three remaining children are the moved, the built and the copied one. With the parent at
    // (1, 0) and turned a quarter, the built child's local (0, 1) becomes (-1, 0), and its world x
    // is 1 - 1 = 0.
    engine::DestroyImmediate(made);
    world.Step();  // frees it
    parent->transform().SetLocalPosition({1, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(parent->transform().childCount(), 3);
    EXPECT_NEAR(built->transform().position().x, 0.0f, 1e-5f);
}

// A transform's world version moves with every change its world values depend on, and only
// then; readings of different transforms never match.
TEST(PerformanceModel, AWorldVersionMovesWithEveryChangeAboveIt) {
    engine::World world(TestWorldOptions());
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", &root->transform());
    GameObject* leaf = GameObject::Create("leaf", &mid->transform());
    GameObject* sibling = GameObject::Create("sibling", &mid->transform());
    GameObject* other = GameObject::Create("other");
    engine::Transform& t = leaf->transform();
    // One change to the tree, and whether it must give the leaf a new world version.
    struct Case {
        const char* change;
        bool moves;
        std::function<void()> apply;
    };
    // The cases run in order on one tree and build on each other. The leaf joins the other object
    // and then goes back under mid, so a later move of that object is unrelated to it; run between
    // the two, it would be a parent's move. Going back counts as a change although the world
    // position is kept, because the parent is a new one.
    const Case cases[] = {
        {"its own position", true, [&] { t.SetLocalPosition({1, 0, 0}); }},
        {"its own rotation", true, [&] { t.SetLocalEulerAngles({0, 0, 30}); }},
        {"its own scale", true, [&] { t.SetLocalScale({2, 2, 2}); }},
        {"its world position", true, [&] { t.SetPosition({5, 5, 5}); }},
        {"the parent moves", true, [&] { mid->transform().SetLocalPosition({0, 3, 0}); }},
        {"the root turns", true, [&] { root->transform().SetLocalEulerAngles({0, 90, 0}); }},
        {"the root scales", true, [&] { root->transform().SetLocalScale({3, 3, 3}); }},
        {"a move and a turn above, unread between", true,
         [&] {
             mid->transform().SetLocalPosition({0, 4, 0});
             root->transform().SetLocalEulerAngles({0, 45, 0});
         }},
        {"it joins another parent", true, [&] { t.SetParent(&other->transform(), false); }},
        {"it goes back, keeping its place", true, [&] { t.SetParent(&mid->transform()); }},
        {"its own position set again as it is", false, [&] { t.SetLocalPosition(t.localPosition()); }},
        {"the parent's rotation set again as it is",
         false, [&] { mid->transform().SetLocalRotation(mid->transform().localRotation()); }},
        {"a sibling moves", false, [&] { sibling->transform().SetLocalPosition({9, 9, 9}); }},
        {"an unrelated object moves", false, [&] { other->transform().SetLocalPosition({7, 0, 0}); }},
        {"its position is read", false, [&] { (void)t.position(); }},
        {"it changes its place among siblings", false, [&] { t.SetAsFirstSibling(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Taking the version and the position first leaves the leaf up to date, so a difference
        // seen afterwards can come only from the case's own change.
        const uint64_t before = t.worldVersion();
        const Vector3 position = t.position();
        c.apply();
        // Asked before anything brings the transform up to date.
        EXPECT_EQ(!t.HasWorldVersion(before), c.moves);
        EXPECT_EQ(t.worldVersion() != before, c.moves);
        // An unchanged version promises unchanged values, so the position is compared bit for bit
        // and not within a tolerance.
        if (!c.moves) {
            EXPECT_TRUE(engine::SameBits(t.position(), position));
        }
        // If two transforms could share a number, a reading taken from one might pass for a
        // reading of the other after a switch between them.
        EXPECT_NE(t.worldVersion(), sibling->transform().worldVersion());
        EXPECT_NE(t.worldVersion(), mid->transform().worldVersion());
    }
}

// A find by name (or by a test of the name) through the index answers what a walk over every
// object would, in the walk's order, however the objects of that name were made, moved,
// renamed, hidden or destroyed.
TEST(PerformanceModel, AFindByNameAnswersAsAWalkWould) {
    engine::World world(TestWorldOptions());
    world.LoadSceneFromJson("first", engine::Json::parse(R"({"objects": [
        {"name": "A", "children": [{"name": "X"}, {"name": "B", "children": [{"name": "X"}]}]},
        {"name": "X", "children": [{"name": "X"}]}]})"), engine::LoadSceneMode::Single);
    world.LoadSceneFromJson("second", engine::Json::parse(R"({"objects": [{"name": "X"}, {"name": "C"}]})"),
                            engine::LoadSceneMode::Additive);
    // The reference answer: visits the objects one by one and keeps those whose name passes, in
    // the order of the visit.
    auto walked = [&](const std::function<bool(std::string_view)>& test) {
        std::vector<GameObject*> found;
        world.ForEachObject(true, [&](GameObject& go) {
            if (test(go.name())) found.push_back(&go);
        });
        return found;
    };
    const auto inXY = [](std::string_view name) { return name == "X" || name == "Y"; };
    GameObject* a = GameObject::Find("A");
    GameObject* c = GameObject::Find("C");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(c, nullptr);
    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    // Each step works on the tree the earlier ones left. The step that destroys c must come after
    // the last one that uses it, and a is marked to survive loads before the single load clears
    // the scenes.
    const Step steps[] = {
        {"as loaded", [] {}},
        {"a new root", [] { GameObject::Create("X"); }},
        {"a child made under an object", [&] { GameObject::Create("X", &c->transform()); }},
        {"a sibling moved first", [&] { a->transform().GetChild(1)->SetAsFirstSibling(); }},
        {"a subtree moved under another scene's object", [&] { a->transform().Find("B")->SetParent(&c->transform()); }},
        {"an object renamed to the name", [&] { c->SetName("X"); }},
        {"an object renamed away from it", [&] { a->transform().GetChild(0)->gameObject().SetName("Y"); }},
        {"an object hidden", [&] { c->SetActive(false); }},
        {"an object kept across loads", [&] { engine::DontDestroyOnLoad(a); }},
        {"a copy made", [&] { engine::Instantiate(c, &a->transform())->SetName("X"); }},
        {"an object destroyed with its children", [&] { engine::DestroyImmediate(c); }},
        {"the first scene unloaded", [&] {
             world.LoadSceneFromJson("third", engine::Json::parse(R"({"objects": [{"name": "X"}]})"),
                                     engine::LoadSceneMode::Single);
         }},
    };
    // One vector serves every find, so the comparisons hold only if a find replaces what the last
    // one left there.
    std::vector<GameObject*> found;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // "Missing" belongs to no object, so its find has to come back empty and not with the
        // previous name's results.
        for (std::string_view name : {"X", "Y", "B", "Missing"}) {
            SCOPED_TRACE(name);
            world.FindObjectsNamed(name, found);
            EXPECT_EQ(found, walked([&](std::string_view n) { return n == name; }));
        }
        // Objects named X and Y must come out interleaved in the walk's order, not grouped by
        // name.
        world.FindObjectsNamedLike(inXY, found);
        EXPECT_EQ(found, walked(inXY)) << "named X or Y";
    }
    // Guards against two empty lists agreeing. The kept A still holds the copy, itself named X,
    // with an X as its child and another under B; the third scene adds one more, four in all.
    world.FindObjectsNamed("X", found);
    EXPECT_GE(found.size(), 3u);
}

// The answer must follow each thing it depends on: the tag, the component's enabled flag, the
// object's active flag and the camera's life. The first camera is tagged after it was attached,
// the second before, so both orders are covered.
TEST(PerformanceModel, MainCameraIsTheFirstEnabledTaggedOne) {
    engine::World world(TestWorldOptions());
    EXPECT_EQ(widgets::Camera::main(), nullptr);
    GameObject* a = GameObject::Create("a");
    auto* first = a->AddComponent<widgets::Camera>();
    EXPECT_EQ(widgets::Camera::main(), nullptr) << "not tagged";
    a->SetTag("MainCamera");
    EXPECT_EQ(widgets::Camera::main(), first);
    GameObject* b = GameObject::Create("b");
    b->SetTag("MainCamera");
    auto* second = b->AddComponent<widgets::Camera>();
    first->SetEnabled(false);
    EXPECT_EQ(widgets::Camera::main(), second);
    b->SetActive(false);
    EXPECT_EQ(widgets::Camera::main(), nullptr);
    first->SetEnabled(true);
    EXPECT_EQ(widgets::Camera::main(), first);
    // The second camera is still enabled but its object is inactive, so once the first is gone
    // none qualifies. No frame is run between the destruction and the check.
    engine::DestroyImmediate(a);
    EXPECT_EQ(widgets::Camera::main(), nullptr);
}

// A list asked for by base type must include subclasses, and an immediate destruction must leave
// it without waiting for a frame.
TEST(PerformanceModel, PerTypeListsHoldSubclassesInAttachOrder) {
    engine::World world(TestWorldOptions());
    auto* one = GameObject::Create("1")->AddComponent<Counted>();
    auto* two = GameObject::Create("2")->AddComponent<CountedMore>();
    std::vector<Counted*> seen;
    engine::ForEachComponentOfType<Counted>([&](Counted& c) { seen.push_back(&c); });
    EXPECT_EQ(seen, (std::vector<Counted*>{one, two}));
    EXPECT_EQ(one->gameObject().GetComponent<CountedMore>(), nullptr);
    EXPECT_EQ(two->gameObject().GetComponent<Counted>(), two) << "a subclass matches";
    EXPECT_EQ(engine::FindObjectOfType<Counted>(), one);
    engine::DestroyImmediate(&one->gameObject());
    seen.clear();
    engine::ForEachComponentOfType<Counted>([&](Counted& c) { seen.push_back(&c); });
    EXPECT_EQ(seen, (std::vector<Counted*>{two}));
    // Through frames that destroy some and make more, it still gives the live ones in attach order.
    std::vector<Counted*> live{two};
    // New components join at the end while others vanish from the middle, so the order must
    // survive the gaps. On pass 0 the new object dies at once and the only live entry, two, is
    // destroyed as well, leaving the list empty. Over 30 passes 20 components join and 8 are
    // removed, so 13 remain.
    for (int i = 0; i < 30; ++i) {
        auto* made = GameObject::Create("n")->AddComponent<Counted>();
        if (i % 3 == 0) engine::DestroyImmediate(&made->gameObject());
        else live.push_back(made);
        if (i % 4 == 0) {  // a component alone
            engine::DestroyImmediate(live[live.size() / 2]);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(live.size() / 2));
        }
        world.Step();
    }
    seen.clear();
    engine::ForEachComponentOfType<Counted>([&](Counted& c) { seen.push_back(&c); });
    EXPECT_EQ(seen, live);
    // False means that no component of the type is live; true means only that a walk is needed to
    // find out.
    EXPECT_FALSE(engine::ComponentIndex::MayExist(engine::TypeOf<NeverMade>()))
        << "a find of a type with no live component returns without a walk";
    EXPECT_TRUE(engine::ComponentIndex::MayExist(engine::TypeOf<Counted>()));
    // One live component of an unregistered type turns the answer for NeverMade to true, although
    // none was ever made.
    GameObject::Create("3")->AddComponent<Recorder>();
    EXPECT_TRUE(engine::ComponentIndex::MayExist(engine::TypeOf<NeverMade>()))
        << "an unregistered type might be anything";
}

TEST(PerformanceModel, LoopingClipEventsFireOnEveryPass) {
    engine::World world(TestWorldOptions());
    GameObject* go = GameObject::Create("walker");
    auto* counted = go->AddComponent<Counted>();
    auto* anim = go->AddComponent<engine::Animation>();
    // The clip lasts 0.5 s with its event at 0.25 s, so two seconds hold four passes, with ticks
    // due at 0.25, 0.75, 1.25 and 1.75. The SendMessage below makes the fifth.
    anim->AddClip({"walk", 0.5f, true, {{0.25f, "Tick"}}});
    anim->Play("walk");
    world.RunSeconds(2.0f);
    EXPECT_EQ(counted->ticks, 4);
    EXPECT_TRUE(go->SendMessage("Tick"));
    EXPECT_FALSE(go->SendMessage("NoSuchOperation"));
    EXPECT_EQ(counted->ticks, 5);
}

TEST(PerformanceModel, SchedulingKeepsItsPrecisionAfterADayOfGameTime) {
    engine::World world(TestWorldOptions());
    engine::Time::SetTimeScale(3600.0f);  // a minute of game time per frame
    // 3600 / 60 is 60 s of game time a frame, and 1440 frames make 86400 s, one day.
    world.RunFrames(24 * 60);
    engine::Time::SetTimeScale(1.0f);
    ASSERT_GE(engine::Time::timeAsDouble(), 86400.0);
    const double before = engine::Time::timeAsDouble();
    world.Step();
    // At this size neighbouring floats lie 1/128 s apart, about half a frame, so a clock kept in
    // float would miss this tolerance widely. Neighbouring doubles are about 1.5e-11 apart.
    EXPECT_NEAR(engine::Time::timeAsDouble() - before, 1.0 / 60.0, 1e-9);

    auto* counted = GameObject::Create("c")->AddComponent<Counted>();
    // The Ref tests false once its object is destroyed, so the loop can ask about the object
    // without touching freed memory.
    engine::Ref<GameObject> doomed = GameObject::Create("doomed");
    counted->Invoke("Tick", 0.05f);        // three frames
    engine::Destroy(doomed.get(), 0.1f);  // six frames
    // Checking every frame catches a call that comes early as well as one that comes late. The
    // tick must arrive on frame 3 and stay single, and the object must last through frame 5.
    for (int frame = 1; frame <= 6; ++frame) {
        world.Step();
        EXPECT_EQ(counted->ticks, frame >= 3 ? 1 : 0) << "frame " << frame;
        EXPECT_EQ(static_cast<bool>(doomed), frame < 6) << "frame " << frame;
    }
}

TEST(Random, StreamsAreIndependentAndTheFirstValuesArePinned) {
    engine::Random::SeedStreams(1);
    std::vector<int32_t> simulation;
    for (int i = 0; i < 4; ++i) simulation.push_back(engine::Random::Range(0, 1000));
    engine::Random::SeedStreams(1);
    // Draws from the other two streams, placed between the reseeding and the repeat. If the
    // streams shared state, the four values below would differ from the first run.
    for (int i = 0; i < 100; ++i) engine::Random::Screens().Value();
    engine::Random::Platform().Range(0, 10);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(engine::Random::Range(0, 1000), simulation[i]) << "other streams shift nothing";

    // A changed generator changes every seeded run: these are its first values for seed 1.
    engine::Random::SeedStreams(1);
    // Three draws from Simulation, then two each from Screens and Platform. The place of a
    // mismatch in the list therefore tells which stream changed.
    std::vector<uint32_t> first;
    for (int i = 0; i < 3; ++i) first.push_back(engine::Random::Simulation().NextU32());
    for (int i = 0; i < 2; ++i) first.push_back(engine::Random::Screens().NextU32());
    for (int i = 0; i < 2; ++i) first.push_back(engine::Random::Platform().NextU32());
    EXPECT_EQ(first, (std::vector<uint32_t>{152588042u, 1184943609u, 2905956141u, 2689895162u, 2977202481u, 3459330405u, 2526894012u}));
}
