#include "support/TestMain.h"

// The protocol tests make no components.
void RegisterTestTypes() {}
