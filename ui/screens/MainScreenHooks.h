#pragma once

// Installs what the main screen's buttons open (PanelMain::hooks): the collection, the
// restaurant upgrades, the settings, the stage-completed popup or the last-stage invitation,
// the offline earnings, and its rewarded advertisements. Called once at start by the phase
// manager of the main scene.
void InstallMainScreenHooks();
