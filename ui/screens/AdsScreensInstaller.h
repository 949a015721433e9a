#pragma once

// Installs the screens' side of AdsScreens (online/services/AdsScreens.h): the advertisement
// notice, the failure popup and the touch defence. Called once at start by the phase manager of
// the main scene.
void InstallAdsScreens();
