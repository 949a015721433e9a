#pragma once
#include <functional>

// What runs when the Ready phase is entered for the first time in a run. Empty by default;
// the runner installs its game-server probe here (an upper layer, so it is handed in).
class ReadyHooks {
public:
    static void SetFirstEntry(std::function<void()> hook);
    static void FirstEntry();
};
