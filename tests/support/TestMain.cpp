/*
 * Starts GoogleTest, registers the program's component types, then runs its tests.
 */
#include <gtest/gtest.h>

#include "support/TestMain.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    RegisterTestTypes();
    return RUN_ALL_TESTS();
}
