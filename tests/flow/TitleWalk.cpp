/*
 * Drives the main scene for the title tests: SetUp builds a world and a log capture, Start loads
 * the scene, RunFrames steps it, and States recovers the walk from the captured log. SetUp must
 * come before Start, which uses the world. RunFrames records the first sight of Ready in readyAt,
 * and RunToReady stops on that same field.
 */
#include "TitleWalk.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "content/versions/ClientVersion.h"
#include "core/singletons/CSingleton.h"
#include "core/helpers/CommonDefine.h"
#include "flow/PhaseManager.h"
#include "online/userlog/QZRNetworkManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/web/HttpClient.h"
#include "refdata/CReferenceManager.h"
#include "refdata/DataManager.h"
#include "support/TableArchive.h"
#include "platform/engine/DataFolders.h"

void TitleWalk::SetUp() {
    titleStartedAt = readyAt = -1;
    ClientVersion::CurrServer = ClientVersion::EServerGroupType::Release;
    DataManager::Instance().Clear();
    LocalizationManager::Reset();
    log = std::make_unique<engine::LogCapture>();
    engine::WorldOptions options;
    options.services.dataFolder = data.path();
    world = std::make_unique<engine::World>(options);
    player = player::ScriptedPlayer::FromResource("Autoplay/FirstTimePlayer");
}

void TitleWalk::TearDown() {
    // Waits for requests still in flight, so that none is running while the world is destroyed.
    web::HttpClient::WaitForAll();
    world.reset();
    log.reset();
    CommonDefine::resource_url.clear();
    LocalizationManager::Reset();
}

void TitleWalk::Start(const std::string& resourceServer, sdk::SocialSdk::StartAnswer answer) {
    CommonDefine::resource_url = resourceServer;
    sdk::SocialSdk::Reset(answer);
    QZRNetworkManager::Instance();
    // Taken before the load, so the title cannot have begun earlier than the moment that waits are
    // measured from.
    titleStartedAt = engine::Time::timeAsDouble();
    ASSERT_NE(world->LoadSceneNow("Main"), nullptr);
}

void TitleWalk::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        world->Step();
        if (player) player->AfterFrame();
        // Only the first frame in Ready counts; later frames leave the time as it is.
        if (readyAt < 0 && PhaseManager::Instance().CurrentPhase() == Phase::Ready) readyAt = engine::Time::timeAsDouble();
        // Leaves the worker threads of loopback requests time to answer.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

bool TitleWalk::RunToReady(int frames) {
    // Returns at once if an earlier RunFrames already saw Ready, since only SetUp puts readyAt
    // back to -1.
    for (int i = 0; i < frames && readyAt < 0; ++i) RunFrames(1);
    return readyAt >= 0;
}

std::vector<std::string> TitleWalk::States() const {
    std::vector<std::string> states;
    const std::string prefix = "title state: ";
    // Position 0 is the only one tried, so the prefix must open the entry: "title state: Terms"
    // yields "Terms", while a line quoting it further on is skipped.
    for (const auto& entry : log->entries())
        if (entry.text.rfind(prefix, 0) == 0) states.push_back(entry.text.substr(prefix.size()));
    return states;
}

void TitleWalk::AgreeToTerms() {
    engine::PlayerPrefs::SetInt("IsPrivacyPolicyAgree", 1);
    engine::PlayerPrefs::SetInt("IsPrivacyNoticeAgree", 1);
}

const std::vector<std::string>& TitleWalk::FullWalk() {
    static const std::vector<std::string> walk = {"TitleIntro",      "FacebookInit", "ResourceServerCheck",
                                                  "RecommendUpdateApp", "GameServerLogin", "Terms", "Complete"};
    return walk;
}

std::string TitleWalk::PackTables(const std::vector<std::pair<std::string, std::string>>& changes) {
    return PackTableArchive(changes);
}
