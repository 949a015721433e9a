/*
 * Implements the test program's type registration by forwarding to the app's list.
 */
#include "support/TestMain.h"

#include "app/AllTypes.h"

void RegisterTestTypes() { RegisterAllTypes(); }
