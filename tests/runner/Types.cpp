#include "support/TestMain.h"

// The runner cases drive the real game binary; they make no components themselves.
void RegisterTestTypes() {}
