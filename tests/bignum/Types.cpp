#include "support/TestMain.h"

// The number tests use no component types.
void RegisterTestTypes() {}
