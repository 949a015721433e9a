#pragma once
#include <gtest/gtest.h>

#include "platform/engine/EngineServices.h"
#include "platform/engine/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace testing_refdata {

// Engine services over a fresh persistent data folder, with the log captured.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ServicesOptions options;
        options.dataFolder = data.path();
        engine::EngineServices::Start(options);
    }
    void TearDown() override { engine::EngineServices::Shutdown(); }

    TempFolder data;
    engine::LogCapture log;
};

}  // namespace testing_refdata
