/*
 * Checks which object widgets::UICamera returns for a screen point, and that the answer keeps up
 * when panels, colliders, cameras or the tree change. The tests build small scenes from JSON, then
 * alter live objects and cast again at chosen points. A hit is settled in steps: by camera depth,
 * then panel depth, then widget depth, then place in the tree. The longest test runs AnyHit beside
 * Raycast, with stored witnesses, through one cumulative list of changes, so the order of that
 * list matters.
 */
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Screen.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/HitWitness.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "tests/widgets/UiFixture.h"

using engine::Json;

namespace {

// A panel at `depth` holding one button-sized widget with a widget-sized collider.
Json PanelWithButton(const char* name, int panelDepth, int widgetDepth, float x, Json panelExtra = Json::object()) {
    Json panel = {{"type", "Panel"}, {"depth", panelDepth}};
    // Keys in panelExtra are added to the panel or replace the type and depth set above; clip
    // settings come in this way.
    panel.update(panelExtra);
    // Only the button is placed at x, while the panel object gets no transform. A clip region
    // therefore has to be centred to match: for a button at -300 the region starts with -300 too.
    return Json{{"name", name},
                {"components", Json::array({panel})},
                {"children", Json::array({Json{{"name", "Button"},
                                               {"transform", {{"position", {x, 0, 0}}}},
                                               {"components", Json::array({Json{{"type", "Widget"},
                                                                                {"width", 200},
                                                                                {"height", 100},
                                                                                {"depth", widgetDepth}},
                                                                           Json{{"type", "BoxCollider"}}})}}})}};
}

}  // namespace

struct HitTest : UiFixture {};

TEST_F(HitTest, TheTopmostColliderWinsByPanelDepthThenWidgetDepth) {
    struct Case {
        int lowPanel, lowWidget, highPanel, highWidget;
        const char* winner;
    };
    // The point tested below lies in both boxes: A covers x -100 to 100 and B, centred at 50,
    // covers -50 to 150. Depth and order then pick the winner. In the second row A's panel depth 3
    // beats 2, so B's widget depth of 50 does not count.
    const Case cases[] = {
        {1, 0, 2, 0, "B"},
        {3, 0, 2, 50, "A"},   // the panel decides before the widget
        {5, 9, 5, 2, "A"},    // same panel depth: the widget decides
        {5, 2, 5, 2, "B"},    // a full tie: the later one in the tree
    };
    for (const Case& c : cases) {
        BuildUi(Json::array({PanelWithButton("A", c.lowPanel, c.lowWidget, 0),
                             PanelWithButton("B", c.highPanel, c.highWidget, 50)}));
        engine::GameObject* hit = widgets::UICamera::Raycast(Screen(20, 10));
        ASSERT_NE(hit, nullptr);
        // Both colliders sit on objects called Button, so the parent's name tells them apart.
        EXPECT_EQ(hit->transform().parent()->gameObject().name(), c.winner) << c.lowPanel << "/" << c.highPanel;
    }
}

TEST_F(HitTest, MissesOutsideTheBoxDisabledCollidersAndClippedParts) {
    // The clip is 100 by 100 about the origin, so it leaves x -50 to 50 of a widget that reaches
    // from -100 to 100. Hence 40 hits and 80 does not.
    BuildUi(Json::array({PanelWithButton("Clipped", 1, 0, 0,
                                         {{"clipping", "Clip"}, {"baseClipRegion", {0, 0, 100, 100}}})}));
    EXPECT_NE(widgets::UICamera::Raycast(Screen(40, 0)), nullptr);
    EXPECT_EQ(widgets::UICamera::Raycast(Screen(80, 0)), nullptr);   // inside the widget, outside the clip
    EXPECT_EQ(widgets::UICamera::Raycast(Screen(0, 80)), nullptr);   // outside both
    // The point at 40 was a hit above, so the miss below comes from the collider being disabled.
    Find("Clipped/Button")->GetComponent<widgets::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(widgets::UICamera::Raycast(Screen(40, 0)), nullptr);
}

