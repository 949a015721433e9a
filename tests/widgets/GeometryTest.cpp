/*
 * Checks the arithmetic of cameras, pivots, anchors, label sizes and layouts against positions
 * worked out by hand. The scenes are built from JSON on a 1280 x 720 screen, where the interface
 * camera maps one unit to one pixel with the origin in the middle. Anchors that update and the
 * grid and table layouts take effect in a frame, so those checks run one first. Perspective and
 * ray results are compared within a small tolerance.
 */
#include <cmath>
#include <tuple>

#include "platform/engine/Mathf.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Table.h"
#include "platform/widgets/Widget.h"
#include "tests/widgets/UiFixture.h"

using engine::Json;
using engine::Vector3;

struct Geometry : UiFixture {};

TEST_F(Geometry, CamerasMapWorldPointsToTheScreenAndBack) {
    BuildUi(Json::array());
    auto* ui = camera->GetComponent<widgets::Camera>();
    // The middle of the screen is (640, 360), so x is 640 + 100 = 740 and y is 360 - 60 = 300.
    EXPECT_EQ(ui->WorldToScreenPoint({100, -60, 0}), Vector3(740, 300, 0));
    EXPECT_EQ(ui->ScreenToWorldPoint({740, 300, 0}), Vector3(100, -60, 0));

    engine::GameObject* eye = engine::GameObject::Create("Eye");
    // The tag is what makes Camera::main() find this camera.
    eye->SetTag("MainCamera");
    auto* main = eye->AddComponent<widgets::Camera>();
    main->fieldOfView = 90;  // at distance 10 the view is 20 high
    eye->transform().SetPosition({0, 0, -10});
    ASSERT_EQ(widgets::Camera::main(), main);
    const Vector3 viewport = main->WorldToViewportPoint({5, 5, 0});
    // The view is 20 high and 20 * 16 / 9 = 35.56 wide, so x is 0.5 + 5 / 35.56 = 0.64 and y is
    // 0.5 + 5 / 20 = 0.75. z carries the distance from the camera.
    EXPECT_NEAR(viewport.x, 0.5f + 5.0f / (20.0f * 16.0f / 9.0f), 1e-5f);
    EXPECT_NEAR(viewport.y, 0.75f, 1e-5f);
    EXPECT_NEAR(viewport.z, 10.0f, 1e-5f);
    // The way back needs that distance in z: without it a viewport point stands for a whole line
    // of world points.
    const Vector3 back = main->ViewportToWorldPoint(viewport);
    EXPECT_NEAR(back.x, 5.0f, 1e-4f);
    EXPECT_NEAR(back.y, 5.0f, 1e-4f);
    // The mapping follows a new field of view, then the camera moved round to look back.
    main->fieldOfView = 60;
    // Half of 60 degrees on each side of the axis gives 10 * tan(30) = 5.77, so y becomes 0.5 + 5
    // / 11.55 = 0.93.
    const float halfHeight = 10.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
    EXPECT_NEAR(main->WorldToViewportPoint({5, 5, 0}).y, 0.5f + 5.0f / (2.0f * halfHeight), 1e-5f);
    eye->transform().SetPosition({0, 0, 10});
    eye->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
    // From the other side the distance is 10 again, but the camera's right is now the world's -x.
    // The point at x = 5 therefore appears left of the middle, at about 0.26.
    const Vector3 turned = main->WorldToViewportPoint({5, 5, 0});
    EXPECT_NEAR(turned.x, 0.5f - 5.0f / (2.0f * halfHeight * 16.0f / 9.0f), 1e-5f);
    EXPECT_NEAR(turned.z, 10.0f, 1e-4f);
}

