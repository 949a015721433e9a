#pragma once
#include <gtest/gtest.h>

#include "platform/engine/EngineServices.h"
#include "platform/engine/ServicesOptions.h"

// Fresh engine services (a temporary data folder, the virtual clock) for each test.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::EngineServices::Start(options()); }
    void TearDown() override { engine::EngineServices::Shutdown(); }
    virtual engine::ServicesOptions options() const { return {}; }
    static void Frame() { engine::EngineServices::BeginFrame(1.0f / 60.0f); }
};
