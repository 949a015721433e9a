#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/LogCapture.h"
#include "platform/engine/World.h"
#include "platform/player/ScriptedPlayer.h"
#include "platform/sdk/SocialSdk.h"
#include "support/TempFolder.h"

// A run of the main scene from its start, on a fresh data folder: the phase manager enters the
// title, whose walk the test steps (with the first-time scripted player answering the popups)
// and reads back from the log.
class TitleWalk : public ::testing::Test {
public:
    // The archive of the design tables with changed authored files (name -> new content, an
    // empty content removes the table).
    static std::string PackTables(const std::vector<std::pair<std::string, std::string>>& changes);

protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the main scene with this resource-server address and social-SDK answer.
    void Start(const std::string& resourceServer,
               sdk::SocialSdk::StartAnswer answer = sdk::SocialSdk::StartAnswer::NextFrame);
    // Steps until the current phase is Ready or `frames` frames have run; whether it is Ready.
    bool RunToReady(int frames = 600);
    void RunFrames(int frames);
    // The title states entered, in order, as the log names them.
    std::vector<std::string> States() const;
    // Consent already given: no terms popup.
    void AgreeToTerms();
    static const std::vector<std::string>& FullWalk();

    TempFolder data;
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::World> world;
    std::optional<player::ScriptedPlayer> player;
    double titleStartedAt = -1;
    double readyAt = -1;
};
