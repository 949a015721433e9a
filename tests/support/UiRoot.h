#pragma once
#include <utility>

#include "platform/engine/Json.h"

// The headless interface root that screen tests and benchmarks build on: "UIRoot" (a Root)
// holding "Camera", the orthographic interface camera (half-height 360), with `widgets` below
// the camera.
inline engine::Json UiRootObject(engine::Json widgets = engine::Json::array()) {
    engine::Json camera = {{"name", "Camera"},
                           {"components", engine::Json::array({engine::Json{{"type", "Camera"}, {"orthographic", true},
                                                                            {"orthographicSize", 360}},
                                                               engine::Json{{"type", "UICamera"}}})}};
    if (!widgets.empty()) camera["children"] = std::move(widgets);
    return {{"name", "UIRoot"},
            {"components", engine::Json::array({engine::Json{{"type", "Root"}}})},
            {"children", engine::Json::array({std::move(camera)})}};
}

// A scene of the interface root followed by `others`.
inline engine::Json UiRootScene(const engine::Json& others = engine::Json::array()) {
    engine::Json objects = engine::Json::array({UiRootObject()});
    for (const engine::Json& object : others) objects.push_back(object);
    return {{"objects", std::move(objects)}};
}
