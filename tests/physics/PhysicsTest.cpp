/*
 * Checks ray and box queries against scenes built from JSON: which colliders are found, at what
 * distance and in what order. Each test loads objects into the fixture's world and then asks the
 * static Physics functions, which take no world argument. Results are mostly compared by object
 * name, in order. Later changes, such as switching an object off, renaming or destroying it, are
 * checked by asking again with no step of the world in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/World.h"
#include "platform/physics/Physics.h"
#include "platform/widgets/BoxCollider.h"

using engine::Json;
using engine::LayerMask;
using engine::Vector3;
using physics::Physics;

namespace {

Json Box(const char* name, const char* layer, Vector3 position, Vector3 size, Json transformExtra = Json::object()) {
    Json transform = {{"position", {position.x, position.y, position.z}}};
    // Merges by key: rotation and scale are added beside the position, and a position given here
    // would replace it.
    transform.update(transformExtra);
    return Json{{"name", name},
                {"layer", layer},
                {"transform", transform},
                {"components", Json::array({Json{{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}}})}};
}

struct PhysicsTest : ::testing::Test {
    engine::World world;

    void Build(const Json& objects) {
        world.LoadSceneFromJson("physics", Json{{"objects", objects}}, engine::LoadSceneMode::Single);
    }
    static engine::GameObject& Find(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go;
    }
    static std::vector<std::string> Names(const std::vector<physics::RaycastHit>& hits) {
        std::vector<std::string> names;
        for (const auto& h : hits) names.push_back(h.gameObject()->name());
        return names;
    }
};

}  // namespace

// Three boxes in a row along +z: a cat in front, then an obstacle, then a tip.
TEST_F(PhysicsTest, RaycastTakesTheNearestHitOnTheMaskedLayers) {
    // Built far to near, so creation order cannot pass for distance order.
    Build(Json::array({Box("Tip", "Tip", {0, 0, 12}, {1, 1, 1}), Box("Obstacle", "Obstacle", {0, 0, 8}, {2, 2, 2}),
                       Box("Cat", "Cat", {0, 0, 4}, {1, 1, 1})}));
    struct Case {
        int mask;
        const char* hit;  // nullptr: none
        float distance;
    };
    // Distances run to the near face: 4 - 0.5 = 3.5 for the cat, 8 - 1 = 7 for the obstacle and 12
    // - 0.5 = 11.5 for the tip. Boxes outside the mask do not stop the ray.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, "Cat", 3.5f},
        {LayerMask::GetMask("Obstacle"), "Obstacle", 7.0f},
        {LayerMask::GetMask("Tip", "Obstacle"), "Obstacle", 7.0f},
        {LayerMask::GetMask("Tip"), "Tip", 11.5f},
        {LayerMask::GetMask("UI"), nullptr, 0},
    };
    for (const Case& c : cases) {
        // The direction is 2 long, yet distances are in world units: the cat is at 3.5, not at
        // 1.75.
        const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2}, Physics::Infinity, c.mask);
        ASSERT_EQ(hit.has_value(), c.hit != nullptr) << c.mask;
        // Ends a case without a hit, where c.hit is null and cannot be compared as a string.
        if (!hit) continue;
        EXPECT_EQ(hit->gameObject()->name(), c.hit);
        EXPECT_FLOAT_EQ(hit->distance, c.distance);
        EXPECT_FLOAT_EQ(hit->point.z, c.distance);
    }
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})), (std::vector<std::string>{"Cat", "Obstacle", "Tip"}));
    // The limit is inclusive: the obstacle's face at exactly 7.0 still counts, while with a limit
    // of 6.9 it does not.
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 7.0f)), (std::vector<std::string>{"Cat", "Obstacle"}));
    EXPECT_EQ(Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 6.9f)), (std::vector<std::string>{"Cat"}));
    // Nothing lies behind the origin. A zero or NaN direction and a negative distance are likewise
    // answered with no hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, NAN}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.0f));
}

TEST_F(PhysicsTest, InactiveObjectsAndDisabledCollidersAreNeverHit) {
    Json parent = {{"name", "Parent"}, {"children", Json::array({Box("Child", "Obstacle", {0, 0, 4}, {1, 1, 1})})}};
    Build(Json::array({Box("Far", "Obstacle", {0, 0, 9}, {1, 1, 1}), parent}));
    // Needs a hit to read from; Far stays active and enabled throughout, so there is one.
    const auto nearest = [] { return Physics::Raycast({0, 0, 0}, {0, 0, 1})->gameObject()->name(); };
    EXPECT_EQ(nearest(), "Child");
    engine::GameObject& parentObject = Find("Parent");
    // Only the parent is switched off; the child must go with it although its own state is
    // untouched.
    parentObject.SetActive(false);
    EXPECT_EQ(nearest(), "Far");
    parentObject.SetActive(true);
    engine::GameObject::Find("Child")->GetComponent<widgets::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(nearest(), "Far");
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 1u);
    // The probe spans z = 3 to 5 around the disabled child, and Far begins at 8.5, so nothing is
    // left to find.
    EXPECT_EQ(Physics::OverlapBox({0, 0, 4}, {1, 1, 1}).size(), 0u);
}

TEST_F(PhysicsTest, BoxesFollowTheirObjectsPositionRotationAndScale) {
    // A 1 x 1 x 4 box scaled by 2 and turned 90 degrees about y lies 8 long along x.
    Build(Json::array({Box("Beam", "Default", {0, 0, 10}, {1, 1, 4}, {{"rotation", {0, 90, 0}}, {"scale", {2, 2, 2}}})}));
    struct Case {
        Vector3 origin;
        bool hit;
        float distance;
    };
    // Scale doubles the sizes and the turn swaps x and z, which gives a half length of 4 along x
    // and of 1 along y and z. So x = 4.1 and y = 1.1 just miss.
    const Case cases[] = {
        {{0, 0, 0}, true, 9.0f},    // centre: the near face lies 1 (half of 1, times 2) before z = 10
        {{3.9f, 0, 0}, true, 9.0f},  // still within the 8-long beam
        {{4.1f, 0, 0}, false, 0},
        {{0, 1.1f, 0}, false, 0},
        {{0, 0, 10}, true, 0.0f},  // from inside
    };
    for (const Case& c : cases) {
        const auto hit = Physics::Raycast(c.origin, {0, 0, 1});
        ASSERT_EQ(hit.has_value(), c.hit) << c.origin.x << "," << c.origin.y << "," << c.origin.z;
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        }
    }
}

TEST_F(PhysicsTest, AWidgetSizedColliderIsItsWidgetsRectangle) {
    // A 200 x 100 widget centred on its object at (0, 0, 5), facing the ray; a collider of
    // no size and no widget is nothing.
    Json widget = {{"name", "Button"},
                   {"layer", "UI"},
                   {"transform", {{"position", {0, 0, 5}}}},
                   {"components", Json::array({Json{{"type", "Widget"}, {"width", 200}, {"height", 100}},
                                               Json{{"type", "BoxCollider"}}})}};
    // Stands nearer to the ray's origin than the button and on the same layer, so it would take
    // the hit on the middle ray if it counted.
    Json bare = {{"name", "Bare"},
                 {"layer", "UI"},
                 {"transform", {{"position", {0, 0, 2}}}},
                 {"components", Json::array({Json{{"type", "BoxCollider"}}})}};
    Build(Json::array({widget, bare}));
    const int ui = LayerMask::GetMask("UI");
    struct Case {
        float x, y;
        bool hit;
    };
    // The rectangle reaches 100 to each side and 50 up and down, so the cases off the middle lie 1
    // unit inside or outside its edges.
    const Case cases[] = {{0, 0, true}, {99, 49, true}, {101, 0, false}, {0, 51, false}, {-99, -49, true}};
    for (const Case& c : cases) {
        const auto hit = Physics::Raycast({c.x, c.y, 0}, {0, 0, 1}, 10.0f, ui);
        ASSERT_EQ(hit.has_value(), c.hit) << c.x << "," << c.y;
        if (hit) {
            EXPECT_EQ(hit->gameObject()->name(), "Button");
            // The rectangle adds no depth, so the distance is that of its plane.
            EXPECT_FLOAT_EQ(hit->distance, 5.0f);
        }
    }
    // From behind, against the forward axis (the interface probe's way), within 10 units.
    EXPECT_EQ(Physics::RaycastAll({10, 0, 10}, {0, 0, -1}, 10.0f, ui).size(), 1u);
    // From z = 10 the plane at z = 5 is 5 away; from z = 20 it is 15 away, past the limit.
    EXPECT_EQ(Physics::RaycastAll({10, 0, 20}, {0, 0, -1}, 10.0f, ui).size(), 0u);
}

TEST_F(PhysicsTest, OverlapBoxFindsTheCollidersSharingAPoint) {
    Build(Json::array({Box("A", "Obstacle", {0, 0, 0}, {2, 2, 2}), Box("B", "Obstacle", {5, 0, 0}, {2, 2, 2}),
                       Box("C", "Cat", {0, 0, 5}, {2, 2, 2})}));
    const auto names = [](const std::vector<engine::Collider*>& found) {
        std::vector<std::string> n;
        for (const engine::Collider* c : found) n.push_back(c->gameObject().name());
        return n;
    };
    using Names = std::vector<std::string>;
    // OverlapBox takes half sizes, while the colliders are given full ones. A ends at x = 1 and B
    // starts at x = 4: a half size of 1.6 about 2.5 spans 0.9 to 4.1 and meets both, 1.4 spans 1.1
    // to 3.9 and meets neither.
    EXPECT_EQ(names(Physics::OverlapBox({2.5f, 0, 0}, {1.6f, 1, 1})), (Names{"A", "B"}));
    EXPECT_EQ(names(Physics::OverlapBox({2.5f, 0, 0}, {1.4f, 1, 1})), Names{});
    EXPECT_EQ(names(Physics::OverlapBox({2.5f, 0, 0}, {1.5f, 1, 1})), (Names{"A", "B"}));  // touching counts
    // The probe spans z = 0.5 to 4.5 and so meets A as well as C; the mask leaves A out.
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 2.5f}, {1, 1, 2}, engine::Quaternion::identity(),
                                        LayerMask::GetMask("Cat"))),
              Names{"C"});
    // A thin probe reaches C only when turned so that its long axis runs along (1, 0, -1).
    const Vector3 thin{2.0f, 0.1f, 0.1f};
    // Unturned, the probe stays within 0.1 of z = 3.5, and C begins at z = 4.
    EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0, 3.5f}, thin)), Names{});
    // Turned this way it runs along (1, 0, 1) and is at about x = 2 when it reaches z = 4, beyond
    // C's edge at x = 1.
    EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0, 3.5f}, thin, engine::Quaternion::Euler(0, -45, 0))), Names{});
    // One end now lies at about (0.09, 0, 4.91), since 2 * cos 45 = 1.41, and that is inside C.
    EXPECT_EQ(names(Physics::OverlapBox({1.5f, 0, 3.5f}, thin, engine::Quaternion::Euler(0, 45, 0))), (Names{"C"}));
    // A box of no size is a point, here in the middle of B.
    EXPECT_TRUE(Physics::CheckBox({5, 0, 0}, {0, 0, 0}));
    EXPECT_FALSE(Physics::CheckBox({3, 3, 3}, {0.5f, 0.5f, 0.5f}));
}

TEST_F(PhysicsTest, EqualDistancesKeepTheOrderTheCollidersWereMadeWhateverTheirActivations) {
    // Three equal boxes in one place give equal distances, so only the rule for ties decides the
    // order.
    Build(Json::array({Box("A", "Obstacle", {0, 0, 5}, {2, 2, 2}), Box("B", "Obstacle", {0, 0, 5}, {2, 2, 2}),
                       Box("C", "Obstacle", {0, 0, 5}, {2, 2, 2})}));
    using List = std::vector<std::string>;
    const auto all = [] { return Names(Physics::RaycastAll({0, 0, 0}, {0, 0, 1})); };
    const auto overlapping = [] {
        List n;
        for (const engine::Collider* c : Physics::OverlapBox({0, 0, 5}, {1, 1, 1})) n.push_back(c->gameObject().name());
        return n;
    };
    const auto hitsA = [] { return Physics::RaycastHitsObjectNamed({0, 0, 0}, {0, 0, 1}, 10, Physics::AllLayers, "A"); };
    // A goes out and comes back, then B: each is hit again in its place.
    for (engine::GameObject* go : {&Find("A"), &Find("B")}) {
        go->SetActive(false);
        EXPECT_EQ(all().size(), 2u) << go->name();
        // The query by name follows activation too: false while A itself is out, true while only B
        // is.
        EXPECT_EQ(hitsA(), go->name() != "A");
        go->SetActive(true);
        EXPECT_EQ(all(), (List{"A", "B", "C"})) << go->name();
        EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->gameObject()->name(), "A") << go->name();
        EXPECT_EQ(overlapping(), (List{"A", "B", "C"})) << go->name();
        EXPECT_TRUE(hitsA());
    }
    // Removes the collider alone; the object A stays, and its name without a collider gives no
    // hit.
    engine::DestroyImmediate(Find("A").GetComponent<widgets::BoxCollider>());
    EXPECT_EQ(all(), (List{"B", "C"}));
    EXPECT_FALSE(hitsA());
    // A collider made later comes after the others, whatever its name.
    engine::GameObject* late = engine::GameObject::Create("A");
    late->transform().SetPosition({0, 0, 5});
    late->SetLayer(Find("B").layer());
    // Until its size is set the new collider is nothing, as there is no widget to take one from.
    late->AddComponent<widgets::BoxCollider>()->size = {2, 2, 2};
    EXPECT_EQ(all(), (List{"B", "C", "A"}));
    // Two objects are now named A, and the older one has no collider left; the hit comes from the
    // newer.
    EXPECT_TRUE(hitsA());
    // Destroying the whole object takes its collider along.
    engine::DestroyImmediate(&Find("B"));
    EXPECT_EQ(all(), (List{"C", "A"}));
}

// Only the colliders of the named objects count: not those of their children, and any of theirs.
TEST_F(PhysicsTest, AHitOnANamedObjectCountsItsOwnCollidersOnly) {
    Json named = Box("Named", "Obstacle", {0, 0, 5}, {2, 2, 2});
    named["components"][0]["center"] = {10, 0, 0};  // its first collider lies off the ray
    // The child's position is relative to its parent, so at zero it lies at (0, 0, 5), on the ray.
    named["children"] = Json::array({Box("Child", "Obstacle", {0, 0, 0}, {2, 2, 2})});
    Build(Json::array({named}));
    const auto hitsNamed = [] { return Physics::RaycastHitsObjectNamed({0, 0, 0}, {0, 0, 1}, 10, Physics::AllLayers, "Named"); };
    EXPECT_FALSE(hitsNamed()) << "the child's collider is on the ray, not the object's";
    // The first collider is still off the ray, so this passes only if the query looks beyond the
    // first one.
    Find("Named").AddComponent<widgets::BoxCollider>()->size = {2, 2, 2};
    EXPECT_TRUE(hitsNamed()) << "a second collider of the object";
    // The name is matched as it stands when the query is made, so a rename counts at once.
    Find("Named").SetName("Renamed");
    EXPECT_FALSE(hitsNamed());
    Find("Renamed").SetName("Named");
    EXPECT_TRUE(hitsNamed()) << "named again";
}