TEST_F(HitTest, ScaledAndMovedParentsMoveTheArea) {
    BuildUi(Json::array({PanelWithButton("P", 1, 0, 0)}));
    Find("P")->transform().SetLocalPosition({300, 0, 0});
    Find("P")->transform().SetLocalScale({2, 2, 1});
    // Scale 2 makes the button 400 by 200 about x 300, covering 100 to 500 and, in height, -100 to
    // 100. The old centre at 0 is now outside, while (490, 90) is just inside.
    EXPECT_EQ(widgets::UICamera::Raycast(Screen(0, 0)), nullptr);
    EXPECT_NE(widgets::UICamera::Raycast(Screen(300 + 190, 90)), nullptr);
    // The result is optional, so it is checked before it is read. Scaling about the centre leaves
    // the point at 300.
    auto at = widgets::UICamera::ScreenPointOf(*Find("P/Button"));
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(*at, Screen(300, 0));
}

// Each change after a hit test: the next one sees the area where it is now.
TEST_F(HitTest, TheAreaFollowsItsObjectFromOneHitTestToTheNext) {
    BuildUi(Json::array({PanelWithButton("P", 1, 0, 0)}));
    engine::GameObject* panel = Find("P");
    engine::GameObject* button = Find("P/Button");
    const auto hitAt = [](float x, float y) { return widgets::UICamera::Raycast(Screen(x, y)) != nullptr; };
    // The button starts over x -100 to 100, so 90 is close to its right edge. After the move by
    // 300 it covers 200 to 400.
    ASSERT_TRUE(hitAt(90, 0));
    panel->transform().SetLocalPosition({300, 0, 0});
    EXPECT_FALSE(hitAt(90, 0));
    EXPECT_TRUE(hitAt(390, 0));
    panel->transform().SetLocalEulerAngles({0, 0, 90});  // turned in its plane: 100 wide, 200 high
    // The quarter turn leaves x 250 to 350 and y -100 to 100, so 390 falls out and (300, 90) comes
    // in.
    EXPECT_FALSE(hitAt(390, 0));
    EXPECT_TRUE(hitAt(300, 90));
    panel->transform().SetLocalEulerAngles({0, 90, 0});  // edge on to the camera
    // Seen edge on, the box has no width on the screen, so even its centre is missed.
    EXPECT_FALSE(hitAt(300, 0));
    panel->transform().SetLocalEulerAngles({0, 0, 0});
    EXPECT_TRUE(hitAt(390, 0));
    // Half of 800 is 400, so the area now runs from -100 to 700. No setter is called, so the hit
    // test has to pick up the new value by itself.
    button->GetComponent<widgets::Widget>()->width = 800;  // a field set directly
    EXPECT_TRUE(hitAt(690, 0));
    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");  // a tree no camera serves
    button->transform().SetParent(&elsewhere->transform(), false);
    // The button is wide enough to cover x 0 with or without the panel's shift of 300, so the miss
    // comes from the tree it is in.
    EXPECT_FALSE(hitAt(0, 0));
    button->transform().SetParent(&panel->transform(), false);
    EXPECT_TRUE(hitAt(390, 0));
}

