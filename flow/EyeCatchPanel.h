#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

// The first scene's script: applies the stored music and effect volumes, shows the eye-catch
// for 3.5 s of game time, then loads the scene "Splash".
class EyeCatchPanel : public engine::Behaviour {
public:
    static constexpr const char* playerprefs_bgmvolume = "SoundBGValue";
    static constexpr const char* playerprefs_effectvolume = "SoundFXValue";
    static constexpr float ShowTime = 3.5f;

    void Start() override;

private:
    engine::Routine StartUp();
};
