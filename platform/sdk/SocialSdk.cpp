/*
 * Plays the SDK from one process-wide State. Init stores both callbacks and, by the answer chosen
 * in Reset, lets FinishStart run at once, from the main-thread queue, or when CompleteStart is
 * called.
 */
#include "platform/sdk/SocialSdk.h"

#include "platform/engine/MainThreadQueue.h"

namespace sdk {
namespace {

struct State {
    SocialSdk::StartAnswer answer = SocialSdk::StartAnswer::NextFrame;
    bool starting = false;
    bool initialized = false;
    int activations = 0;
    SocialSdk::InitDelegate onInitComplete;
    SocialSdk::HideDelegate onHide;
};

State& S() {
    static State state;
    return state;
}

void FinishStart() {
    State& s = S();
    // A posted finish can arrive after CompleteStart or Reset; with no start pending it does
    // nothing.
    if (!s.starting) return;
    s.starting = false;
    s.initialized = true;
    // Both flags are set by now, so the completion sees IsInitialized() true. It runs from a
    // local, so it may call Reset, which replaces the State.
    if (auto done = std::move(s.onInitComplete)) done();
}

}  // namespace

void SocialSdk::Reset(StartAnswer answer) {
    S() = State{};
    S().answer = answer;
}

bool SocialSdk::IsInitialized() { return S().initialized; }

void SocialSdk::Init(InitDelegate onInitComplete, HideDelegate onHideUnity) {
    State& s = S();
    if (s.starting || s.initialized) return;
    s.starting = true;
    s.onInitComplete = std::move(onInitComplete);
    s.onHide = std::move(onHideUnity);
    switch (s.answer) {
        case StartAnswer::InsideInit: FinishStart(); break;
        case StartAnswer::NextFrame: engine::MainThreadQueue::Post(FinishStart); break;
        case StartAnswer::Manual: break;
    }
}

void SocialSdk::ActivateApp() { ++S().activations; }

void SocialSdk::CompleteStart() { FinishStart(); }

void SocialSdk::ShowGame(bool isGameShown) {
    if (S().onHide) S().onHide(isGameShown);
}

int SocialSdk::activationCount() { return S().activations; }

}  // namespace sdk
