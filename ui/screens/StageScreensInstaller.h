#pragma once

// Installs the screens' side of StageScreens (simulation/StageScreens.h). Called once at start
// by the phase manager of the main scene, before the first stage loads.
void InstallStageScreens();
