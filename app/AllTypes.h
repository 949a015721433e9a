#pragma once

// Registers the component types of every game library: the one list of them, called by the
// runner at start and by the test programs that load every scene.
void RegisterAllTypes();
