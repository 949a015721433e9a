#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/singletons/CSingleton.h"
#include "core/helpers/EStoreType.h"
#include "online/gameclient/CBuildVersion.h"
#include "online/gameclient/CResultResourceServer.h"
#include "online/gameclient/GS2CProtocolData.h"
#include "online/webengine/CNetClient.h"
#include "platform/web/HttpResponse.h"

namespace API::WebClient {

using YARQ::WebEngine::NetworkCommon::CBuildVersion;
using YARQ::WebEngine::NetworkCommon::CResultResourceServer;
using YARQ::WebEngine::NetworkCommon::EServerGroupType;

using YARQ::WebEngine::NetClient::CNetClient;
using YARQ::WebEngine::NetworkCommon::CProtocolData;
using YARQ::WebEngine::NetworkCommon::EEngineErrorCode;
using YARQ::WebEngine::NetworkCommon::EProtocolID;

// The game's web client: the resource-server check, and the connection to the game server.
// One process-wide instance. The check's answer handler is called on the main thread,
// exactly once per check. The game-server client runs asynchronously: a pump thread sends
// queued records and calls the answer events and most handlers; resend decisions run on
// thread-pool threads. Game callbacks must hand their work to the main thread themselves.
class CWebClientManager : public YARQ::Engine::Utility::CSingleton<CWebClientManager>,
                          public YARQ::WebEngine::NetworkCommon::IProtocolMethodHandler {
public:
    using Record = std::shared_ptr<CProtocolData>;
    template <class T>
    using Event = std::function<void(const T&)>;

    std::function<void(const CResultResourceServer&)> CheckResourceServerHandler;
    std::function<void(const std::exception&)> ExceptionHandler;
    std::function<void(const std::string&)> DebugHandler;
    std::function<void(EProtocolID)> BeginRequestHandler;
    std::function<void(const Record&)> BeginResponseHandler;
    std::function<bool(const Record&)> SendingTimeOutException;
    std::function<void(API::Shared::EErrorCode)> NotifyFilterErrorHandler;
    std::function<void(bool)> CheckConnectionHandler;
    std::function<void(EEngineErrorCode, const std::exception&)> EngineExceptionHandler;
    std::function<void(const std::exception&)> StartGameServerExceptionHandler;
    std::function<void(const Record&)> OverResendExceptionHandler;

    Event<API::WebProtocol::GS2CProtocolData::CLoginAck> LoginAckEvent;
    Event<API::WebProtocol::GS2CProtocolData::CSearchRankingRecordAck> SearchRankingRecordAckEvent;
    Event<API::WebProtocol::GS2CProtocolData::CRefreshRankingInfoAck> RefreshRankingInfoAckEvent;
    Event<API::WebProtocol::GS2CProtocolData::CRecvRankingRewardAck> RecvRankingRewardAckEvent;
    Event<API::WebProtocol::GS2CProtocolData::CChangeNickNameAck> ChangeNickNameAckEvent;
    Event<API::WebProtocol::GS2CProtocolData::CLoadMailBoxAck> LoadMailAckEvent;
    Event<API::WebProtocol::GS2CProtocolData::CLoadPlayerInfoAck> LoadAccountAckEvent;
    Event<API::WebProtocol::GS2CProtocolData::CApplyMailBoxAck> ApplyMailBoxAckEvent;
    Event<API::WebProtocol::GS2CProtocolData::CAllowTargetedAdAck> AllowTargetedAdAckEvent;
    Event<API::WebProtocol::GS2CProtocolData::CAllowUnder16Ack> AllowUnder16AckEvent;

    CWebClientManager();

    // Sets the check address (an absolute URL), the store and the build version text (the
    // store's build text when empty). False, with the error passed to ExceptionHandler, when
    // one of them is unusable; an unusable address leaves the client without an address, so
    // that a check then fails at once.
    bool Initialize(const std::string& resourceServerURL, EStoreType storeType, const std::string& buildVersion);

    // Posts the check request and returns; the handler receives the parsed answer, or after any
    // failure (no address, no connection, time-out, bad answer) an answer whose ErrorCode is
    // INVALID unless the answer's own code was read first. requestTimeout is in milliseconds,
    // at least 1000.
    void CheckResourceServer(int32_t curResourceVersion, EServerGroupType forcedServerGroupType,
                             int32_t requestTimeout);

    // Reads a check answer: the result and, when reading stopped early, the error (also for a
    // member the reader takes that holds an object or a list).
    static CResultResourceServer ReadResourceServerAnswer(const web::HttpResponse& response, std::string& error);

    // Connects to the game server at base address + "/HandlingMessage.aspx" (blocking for the
    // handshake) and starts the pump thread once; failures go to StartGameServerExceptionHandler.
    void StartGameServer(const std::string& webServerURL, int32_t webServerTimeout);
    // Queues a request on the client; nothing without one; failures go to ExceptionHandler.
    void SendProtocol(const CProtocolData& reqProtocolData);
    void CheckConnectionAsync();
    // Stops the pump after its current step, aborts the exchange in flight and joins the pump.
    void ApplicationQuit();
    // No client, or one with nothing queued, in flight or being handed over.
    bool IsGameServerQuiet() const;

    bool IsConnectedToGameServer() const { return m_isConnectedToGameServer.load(); }
    const std::string& WebServerURL() const { return m_WebServerURL; }
    std::shared_ptr<CNetClient> NetClient() const;
    // The game's protocols, handlers and records (the registry's application module).
    static const YARQ::WebEngine::NetworkCommon::ProtocolModule& GameModule();
    // Fills the process's protocol registry with the game's module and the library's, once
    // per process (later calls do nothing; a failure is raised to the first caller only).
    static void InitializeProtocols();

    EStoreType StoreType() const { return m_storeType; }
    const CBuildVersion& BuildVersion() const { return m_buildVersion; }
    int32_t ReqeustTimeOut() const { return m_requestTimeOut; }
    const std::string& ResourceServerURL() const { return m_ResourceServerURL; }

private:
    void PumpLoop();
    void _OnStartGameServerExceptionHandler(const std::exception& ex);
    void _OnReceivedProtocol(const Record& protocolData);
    void _OnSendingProtocolException(const std::weak_ptr<CNetClient>& client, const YARQ::WebEngine::NetworkCommon::EngineException& e,
                                     int64_t sequenceNum, const Record& protocolData);
    void _OnSendingTimeOutException(const std::weak_ptr<CNetClient>& client, int64_t sequenceNum,
                                    const Record& protocolData);
    void _OnLoginAck(const API::WebProtocol::GS2CProtocolData::CLoginAck& ack);
    void _OnSearchRankingRecordAck(const API::WebProtocol::GS2CProtocolData::CSearchRankingRecordAck& ack);
    void _OnRecvRankingRewardAck(const API::WebProtocol::GS2CProtocolData::CRecvRankingRewardAck& ack);
    void _OnRecvRankingRewardAck(const API::WebProtocol::GS2CProtocolData::CRefreshRankingInfoAck& ack);
    void ChangeNickNameAck(const API::WebProtocol::GS2CProtocolData::CChangeNickNameAck& ack);
    void LoadMailAck(const API::WebProtocol::GS2CProtocolData::CLoadMailBoxAck& ack);
    void LoadPlayerInfoAck(const API::WebProtocol::GS2CProtocolData::CLoadPlayerInfoAck& ack);
    void _OnApplyMailBoxAck(const API::WebProtocol::GS2CProtocolData::CApplyMailBoxAck& ack);
    void AllowTargetedAdAck(const API::WebProtocol::GS2CProtocolData::CAllowTargetedAdAck& ack);
    void AllowUnder16Ack(const API::WebProtocol::GS2CProtocolData::CAllowUnder16Ack& ack);

    void ResourceRequestCallback(const web::HttpResponse& response);
    void ReportError(const std::string& message);
    void Answer(const CResultResourceServer& result);

    std::string m_ResourceServerURL;
    EStoreType m_storeType = EStoreType::None;
    CBuildVersion m_buildVersion = CBuildVersion::MinValue();
    int32_t m_requestTimeOut = 15000;

    std::string m_WebServerURL;
    mutable std::mutex m_clientLock;
    std::shared_ptr<CNetClient> m_NetClient;  // guarded by m_clientLock
    std::thread m_thread;
    std::atomic<bool> m_isConnectedToGameServer{false};
    std::atomic<bool> IsQuit{false};
};

}  // namespace API::WebClient
