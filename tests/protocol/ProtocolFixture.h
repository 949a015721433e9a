#pragma once
#include <gtest/gtest.h>

#include "online/gameclient/CWebClientManager.h"
#include "online/webengine/CProtocolMethodManager.h"

// The process's protocol registry holds the game's module (once per test program).
class ProtocolFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        API::WebClient::CWebClientManager::InitializeProtocols();
    }
};
