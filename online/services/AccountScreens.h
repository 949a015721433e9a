#pragma once
#include <memory>

// What the account manager asks of the screens when the player logs out. The services sit
// below the screens, so they reach them only through this interface; every operation does
// nothing here, and the screens install their implementation at start.
class AccountScreens {
public:
    virtual ~AccountScreens() = default;

    // Closes every open popup and panel at once.
    virtual void CloseAllPopups() {}

    // The installed screens, or the do-nothing defaults.
    static AccountScreens& Current();
    // Replaces the installed screens; nothing puts the defaults back.
    static void Install(std::unique_ptr<AccountScreens> screens);
};