// A hit test asks about one screen point again and again: the ray through it follows each
// change of the camera and of the screen in between.
TEST_F(Geometry, TheRayThroughAScreenPointFollowsTheCameraAndTheScreen) {
    BuildUi(Json::array());
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    auto* cam = eye->AddComponent<widgets::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 360;
    // One change and the ray expected after it. apply is a plain function pointer, so the lambdas
    // cannot capture and get the camera and its object as arguments.
    struct Step {
        const char* change;
        void (*apply)(engine::GameObject&, widgets::Camera&);
        engine::Vector2 screen;
        Vector3 origin, direction;
    };
    const float w = 16.0f / 9.0f;  // half the width at distance 1 with a 90-degree view
    // The steps build on one another, so their order matters. At size 360 the point (900, 200)
    // lies (260, -160) from the middle, one unit to a pixel; size 720 doubles that. On the 640 x
    // 360 screen the offset is (580, 20) at 720 / 180 = 4 units to a pixel, giving (2320, 80). In
    // perspective the ray starts on the near plane: the corner lies at (w, 1, 1) for distance 1
    // and at twice that for distance 2, plus the camera's position.
    const Step steps[] = {
        {"none", [](engine::GameObject&, widgets::Camera&) {}, {900, 200}, {260, -160, 0}, {0, 0, 1}},
        {"a larger view", [](engine::GameObject&, widgets::Camera& c) { c.orthographicSize = 720; }, {900, 200}, {520, -320, 0}, {0, 0, 1}},
        {"a smaller screen", [](engine::GameObject&, widgets::Camera&) { engine::Screen::SetResolution(640, 360); }, {900, 200}, {2320, 80, 0}, {0, 0, 1}},
        {"the screen back", [](engine::GameObject&, widgets::Camera&) { engine::Screen::SetResolution(1280, 720); }, {1280, 720}, {1280, 720, 0}, {0, 0, 1}},
        {"a perspective", [](engine::GameObject&, widgets::Camera& c) { c.orthographic = false; c.fieldOfView = 90; c.nearClipPlane = 1; }, {1280, 720}, {w, 1, 1}, Vector3(w, 1, 1).normalized()},
        {"a move", [](engine::GameObject& e, widgets::Camera&) { e.transform().SetPosition({5, 0, -10}); }, {1280, 720}, {5 + w, 1, -9}, Vector3(w, 1, 1).normalized()},
        {"a nearer plane", [](engine::GameObject&, widgets::Camera& c) { c.nearClipPlane = 2; }, {1280, 720}, {5 + 2 * w, 2, -8}, Vector3(w, 1, 1).normalized()},
        {"a turn", [](engine::GameObject& e, widgets::Camera&) { e.transform().SetRotation(engine::Quaternion::Euler(0, 180, 0)); }, {1280, 720}, {5 - 2 * w, 2, -12}, Vector3(-w, 1, -1).normalized()},
    };
    for (const Step& step : steps) {
        // The same camera is changed each time, so a ray kept from an earlier step would show up
        // as a mismatch.
        step.apply(*eye, *cam);
        const widgets::Camera::Ray ray = cam->ScreenPointToRay(step.screen);
        for (const auto& [got, expected, what] : {std::tuple{ray.origin, step.origin, "origin"}, std::tuple{ray.direction, step.direction, "direction"}}) {
            EXPECT_NEAR(got.x, expected.x, 1e-3f) << step.change << ": " << what;
            EXPECT_NEAR(got.y, expected.y, 1e-3f) << step.change << ": " << what;
            EXPECT_NEAR(got.z, expected.z, 1e-3f) << step.change << ": " << what;
        }
    }
}

TEST_F(Geometry, PivotPlacesTheRectangleAroundThePosition) {
    BuildUi(Json::array({Json{{"name", "W"},
                              {"transform", {{"position", {10, 20, 0}}}},
                              {"components", Json::array({Json{{"type", "Widget"}, {"width", 100}, {"height", 40},
                                                               {"pivot", "TopLeft"}}})}}}));
    // Corner 0 is the bottom left and corner 2 the top right. With the pivot at the top left, the
    // rectangle runs right and down from (10, 20): x from 10 to 110, y from 20 to -20.
    const auto corners = Find("W")->GetComponent<widgets::Widget>()->worldCorners();
    EXPECT_EQ(corners[0], Vector3(10, -20, 0));
    EXPECT_EQ(corners[2], Vector3(110, 20, 0));
}

