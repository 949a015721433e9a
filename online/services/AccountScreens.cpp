#include "online/services/AccountScreens.h"

#include <utility>

namespace {

std::unique_ptr<AccountScreens>& Installed() {
    static std::unique_ptr<AccountScreens> screens = std::make_unique<AccountScreens>();
    return screens;
}

}  // namespace

AccountScreens& AccountScreens::Current() { return *Installed(); }

void AccountScreens::Install(std::unique_ptr<AccountScreens> screens) {
    if (screens) Installed() = std::move(screens);
}
