/*
 * Polls the device orientation every frame and sets the screen only when the landscape side
 * differs from the one remembered.
 */
#include "simulation/ScreenRotationManager.h"

#include "platform/engine/Input.h"

void ScreenRotationManager::Start() {
    const engine::ScreenOrientation screen = engine::Screen::orientation();
    // A screen that starts in landscape is remembered, so Update does not set the same side again.
    // Otherwise the value stays empty and the first landscape reading is applied.
    if (screen == engine::ScreenOrientation::LandscapeLeft || screen == engine::ScreenOrientation::LandscapeRight)
        _currentOrientation = screen;
}

void ScreenRotationManager::Update() {
    std::optional<engine::ScreenOrientation> wanted;
    switch (engine::Input::deviceOrientation()) {
        case engine::DeviceOrientation::LandscapeLeft: wanted = engine::ScreenOrientation::LandscapeLeft; break;
        case engine::DeviceOrientation::LandscapeRight: wanted = engine::ScreenOrientation::LandscapeRight; break;
        default: return;
    }
    if (wanted == _currentOrientation) return;
    _currentOrientation = wanted;
    engine::Screen::SetOrientation(*wanted);
}