TEST_F(Geometry, AnchorsFollowTheCameraViewAndOtherWidgets) {
    BuildUi(Json::array({
        Json{{"name", "Bar"},
             {"components", Json::array({Json{{"type", "Widget"}, {"pivot", "Top"},
                                              {"leftAnchor", {{"target", "UIRoot/Camera"}, {"relative", 0}, {"absolute", 10}}},
                                              {"rightAnchor", {{"target", "UIRoot/Camera"}, {"relative", 1}, {"absolute", -10}}},
                                              {"topAnchor", {{"target", "UIRoot/Camera"}, {"relative", 1}, {"absolute", 0}}},
                                              {"bottomAnchor", {{"target", "UIRoot/Camera"}, {"relative", 1}, {"absolute", -80}}}}})}},
        Json{{"name", "Badge"},
             {"components", Json::array({Json{{"type", "Widget"}, {"width", 20}, {"height", 20},
                                              {"updateAnchors", "OnUpdate"},
                                              {"leftAnchor", {{"target", "UIRoot/Camera/Bar"}, {"relative", 1}, {"absolute", -20}}},
                                              {"rightAnchor", {{"target", "UIRoot/Camera/Bar"}, {"relative", 1}, {"absolute", 0}}}}})}}}));
    // The view spans -640 to 640 and -360 to 360. The sides lie at -630 and 630, which makes 1260,
    // and the edges at 360 and 280, which makes 80. The pivot is Top, so the position is the
    // middle of the upper edge.
    auto* bar = Find("Bar")->GetComponent<widgets::Widget>();
    EXPECT_FLOAT_EQ(bar->width, 1260);
    EXPECT_FLOAT_EQ(bar->height, 80);
    EXPECT_EQ(bar->transform().localPosition(), Vector3(0, 360, 0));
    world.RunFrames(1);
    auto* badge = Find("Badge")->GetComponent<widgets::Widget>();
    // The badge's right edge is tied to the bar's right edge, 630.
    EXPECT_FLOAT_EQ(badge->worldCorners()[2].x, 630);
    // The bar keeps the moved position through the next frame, and the badge, which updates its
    // anchors there, follows it: 630 - 100 = 530.
    bar->transform().SetLocalPosition({-100, 360, 0});
    world.RunFrames(1);
    EXPECT_FLOAT_EQ(badge->worldCorners()[2].x, 530);
}

TEST_F(Geometry, LabelsMeasureTheirTextAndKeepFontSizesInRange) {
    BuildUi(Json::array({Json{{"name", "L"},
                              {"components", Json::array({Json{{"type", "Label"}, {"fontSize", 20}, {"overflow", "ResizeFreely"},
                                                               {"text", "abcd"}}})}}}));
    auto* label = Find("L")->GetComponent<widgets::Label>();
    // At font size 20 each of these Latin letters is 10 wide, so four take 40, on one line of 20.
    EXPECT_EQ(label->localSize(), engine::Vector2(40, 20));
    label->SetText("가나\nab");
    // The Korean letters are twice as wide: two of them take 40, the line "ab" only 20. The wider
    // line sets the width, and two lines make the height 40.
    EXPECT_EQ(label->localSize(), engine::Vector2(40, 40));
    const int changes = label->changeCount();
    label->SetFontSize(20);
    // Setting the size it already has must not count as a change.
    EXPECT_EQ(label->changeCount(), changes);
    label->SetFontSize(900);
    // Sizes out of range are clamped, not refused: 900 becomes the maximum and -3 becomes 0.
    EXPECT_EQ(label->fontSize, widgets::Label::MaxFontSize);
    label->SetFontSize(-3);
    EXPECT_EQ(label->fontSize, 0);
}

TEST_F(Geometry, GridsAndTablesLayTheirChildrenOut) {
    auto cell = [](const char* name, bool active = true) {
        return Json{{"name", name}, {"active", active},
                    {"components", Json::array({Json{{"type", "Widget"}, {"width", 50}, {"height", 30}}})}};
    };
    BuildUi(Json::array({
        Json{{"name", "Grid"},
             {"components", Json::array({Json{{"type", "Grid"}, {"maxPerLine", 2}, {"cellWidth", 100}, {"cellHeight", 40}}})},
             {"children", Json::array({cell("a"), cell("hidden", false), cell("b"), cell("c")})}},
        Json{{"name", "Table"},
             {"components", Json::array({Json{{"type", "Table"}, {"columns", 2}, {"padding", {5, 5}}}})},
             {"children", Json::array({cell("a"), cell("b"), cell("c")})}}}));
    world.RunFrames(1);
    EXPECT_EQ(Find("Grid/a")->transform().localPosition(), Vector3(0, 0, 0));
    // The inactive child takes no cell, so b comes second in the first row and c opens the next
    // row, 40 lower. If it were counted, b would be at (0, -40).
    EXPECT_EQ(Find("Grid/b")->transform().localPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(Find("Grid/c")->transform().localPosition(), Vector3(0, -40, 0));
    // Table cells: 50 x 30 widgets centred on their objects, 5 of padding all round.
    EXPECT_EQ(Find("Table/a")->transform().localPosition(), Vector3(30, -20, 0));
    // With padding on both sides a column is 60 wide and a row 40 high. The middle of the first
    // cell is 5 + 25 = 30 across and 5 + 15 = 20 down; b lies one column further at 90, and c one
    // row lower at -60.
    EXPECT_EQ(Find("Table/b")->transform().localPosition(), Vector3(90, -20, 0));
    EXPECT_EQ(Find("Table/c")->transform().localPosition(), Vector3(30, -60, 0));
}
