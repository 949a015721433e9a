#pragma once
#include <functional>
#include <memory>

// What the advertisement manager asks of the screens: its notice and failure popups and the
// touch defence. The services sit below the screens, so they reach them only through this
// interface; every operation does nothing here (a failure popup cannot be made), and the
// screens install their implementation at start.
class AdsScreens {
public:
    virtual ~AdsScreens() = default;

    // Opens the notice that an advertisement is about to start (a popup at level Bottom, no
    // sound, sub-panels visible).
    virtual void OpenNotice() {}
    // Closes the notice at once when it is open.
    virtual void CloseNotice() {}
    // Opens the failure popup (a popup at level Bottom, no sound) whose dismissal runs onClose;
    // false when the popup cannot be made.
    virtual bool OpenFailure(std::function<void()> /*onClose*/) { return false; }
    // The blocker of every touch and the back key, on without automatic release, and off.
    virtual void OpenTouchDefence() {}
    virtual void CloseTouchDefence() {}

    // The installed screens, or the do-nothing defaults.
    static AdsScreens& Current();
    // Replaces the installed screens; nothing puts the defaults back.
    static void Install(std::unique_ptr<AdsScreens> screens);
};
