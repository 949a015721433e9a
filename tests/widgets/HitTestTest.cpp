#include <string>

#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "tests/widgets/UiFixture.h"

using engine::Json;

namespace {

// A panel at `depth` holding one button-sized widget with a widget-sized collider.
Json PanelWithButton(const char* name, int panelDepth, int widgetDepth, float x, Json panelExtra = Json::object()) {
    Json panel = {{"type", "Panel"}, {"depth", panelDepth}};
    panel.update(panelExtra);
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
        EXPECT_EQ(hit->transform().parent()->gameObject().name(), c.winner) << c.lowPanel << "/" << c.highPanel;
    }
}

TEST_F(HitTest, MissesOutsideTheBoxDisabledCollidersAndClippedParts) {
    BuildUi(Json::array({PanelWithButton("Clipped", 1, 0, 0,
                                         {{"clipping", "Clip"}, {"baseClipRegion", {0, 0, 100, 100}}})}));
    EXPECT_NE(widgets::UICamera::Raycast(Screen(40, 0)), nullptr);
    EXPECT_EQ(widgets::UICamera::Raycast(Screen(80, 0)), nullptr);   // inside the widget, outside the clip
    EXPECT_EQ(widgets::UICamera::Raycast(Screen(0, 80)), nullptr);   // outside both
    Find("Clipped/Button")->GetComponent<widgets::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(widgets::UICamera::Raycast(Screen(40, 0)), nullptr);
}

TEST_F(HitTest, ScaledAndMovedParentsMoveTheArea) {
    BuildUi(Json::array({PanelWithButton("P", 1, 0, 0)}));
    Find("P")->transform().SetLocalPosition({300, 0, 0});
    Find("P")->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(widgets::UICamera::Raycast(Screen(0, 0)), nullptr);
    EXPECT_NE(widgets::UICamera::Raycast(Screen(300 + 190, 90)), nullptr);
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
    ASSERT_TRUE(hitAt(90, 0));
    panel->transform().SetLocalPosition({300, 0, 0});
    EXPECT_FALSE(hitAt(90, 0));
    EXPECT_TRUE(hitAt(390, 0));
    panel->transform().SetLocalEulerAngles({0, 0, 90});  // turned in its plane: 100 wide, 200 high
    EXPECT_FALSE(hitAt(390, 0));
    EXPECT_TRUE(hitAt(300, 90));
    panel->transform().SetLocalEulerAngles({0, 90, 0});  // edge on to the camera
    EXPECT_FALSE(hitAt(300, 0));
    panel->transform().SetLocalEulerAngles({0, 0, 0});
    EXPECT_TRUE(hitAt(390, 0));
    button->GetComponent<widgets::Widget>()->width = 800;  // a field set directly
    EXPECT_TRUE(hitAt(690, 0));
    engine::GameObject* elsewhere = engine::GameObject::Create("Elsewhere");  // a tree no camera serves
    button->transform().SetParent(&elsewhere->transform(), false);
    EXPECT_FALSE(hitAt(0, 0));
    button->transform().SetParent(&panel->transform(), false);
    EXPECT_TRUE(hitAt(390, 0));
}

// AnyHit answers as the hit test does while the collider that answered last changes or goes.
TEST_F(HitTest, AnyHitAgreesWithTheHitTestAsCollidersChange) {
    BuildUi(Json::array({PanelWithButton("A", 1, 0, 0), PanelWithButton("B", 2, 0, 150),
                         PanelWithButton("Clipped", 3, 0, -300, {{"clipping", "Clip"}, {"baseClipRegion", {-300, 0, 100, 100}}})}));
    const engine::Vector2 points[] = {Screen(20, 10), Screen(90, 0), Screen(200, 0), Screen(-300, 0), Screen(-380, 0),
                                      Screen(600, 300)};
    const auto agree = [&](const char* when) {
        for (const engine::Vector2& p : points)
            EXPECT_EQ(widgets::UICamera::AnyHit(p), widgets::UICamera::Raycast(p) != nullptr)
                << when << " at " << p.x << "," << p.y;
    };
    const auto collider = [&](const char* path) { return Find(path)->GetComponent<widgets::BoxCollider>(); };
    agree("built");
    collider("B/Button")->SetEnabled(false);
    agree("B disabled");
    Find("A")->SetActive(false);
    agree("A inactive");
    Find("B/Button")->SetLayer(5);
    camera->GetComponent<widgets::UICamera>()->eventReceiverMask = 1 << 5;
    collider("B/Button")->SetEnabled(true);
    agree("only B's layer served");
    camera->GetComponent<widgets::UICamera>()->eventReceiverMask = -1;
    Find("A")->SetActive(true);
    Find("B/Button")->transform().SetLocalPosition({400, 0, 0});
    agree("B moved");
    engine::DestroyImmediate(collider("A/Button"));
    agree("A's collider destroyed");
    engine::DestroyImmediate(Find("B"));
    agree("B destroyed");
    EXPECT_FALSE(widgets::UICamera::AnyHit(Screen(90, 0)));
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
    widgets::Panel* own = Find("A/Button")->AddComponent<widgets::Panel>();
    own->depth = 3;
    EXPECT_EQ(winner(), "A") << "a panel of its own, deeper than B's";
    engine::DestroyImmediate(own);
    EXPECT_EQ(winner(), "B");
    engine::GameObject* deep = engine::GameObject::Create("Deep", &camera->transform());
    deep->AddComponent<widgets::Panel>()->depth = 4;
    Find("A/Button")->transform().SetParent(&deep->transform());
    EXPECT_EQ(winner(), "Deep") << "moved under a deeper panel";
    // A clipping panel above the deep one leaves the point out.
    auto* clip = camera->AddComponent<widgets::Panel>();
    clip->clipping = widgets::Panel::Clipping::Clip;
    clip->baseClipRegion = {-400, 0, 100, 100};
    EXPECT_EQ(winner(), "none");
    engine::DestroyImmediate(clip);
    EXPECT_EQ(winner(), "Deep");
}

TEST_F(HitTest, CollidersCountWhileTheirObjectsAreActiveAndTiesGoByTheTree) {
    BuildUi(Json::array({PanelWithButton("A", 1, 0, 0), PanelWithButton("B", 1, 0, 50)}));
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
    b->transform().SetAsFirstSibling();
    EXPECT_EQ(winner(), "A/Button") << "the tree decides a tie, not the order the colliders were made in";
    // A collider inside another one of the same depths comes later in the tree.
    engine::GameObject* inner = engine::GameObject::Create("Inner", &Find("A/Button")->transform());
    inner->AddComponent<widgets::Widget>()->SetDimensions(200, 100);
    inner->AddComponent<widgets::BoxCollider>();
    EXPECT_EQ(winner(), "Button/Inner");
    inner->GetComponent<widgets::BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(winner(), "A/Button");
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
            root["children"][0]["components"][0]["depth"] = c.depths[i];
            objects.push_back(root);
        }
        world.LoadSceneFromJson("ui", Json{{"objects", objects}}, engine::LoadSceneMode::Single);
        const engine::GameObject* hit = widgets::UICamera::Raycast(Screen(20, 10));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->transform().root()->gameObject().name(), c.winner) << c.depths[0] << c.depths[1] << c.depths[2];
    }
}
