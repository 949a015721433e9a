/*
 * Drives the process-wide client manager through its whole life against servers on the local
 * machine. StartGameServer connects on the calling thread, SendProtocol hands over requests, and
 * the answers come back through event callbacks on a pump thread, so the test counts them in
 * atomics and waits for the counts. The steps build on one another: callbacks are set before the
 * first start, and they are cleared after ApplicationQuit because the manager outlives the test's
 * locals.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "ProtocolFixture.h"
#include "online/gameclient/C2GSProtocolData.h"
#include "online/gameclient/CWebClientManager.h"
#include "support/LoopbackGameServer.h"

using API::WebClient::CWebClientManager;
using namespace API::WebProtocol;

namespace {
// Polls every 2 ms for up to five seconds. The check after the loop still counts a condition that
// came true during the last sleep. No lock is taken, so conditions must read atomics or ask the
// manager.
template <class Condition>
bool WaitUntil(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end && !condition()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return condition();
}
}  // namespace

// One story, since the manager is the process's singleton: before a start, a failed start,
// a good start, answers routed to their events on the pump thread, a throwing callback, quit.
TEST(GameServerClient, StartRouteAndQuit) {
    API::WebClient::CWebClientManager::InitializeProtocols();
    LoopbackGameServer server;
    auto& manager = CWebClientManager::Instance();
    std::atomic<int> startFailures{0}, engineErrors{0}, refreshes{0}, rewards{0}, logins{0}, players{0};
    std::atomic<bool> onPump{false};
    const auto mainThread = std::this_thread::get_id();
    manager.StartGameServerExceptionHandler = [&](const std::exception& e) {
        EXPECT_STREQ(e.what(), "Failed to connect server");
        ++startFailures;
    };
    manager.EngineExceptionHandler = [&](auto code, const std::exception&) {
        EXPECT_EQ(code, YARQ::WebEngine::NetworkCommon::EEngineErrorCode::CANNOT_CONNECT_SERVER);
        ++engineErrors;
    };
    manager.RefreshRankingInfoAckEvent = [&](const GS2CProtocolData::CRefreshRankingInfoAck&) {
        // Compared with the test's own thread, this shows that the answer was delivered elsewhere.
        onPump = std::this_thread::get_id() != mainThread;
        ++refreshes;
    };
    // Stays at zero: no such request is sent, so a count here would mean an answer reached the
    // wrong event.
    manager.RecvRankingRewardAckEvent = [&](const GS2CProtocolData::CRecvRankingRewardAck&) { ++rewards; };
    manager.LoadAccountAckEvent = [&](const GS2CProtocolData::CLoadPlayerInfoAck&) {
        ++players;
        // The login is sent after this request, so its answer arriving shows that the pump
        // survived the throw.
        throw std::runtime_error("a game callback that fails");
    };
    manager.LoginAckEvent = [&](const GS2CProtocolData::CLoginAck& ack) {
        EXPECT_EQ(ack.PID, 77);
        ++logins;
    };

    manager.SendProtocol(C2GSProtocolData::CLoadPlayerInfoReq());  // no client yet: nothing
    EXPECT_TRUE(server.Requests().empty());

    manager.StartGameServer("http://127.0.0.1:1", 500);
    // Read without waiting: both handlers must have run before StartGameServer returns.
    EXPECT_EQ(startFailures, 1);
    EXPECT_EQ(engineErrors, 1);
    EXPECT_FALSE(manager.IsConnectedToGameServer());

    manager.StartGameServer(server.BaseUrl() + "/", 2000);
    // The path is appended as it is, so a base URL that ends in a slash gives two.
    EXPECT_EQ(manager.WebServerURL(), server.BaseUrl() + "//HandlingMessage.aspx");
    manager.EngineExceptionHandler = nullptr;
    manager.StartGameServer(server.BaseUrl(), 2000);
    ASSERT_TRUE(manager.IsConnectedToGameServer());
    EXPECT_EQ(manager.ReqeustTimeOut(), 2000);

    manager.SendProtocol(C2GSProtocolData::CRefreshRankingInfoReq());
    manager.SendProtocol(C2GSProtocolData::CLoadPlayerInfoReq());
    C2GSProtocolData::CLoginReq login;
    login.Login = API::Shared::CLoginInfo();
    login.Login->PID = 77;
    manager.SendProtocol(login);
    // The login goes out last, so waiting for its answer also covers the two requests before it.
    ASSERT_TRUE(WaitUntil([&] { return logins == 1; }));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(players, 1);
    EXPECT_TRUE(onPump);
    EXPECT_TRUE(WaitUntil([&] { return manager.IsGameServerQuiet(); }));

    // A later start keeps the pump. A server answering with a replayed answer of another
    // exchange: the request is resent within the budget, then dropped to OverResendExceptionHandler.
    LoopbackGameServer::Options replaying;
    replaying.reply = [](const YARQ::WebEngine::NetworkCommon::CMessage& request,
                         const std::vector<uint8_t>&) -> std::optional<LoopbackGameServer::Reply> {
        // An empty result leaves the request to the server's usual answer, so the handshake still
        // succeeds and only the mailbox request is spoiled.
        if (request.ProtocolID() != C2GSWebProtocol::LoadMailBoxReq) return std::nullopt;
        return LoopbackGameServer::Answer(YARQ::WebEngine::NetworkCommon::CPData_CheckConnectionAck(), 0, {});
    };
    LoopbackGameServer faulty(replaying);
    std::atomic<int> mails{0}, dropped{0};
    manager.LoadMailAckEvent = [&](const GS2CProtocolData::CLoadMailBoxAck&) { ++mails; };
    manager.OverResendExceptionHandler = [&](const CWebClientManager::Record& record) {
        EXPECT_EQ(record->ProtocolID(), C2GSWebProtocol::LoadMailBoxReq);
        ++dropped;
    };
    manager.StartGameServer(faulty.BaseUrl(), 2000);
    manager.SendProtocol(C2GSProtocolData::CLoadMailBoxReq());
    ASSERT_TRUE(WaitUntil([&] { return dropped == 1; }));
    EXPECT_TRUE(WaitUntil([&] { return manager.IsGameServerQuiet(); }));
    int sent = 0;
    for (const auto& seen : faulty.Requests())
        if (seen.id == static_cast<int32_t>(C2GSWebProtocol::LoadMailBoxReq)) {
            ++sent;
            // The new start numbers from 1 again, and a resend keeps the number of its record.
            EXPECT_EQ(seen.sequenceNum, 1);
        }
    EXPECT_EQ(sent, 4) << "the record and three resends";
    EXPECT_EQ(mails, 0);
    EXPECT_EQ(dropped, 1);

    manager.ApplicationQuit();
    // The callbacks capture locals of this test by reference, and the singleton would keep them
    // after those locals are gone.
    manager.LoadMailAckEvent = nullptr;
    manager.OverResendExceptionHandler = nullptr;
    manager.LoginAckEvent = nullptr;
    manager.LoadAccountAckEvent = nullptr;
    manager.RefreshRankingInfoAckEvent = nullptr;
    manager.RecvRankingRewardAckEvent = nullptr;
    manager.StartGameServerExceptionHandler = nullptr;
}
