#pragma once
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Json.h"
#include "platform/engine/World.h"
#include "platform/widgets/UICamera.h"
#include "support/UiRoot.h"

// A world with a UI root over a 1280 x 720 screen: "UIRoot/Camera" is an orthographic camera
// of half-height 360 with a UICamera, so one unit under it is one screen pixel and the centre
// of the screen (640, 360) is the camera's origin. `children` are placed under the camera.
struct UiFixture : ::testing::Test {
    engine::World world;

    engine::GameObject* camera = nullptr;

    void BuildUi(const engine::Json& children) {
        world.LoadSceneFromJson("ui", engine::Json{{"objects", engine::Json::array({UiRootObject(children)})}},
                                engine::LoadSceneMode::Single);
        camera = engine::GameObject::Find("Camera");
        ASSERT_NE(camera, nullptr);
    }

    engine::GameObject* Find(const char* path) {
        engine::Transform* t = camera->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }

    // Screen point of a camera-local point.
    static engine::Vector2 Screen(float x, float y) { return {640 + x, 360 + y}; }

    void Tap(engine::Vector2 at) {
        engine::Input::InjectTap(at);
        world.RunFrames(2);
    }
};
