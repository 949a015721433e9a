/*
 * Checks how UIUtility maps a world point through the main camera to a viewport point and on to a
 * position in front of the interface camera, and what it gives when there are no cameras. Each
 * test builds its own World first and then creates its objects in it.
 */
#include <gtest/gtest.h>

#include "core/helpers/UIUtility.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LogCapture.h"
#include "platform/engine/World.h"
#include "platform/widgets/Camera.h"

namespace {

using engine::Vector3;

// A perspective main camera at the origin looking along +z, and an orthographic interface
// camera whose view is 2 units high around (100, 0).
struct Cameras {
    widgets::Camera* main;
    widgets::Camera* ui;
    Cameras() {
        engine::GameObject* m = engine::GameObject::Create("Main Camera");
        // UIUtility is handed only the interface camera; the main camera carries this tag instead.
        m->SetTag("MainCamera");
        main = m->AddComponent<widgets::Camera>();
        engine::GameObject* u = engine::GameObject::Create("UI Camera");
        u->transform().SetPosition({100, 0, -10});
        ui = u->AddComponent<widgets::Camera>();
        ui->orthographic = true;
        ui->orthographicSize = 1;
    }
};

TEST(UIUtilityPoints, WorldPointsMapThroughTheMainCameraOntoTheInterface) {
    engine::World world;
    Cameras cameras;
    // The hook is static but captures a local by reference, so it has to be cleared before the
    // test ends.
    UIUtility::interfaceCamera = [&] { return cameras.ui; };

    Vector3 uiPos, screenPos;
    // The point lies on the main camera's axis, so it lands in the middle of the view, (0.5, 0.5),
    // and the interface camera's middle is at (100, 0).
    EXPECT_TRUE(UIUtility::Get3DPostoWorldPoint2({0, 0, 10}, uiPos, screenPos));
    EXPECT_NEAR(screenPos.x, 0.5f, 1e-5);
    EXPECT_NEAR(screenPos.y, 0.5f, 1e-5);
    EXPECT_NEAR(uiPos.x, 100, 1e-3);
    EXPECT_NEAR(uiPos.y, 0, 1e-3);
    EXPECT_EQ(uiPos.z, 0);
    EXPECT_EQ(UIUtility::Get3DPostoWorldPoint({0, 0, 10}), uiPos);

    EXPECT_FALSE(UIUtility::GetPosViewportPoint({1000, 0, 10}, screenPos)) << "off to the right";
    // The viewport point is still written when the result is false, here with x beyond the right
    // edge at 1.
    EXPECT_GT(screenPos.x, 1);
    UIUtility::interfaceCamera = nullptr;
}

TEST(UIUtilityPoints, MissingCamerasGiveTheZeroPoint) {
    engine::World world;
    // Starts away from zero, so the check below shows that the failing call wrote the zero point.
    Vector3 screenPos{1, 1, 1};
    EXPECT_FALSE(UIUtility::GetPosViewportPoint({0, 0, 10}, screenPos));
    EXPECT_EQ(screenPos, Vector3::zero());
    engine::LogCapture log;
    EXPECT_EQ(UIUtility::Get3DPostoWorldPoint({0, 0, 10}), Vector3::zero());
    EXPECT_TRUE(log.Contains(engine::Log::Level::Error, "no interface camera"));
}

}  // namespace