// AnyHit answers as the hit test does, with one witness kept per point from one change to
// the next (as a caller asking about the same points frame after frame keeps them): each
// change takes a hit away from a point whose last answer was a hit, so a witness that missed
// the change would still answer one there.
TEST_F(HitTest, AnyHitAgreesWithTheHitTestAsCollidersChange) {
    // At the start A covers x -100 to 100, B 50 to 250, and the third button -400 to -200, of
    // which the clip leaves -350 to -250. So -300 is a hit and -380 is not.
    BuildUi(Json::array({PanelWithButton("A", 1, 0, 0), PanelWithButton("B", 2, 0, 150),
                         PanelWithButton("Clipped", 3, 0, -300, {{"clipping", "Clip"}, {"baseClipRegion", {-300, 0, 100, 100}}})}));
    const int screenWidth = engine::Screen::width(), screenHeight = engine::Screen::height();
    // The destructor puts the resolution back however the test is left, also when something throws
    // between the change of size and its undoing.
    struct ScreenBack {
        int width, height;
        ~ScreenBack() { engine::Screen::SetResolution(width, height); }
    } screenBack{screenWidth, screenHeight};
    // The points are worked out once, before the first change, and stay fixed on the screen. That
    // is why a zoom can take the hit away from (200, 0).
    const engine::Vector2 points[] = {Screen(20, 10), Screen(90, 0),   Screen(200, 0), Screen(-300, 0),
                                      Screen(-380, 0), Screen(600, 300), Screen(-60, 0), Screen(320, 0)};
    // Entry i belongs to points[i] throughout, and the loop below does not reset it between
    // changes.
    widgets::HitWitness witnesses[std::size(points)];
    // These look the path up at each call and use the result unchecked, so a change may only name
    // an object that is at that path by then.
    const auto collider = [&](const char* path) { return Find(path)->GetComponent<widgets::BoxCollider>(); };
    const auto widget = [&](const char* path) { return Find(path)->GetComponent<widgets::Widget>(); };
    const auto panel = [&](const char* path) { return Find(path)->GetComponent<widgets::Panel>(); };
    auto* uiCamera = camera->GetComponent<widgets::UICamera>();
    // Null until the change that adds this panel runs. Later entries capture the variable by
    // reference and read it when they run, so they must stay after that one.
    widgets::Panel* above = nullptr;
    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");  // a tree no camera serves
    struct Change {
        const char* what;
        std::function<void()> make;
        // A point that must turn from hit to miss; empty where no loss is checked. It has to equal
        // one of the points exactly, or the check in the loop is skipped.
        std::optional<engine::Vector2> losesHitAt;
    };
    // Each entry starts from the state left by those before it, so moving one shifts what later
    // ones expect. A's area shows this: width 100 gives x -50 to 50, the right pivot -100 to 0,
    // its own box of 60 gives -30 to 30, and the centre at 200 gives 170 to 230. From there on
    // (200, 0) is a hit on A, no longer on B, which has moved to 400.
    const Change changes[] = {
        {"built", [] {}, {}},
        {"B's collider disabled", [&] { collider("B/Button")->SetEnabled(false); }, Screen(200, 0)},
        {"A inactive", [&] { Find("A")->SetActive(false); }, Screen(20, 10)},
        {"only B's layer served",
         [&] {
             // The mask has one bit per layer, so 1 << 5 admits layer 5 alone. B answers at (200,
             // 0) again, which gives the next entry a hit to take away.
             Find("B/Button")->SetLayer(5);
             uiCamera->eventReceiverMask = 1 << 5;
             collider("B/Button")->SetEnabled(true);
         },
         Screen(-300, 0)},
        {"B's layer changed", [&] { Find("B/Button")->SetLayer(6); }, Screen(200, 0)},
        {"every layer served, A active",
         [&] {
             // -1 has every bit set, so layer 6, where B's button stays, is served again.
             uiCamera->eventReceiverMask = -1;
             Find("A")->SetActive(true);
         },
         {}},
        {"B moved", [&] { Find("B/Button")->transform().SetLocalPosition({400, 0, 0}); }, Screen(200, 0)},
        {"A's widget narrowed through its field", [&] { widget("A/Button")->width = 100; }, Screen(90, 0)},
        {"A's widget pivoted", [&] { widget("A/Button")->pivot = widgets::Pivot::Right; }, Screen(20, 10)},
        {"A's collider given a box of its own", [&] { collider("A/Button")->size = {60, 60, 0}; }, Screen(-60, 0)},
        {"A's box moved by its centre", [&] { collider("A/Button")->center = {200, 0, 0}; }, Screen(20, 10)},
        {"the clip moved by its offset", [&] { panel("Clipped")->SetClipOffset({-80, 0}); }, Screen(-300, 0)},
        {"the clip region moved", [&] { panel("Clipped")->baseClipRegion = {-300, 30, 100, 40}; }, Screen(-380, 0)},
        {"the clip region back", [&] { panel("Clipped")->baseClipRegion = {-300, 0, 100, 100}; }, {}},
        {"the clip softened",
         [&] {
             // With the offset of -80 the region is centred on x -380, yet that point must miss:
             // the softness of 60 is more than the half width of 50.
             panel("Clipped")->clipping = widgets::Panel::Clipping::SoftClip;
             panel("Clipped")->clipSoftness = {60, 4};
         },
         Screen(-380, 0)},
        {"a clipping panel added above them all",
         [&] {
             // This panel sits on the camera's object and lets x -150 to 150 through, which cuts
             // off A's box at 200 though A's own panel does not clip. The next two entries shift
             // the region to 50 to 350, then to -50 to 250, which drops (320, 0) on B and keeps
             // (200, 0).
             above = camera->AddComponent<widgets::Panel>();
             above->clipping = widgets::Panel::Clipping::Clip;
             above->baseClipRegion = {0, 0, 300, 300};
         },
         Screen(200, 0)},
        {"the panel above lets more through", [&] { above->baseClipRegion = {200, 0, 300, 300}; }, {}},
        {"the panel above moved its region", [&] { above->baseClipRegion = {100, 0, 300, 300}; }, Screen(320, 0)},
        {"A's panel starts clipping", [&] { panel("A")->clipping = widgets::Panel::Clipping::Clip; }, Screen(200, 0)},
        {"A's panel stops clipping", [&] { panel("A")->clipping = widgets::Panel::Clipping::None; }, {}},
        {"the camera zoomed in", [&] { camera->GetComponent<widgets::Camera>()->orthographicSize = 180; }, Screen(200, 0)},
        {"the camera zoomed back", [&] { camera->GetComponent<widgets::Camera>()->orthographicSize = 360; }, {}},
        {"the screen's size changed", [&] { engine::Screen::SetResolution(screenWidth, 2 * screenHeight); }, Screen(200, 0)},
        {"the screen's size back", [&] { engine::Screen::SetResolution(screenWidth, screenHeight); }, {}},
        {"A moved to a tree no camera serves",
         [&] { Find("A/Button")->transform().SetParent(&elsewhere->transform(), false); },
         Screen(200, 0)},
        {"A back in its tree", [&] { elsewhere->transform().GetChild(0)->SetParent(&Find("A")->transform(), false); }, {}},
        {"A's collider destroyed", [&] { engine::DestroyImmediate(collider("A/Button")); }, Screen(200, 0)},
        {"the panel above no longer clips", [&] { above->clipping = widgets::Panel::Clipping::None; }, {}},
        {"B destroyed", [&] { engine::DestroyImmediate(Find("B")); }, Screen(320, 0)},
        {"the clip sharp again", [&] { panel("Clipped")->clipping = widgets::Panel::Clipping::Clip; }, {}},
        {"the UI camera disabled", [&] { uiCamera->SetEnabled(false); }, Screen(-380, 0)},
    };
    // All false at first; the "built" entry changes nothing and just records which points are
    // hits.
    std::vector<bool> hits(std::size(points), false);
    for (const Change& change : changes) {
        change.make();
        for (size_t i = 0; i < std::size(points); ++i) {
            // Raycast takes no witness, so it serves as the reference for AnyHit.
            const bool hit = widgets::UICamera::Raycast(points[i]) != nullptr;
            EXPECT_EQ(widgets::UICamera::AnyHit(points[i], witnesses[i]), hit)
                << change.what << " at " << points[i].x << "," << points[i].y;
            if (change.losesHitAt && *change.losesHitAt == points[i]) {
                // Asks for a hit before and none now, so an entry that has stopped taking a hit
                // away fails here.
                EXPECT_TRUE(hits[i] && !hit) << change.what << ": takes no hit away";
            }
            // Stored last, because the check above needs the answer from before this change.
            hits[i] = hit;
        }
    }
}

