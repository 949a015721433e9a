#pragma once

namespace engine {
class Object;
}

// The full-screen popups' hold on the "no flying coins" switch: each holds it from OnIn to
// OnOut, so that coin and gem gains refresh the counters at once while a popup covers them.
struct FlyEffects {
    static void Hold(const engine::Object* popup);
    static void Release(const engine::Object* popup);
};
