/*
 * Hooks a trial of the game-server connection into the first entry to Ready. Install only stores
 * the callback; the callback sets the web client's handlers, starts the connection and sends the
 * requests. The runner then waits on the exchanges before frames and stops the client at quit.
 */
#include "GameServerProbe.h"

#include <chrono>
#include <thread>

#include "flow/ReadyHooks.h"
#include "online/gameclient/C2GSProtocolData.h"
#include "online/gameclient/CWebClientManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"

namespace {

using API::WebClient::CWebClientManager;

// The text is moved into the queued task, so it outlives the handler that made it, and the line is
// logged when the main-thread queue runs.
void Report(std::string line) {
    engine::MainThreadQueue::Post([line = std::move(line)] { engine::Log::Info(line); });
}

// Says that Install ran, not that a connection exists. Without it, waiting and stopping do
// nothing, so the runner can call both on every run.
bool s_installed = false;

}  // namespace

void GameServerProbe::Install(const std::string& baseUrl) {
    s_installed = true;
    // The address is captured by value because the callback runs after Install has returned.
    ReadyHooks::SetFirstEntry([baseUrl] {
        auto& manager = CWebClientManager::Instance();
        // The handlers are set before StartGameServer, so a failure while starting is reported
        // too.
        manager.StartGameServerExceptionHandler = [](const std::exception& e) {
            Report(std::string("game server: StartGameServerExceptionHandler: ") + e.what());
        };
        manager.EngineExceptionHandler = [](API::WebClient::EEngineErrorCode, const std::exception& e) {
            Report(std::string("game server: EngineExceptionHandler: ") + e.what());
        };
        manager.ExceptionHandler = [](const std::exception& e) { Report(std::string("game server: ExceptionHandler: ") + e.what()); };
        manager.OverResendExceptionHandler = [](const CWebClientManager::Record& record) {
            Report("game server: OverResendExceptionHandler: dropped " +
                   YARQ::WebEngine::NetworkCommon::ToString(record->ProtocolID()));
        };
        manager.CheckConnectionHandler = [](bool result) {
            Report(std::string("game server: check ") + (result ? "true" : "false"));
        };
        manager.LoadAccountAckEvent = [](const API::WebProtocol::GS2CProtocolData::CLoadPlayerInfoAck& ack) {
            Report("game server: LoadPlayerInfoAck " + API::Shared::ToString(ack.ErrorCode));
        };
        manager.StartGameServer(baseUrl, manager.ReqeustTimeOut());
        // Without a connection the probe ends here and queues nothing.
        if (!manager.IsConnectedToGameServer()) return;
        auto client = manager.NetClient();
        engine::Log::Info("game server: connected, peer " + YARQ::WebEngine::NetworkCommon::ToString(client->PeerID()) +
                          ", budget " + std::to_string(client->MaxReSendCnt()));
        manager.CheckConnectionAsync();
        manager.SendProtocol(API::WebProtocol::C2GSProtocolData::CLoadPlayerInfoReq());
    });
}

void GameServerProbe::WaitForExchanges() {
    if (!s_installed) return;
    auto& manager = CWebClientManager::Instance();
    // In milliseconds: a time-out of 5000 gives a limit of 11000. The steady clock keeps the limit
    // true when the system time is changed.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * manager.ReqeustTimeOut() + 1000);
    while (!manager.IsGameServerQuiet() && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void GameServerProbe::Stop() {
    if (s_installed) CWebClientManager::Instance().ApplicationQuit();
}
