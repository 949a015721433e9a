#pragma once
#include "platform/engine/ServicesOptions.h"

namespace engine {

// The World's one seam to the engine services.
//
// Start resets every service from the options: random generator, time, clock,
// application (folders, device id), preferences (loaded), screen, input, main-thread
// queue, resources. BeginFrame runs the services' part of a frame, in this order:
//   1. Time::BeginFrame(step), then the clock moves by the same unscaled step;
//   2. Input::BeginFrame() applies this frame's input;
//   3. MainThreadQueue::Drain() runs work posted by other threads;
//   4. Resources::CompleteAsyncLoads() completes async resource loads.
// EndFrame runs after the frame's last step: what the game keeps is written when due
// (SavePoint::EndFrame). Save writes it at once (at pause and at quit). Shutdown saves again
// (what the destroyed objects changed) and ends the run.
class EngineServices {
public:
    static void Start(const ServicesOptions& options);
    static void BeginFrame(float step);
    static void EndFrame();
    static void Save();
    static void Shutdown();
};

}  // namespace engine
