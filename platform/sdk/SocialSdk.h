#pragma once
#include <functional>

namespace sdk {

// Stand-in for the social-network SDK: a start that reports its end through a completion
// callback, app-activation reports, and a hide callback for the times the SDK covers the
// game. Process-wide; tests choose how a start answers with Reset.
class SocialSdk {
public:
    enum class StartAnswer {
        NextFrame,   // the completion arrives at the next drain of the main-thread queue
        InsideInit,  // the completion runs inside Init, before it returns
        Manual,      // the completion waits for CompleteStart()
    };
    using InitDelegate = std::function<void()>;
    // isGameShown: false when the SDK covers the game, true when the game shows again.
    using HideDelegate = std::function<void(bool isGameShown)>;

    static void Reset(StartAnswer answer = StartAnswer::NextFrame);

    static bool IsInitialized();
    // Starts the SDK; a second call while a start is pending or done does nothing.
    static void Init(InitDelegate onInitComplete, HideDelegate onHideUnity);
    static void ActivateApp();

    // --- stand-in controls ---
    // Ends a pending start now (Manual answer).
    static void CompleteStart();
    // The SDK covers (false) or uncovers (true) the game.
    static void ShowGame(bool isGameShown);
    static int activationCount();
};

}  // namespace sdk
