#pragma once

// Installs the screens' side of AccountScreens (online/services/AccountScreens.h): closing
// every popup at a logout. Called once at start by the phase manager of the main scene.
void InstallAccountScreens();
