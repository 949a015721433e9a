/*
 * Hands lookup and replacement of the logout screens to InstalledInterface; AccountManager::Logout
 * closes popups through Current.
 */
#include "online/services/AccountScreens.h"

#include "core/helpers/InstalledInterface.h"

AccountScreens& AccountScreens::Current() { return InstalledInterface<AccountScreens>::Current(); }

void AccountScreens::Install(std::unique_ptr<AccountScreens> screens) { InstalledInterface<AccountScreens>::Install(std::move(screens)); }