// The panels above a collider, as they are at each hit test: added, destroyed, or above it
// after a move in the tree.
TEST_F(HitTest, ThePanelsAboveAColliderFollowTheTree) {
    BuildUi(Json::array({PanelWithButton("A", 1, 0, 0), PanelWithButton("B", 2, 0, 50)}));
    const auto winner = [] {
        const engine::GameObject* hit = widgets::UICamera::Raycast(Screen(20, 10));
        return hit ? hit->transform().parent()->gameObject().name() : std::string("none");
    };
    ASSERT_EQ(winner(), "B");
    // This panel is nearer to the collider than A's, so its depth of 3 counts in place of A's 1
    // and beats B's 2. Once it is destroyed, A's 1 counts again.
    widgets::Panel* own = Find("A/Button")->AddComponent<widgets::Panel>();
    own->depth = 3;
    EXPECT_EQ(winner(), "A") << "a panel of its own, deeper than B's";
    engine::DestroyImmediate(own);
    EXPECT_EQ(winner(), "B");
    // Created under the camera's object, so the button stays in a tree that the camera serves.
    engine::GameObject* deep = engine::GameObject::Create("Deep", &camera->transform());
    deep->AddComponent<widgets::Panel>()->depth = 4;
    Find("A/Button")->transform().SetParent(&deep->transform());
    EXPECT_EQ(winner(), "Deep") << "moved under a deeper panel";
    // A clipping panel above the deep one leaves the point out.
    auto* clip = camera->AddComponent<widgets::Panel>();
    // The region covers x -450 to -350, far from the point at 20. A clip further up counts even
    // with another panel between it and the collider.
    clip->clipping = widgets::Panel::Clipping::Clip;
    clip->baseClipRegion = {-400, 0, 100, 100};
    EXPECT_EQ(winner(), "none");
    engine::DestroyImmediate(clip);
    EXPECT_EQ(winner(), "Deep");
}

