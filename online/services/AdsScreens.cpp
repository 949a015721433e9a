/*
 * Hands lookup and replacement of the advertisement screens to InstalledInterface; AdsManager
 * reaches its notice and popups through Current.
 */
#include "online/services/AdsScreens.h"

#include "core/helpers/InstalledInterface.h"

AdsScreens& AdsScreens::Current() { return InstalledInterface<AdsScreens>::Current(); }

void AdsScreens::Install(std::unique_ptr<AdsScreens> screens) { InstalledInterface<AdsScreens>::Install(std::move(screens)); }
