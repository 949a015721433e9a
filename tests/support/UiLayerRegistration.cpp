/*
 * Gives a test program the interface layer's component types as its registration.
 */
#include "support/TestMain.h"

#include "support/LayerTypes.h"

void RegisterTestTypes() { RegisterUiLayerTypes(); }