TEST_F(HitTest, CollidersCountWhileTheirObjectsAreActiveAndTiesGoByTheTree) {
    BuildUi(Json::array({PanelWithButton("A", 1, 0, 0), PanelWithButton("B", 1, 0, 50)}));
    // Gives parent and object, so that Inner can be told from the button it sits in.
    const auto winner = [] {
        const engine::GameObject* hit = widgets::UICamera::Raycast(Screen(20, 10));
        return hit ? hit->transform().parent()->gameObject().name() + "/" + hit->name() : std::string("none");
    };
    engine::GameObject* a = Find("A");
    engine::GameObject* b = Find("B");
    EXPECT_EQ(winner(), "B/Button");  // a full tie: the later one in the tree
    b->SetActive(false);
    EXPECT_EQ(winner(), "A/Button");
    b->SetActive(true);
    EXPECT_EQ(winner(), "B/Button");
    // Just the sibling order changes: B now comes before A, which makes A the later one.
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(winner(), "A/Button") << "the tree decides a tie, not the order the colliders were made in";
    // A collider inside another one of the same depths comes later in the tree.
    engine::GameObject* inner = engine::GameObject::Create("Inner", &Find("A/Button")->transform());
    // Same size and place as the button around it, under the same panel and with the widget depth
    // left alone, so the tree order decides.
    inner->AddComponent<widgets::Widget>()->SetDimensions(200, 100);
    inner->AddComponent<widgets::BoxCollider>();
    EXPECT_EQ(winner(), "Button/Inner");
    inner->GetComponent<widgets::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(winner(), "A/Button");
    // Takes the button and Inner with it, which leaves B as the one candidate.
    engine::DestroyImmediate(a);
    EXPECT_EQ(winner(), "B/Button");
    engine::DestroyImmediate(Find("B/Button")->GetComponent<widgets::BoxCollider>());
    EXPECT_EQ(winner(), "none");
}

TEST_F(HitTest, TheDeepestInterfaceCameraAnswersFirstAndEqualDepthsGoInTheirOrder) {
    struct Case {
        float depths[3];
        const char* winner;
    };
    // The three roots hold the same panel and button, so the camera depths decide. In the first
    // row Root1 and Root2 tie at 3 and the earlier one answers, the reverse of colliders, where
    // the later one wins a tie.
    const Case cases[] = {
        {{1, 3, 3}, "Root1"},  // the first of the deepest
        {{3, 1, 2}, "Root0"},
        {{2, 2, 2}, "Root0"},
        {{0, 1, 5}, "Root2"},
    };
    for (const Case& c : cases) {
        Json objects = Json::array();
        for (int i = 0; i < 3; ++i) {
            Json root = UiRootObject(Json::array({PanelWithButton("Panel", 1, 0, 0)}));
            root["name"] = "Root" + std::to_string(i);
            // Reaches the camera's depth as the first component of the root's first child, so it
            // depends on the layout that UiRootObject returns.
            root["children"][0]["components"][0]["depth"] = c.depths[i];
            objects.push_back(root);
        }
        // Single mode replaces the scene of the case before, whose roots have the same names.
        world.LoadSceneFromJson("ui", Json{{"objects", objects}}, engine::LoadSceneMode::Single);
        const engine::GameObject* hit = widgets::UICamera::Raycast(Screen(20, 10));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->transform().root()->gameObject().name(), c.winner) << c.depths[0] << c.depths[1] << c.depths[2];
    }
}
