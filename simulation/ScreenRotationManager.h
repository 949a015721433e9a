#pragma once
#include <optional>

#include "core/singletons/MonoSingleton.h"
#include "platform/engine/Screen.h"

// Keeps the screen in the landscape side the device is held in; portrait, flat and unknown
// device orientations change nothing.
class ScreenRotationManager : public MonoSingleton<ScreenRotationManager> {
public:
    std::optional<engine::ScreenOrientation> CurrentOrientation() const { return _currentOrientation; }

    void Start() override;
    void Update() override;

private:
    std::optional<engine::ScreenOrientation> _currentOrientation;
};
