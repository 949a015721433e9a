#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/World.h"

// Steps frames of the world until `done` holds or `limit` of real time has passed, sleeping a
// little between frames: for waits on worker threads (loopback servers, file reads) that the
// frame loop cannot outrun. Answers whether `done` held.
inline bool StepUntil(engine::World& world, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        world.Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}
