/*
 * Names the top-level states and turns them into text at compile time or at run time.
 */
#pragma once
#include <cstdint>
#include <string_view>

// The game's top-level states.
enum class Phase : int32_t { None = -1, Title = 0, Ready = 1, Main = 2, ChangeStage = 3 };

constexpr std::string_view ToString(Phase phase) {
    switch (phase) {
        case Phase::None: return "None";
        case Phase::Title: return "Title";
        case Phase::Ready: return "Ready";
        case Phase::Main: return "Main";
        case Phase::ChangeStage: return "ChangeStage";
    }
    // Reached only by a value outside the enumerators, such as static_cast<Phase>(7).
    return "?";
}
