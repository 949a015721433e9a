// The game-server part of CWebClientManager: start, pump, sending, answer events, resends.
#include <chrono>

#include "online/gameclient/C2GSProtocolData.h"
#include "online/gameclient/CWebClientManager.h"

namespace API::WebClient {

using namespace API::WebProtocol;
using namespace API::WebProtocol::GS2CProtocolData;
using YARQ::WebEngine::NetClient::ENetIOType;
using YARQ::WebEngine::NetworkCommon::CProtocolMethodManager;
using YARQ::WebEngine::NetworkCommon::ECryptographicKeySize;
using YARQ::WebEngine::NetworkCommon::EngineException;
using YARQ::WebEngine::NetworkCommon::HandlerEntry;
using YARQ::WebEngine::NetworkCommon::ProtocolModule;
using YARQ::WebEngine::NetworkCommon::RecordEntry;

namespace {
// How long the pump sleeps at most when a step found nothing to do (it wakes at once when a
// record is queued, an answer arrives or an exchange ends).
constexpr auto kIdleWait = std::chrono::milliseconds(50);
}  // namespace

// The immediately called lambda builds the module on first use. Initialization of a function-local
// static is thread-safe, and the returned reference stays valid for the life of the process. The
// lists belong together: a new protocol needs a definer and a record, an acknowledgement also
// needs a handler, and a request that expects one needs an answer pair.
const ProtocolModule& CWebClientManager::GameModule() {
    static const ProtocolModule module = [] {
        using namespace C2GSProtocolData;
        ProtocolModule m;
        m.definers = {
            {"C2GSWebProtocol", "LoginReq", C2GSWebProtocol::LoginReq},
            {"C2GSWebProtocol", "SearchRankingRecordReq", C2GSWebProtocol::SearchRankingRecordReq},
            {"C2GSWebProtocol", "RecvRankingRewardReq", C2GSWebProtocol::RecvRankingRewardReq},
            {"C2GSWebProtocol", "RefreshRankingInfoReq", C2GSWebProtocol::RefreshRankingInfoReq},
            {"C2GSWebProtocol", "ChangeNickNameReq", C2GSWebProtocol::ChangeNickNameReq},
            {"C2GSWebProtocol", "LoadMailBoxReq", C2GSWebProtocol::LoadMailBoxReq},
            {"C2GSWebProtocol", "LoadPlayerInfoReq", C2GSWebProtocol::LoadPlayerInfoReq},
            {"C2GSWebProtocol", "ApplyMailBoxReq", C2GSWebProtocol::ApplyMailBoxReq},
            {"C2GSWebProtocol", "SwitchPlayerDataReq", C2GSWebProtocol::SwitchPlayerDataReq},
            {"C2GSWebProtocol", "PingReq", C2GSWebProtocol::PingReq},
            {"C2GSWebProtocol", "AllowTargetedAdReq", C2GSWebProtocol::AllowTargetedAdReq},
            {"C2GSWebProtocol", "AllowUnder16Req", C2GSWebProtocol::AllowUnder16Req},
            {"GS2CWebProtocol", "LoginAck", GS2CWebProtocol::LoginAck},
            {"GS2CWebProtocol", "SearchRankingRecordAck", GS2CWebProtocol::SearchRankingRecordAck},
            {"GS2CWebProtocol", "RecvRankingRewardAck", GS2CWebProtocol::RecvRankingRewardAck},
            {"GS2CWebProtocol", "RefreshRankingInfoAck", GS2CWebProtocol::RefreshRankingInfoAck},
            {"GS2CWebProtocol", "ChangeNickNameAck", GS2CWebProtocol::ChangeNickNameAck},
            {"GS2CWebProtocol", "LoadMailBoxAck", GS2CWebProtocol::LoadMailBoxAck},
            {"GS2CWebProtocol", "LoadPlayerInfoAck", GS2CWebProtocol::LoadPlayerInfoAck},
            {"GS2CWebProtocol", "ApplyMailBoxAck", GS2CWebProtocol::ApplyMailBoxAck},
            {"GS2CWebProtocol", "AllowTargetedAdAck", GS2CWebProtocol::AllowTargetedAdAck},
            {"GS2CWebProtocol", "AllowUnder16Ack", GS2CWebProtocol::AllowUnder16Ack},
        };
        using M = CWebClientManager;
        // Maps each acknowledgement id to the member function that raises its event.
        // _OnRecvRankingRewardAck is overloaded for two record types, so those two entries name
        // the type explicitly; deduction could not choose between the overloads.
        m.handlers = {
            HandlerEntry(GS2CWebProtocol::LoginAck, &M::_OnLoginAck),
            HandlerEntry(GS2CWebProtocol::SearchRankingRecordAck, &M::_OnSearchRankingRecordAck),
            HandlerEntry<M, CRecvRankingRewardAck>(GS2CWebProtocol::RecvRankingRewardAck, &M::_OnRecvRankingRewardAck),
            HandlerEntry<M, CRefreshRankingInfoAck>(GS2CWebProtocol::RefreshRankingInfoAck, &M::_OnRecvRankingRewardAck),
            HandlerEntry(GS2CWebProtocol::ChangeNickNameAck, &M::ChangeNickNameAck),
            HandlerEntry(GS2CWebProtocol::LoadMailBoxAck, &M::LoadMailAck),
            HandlerEntry(GS2CWebProtocol::LoadPlayerInfoAck, &M::LoadPlayerInfoAck),
            HandlerEntry(GS2CWebProtocol::ApplyMailBoxAck, &M::_OnApplyMailBoxAck),
            HandlerEntry(GS2CWebProtocol::AllowTargetedAdAck, &M::AllowTargetedAdAck),
            HandlerEntry(GS2CWebProtocol::AllowUnder16Ack, &M::AllowUnder16Ack),
        };
        // One entry for each definer above: twelve requests and ten acknowledgements.
        m.records = {
            RecordEntry<CLoginReq>(),          RecordEntry<CSearchRankingRecordReq>(), RecordEntry<CRecvRankingRewardReq>(),
            RecordEntry<CRefreshRankingInfoReq>(), RecordEntry<CChangeNickNameReq>(), RecordEntry<CLoadMailBoxReq>(),
            RecordEntry<CLoadPlayerInfoReq>(), RecordEntry<CApplyMailBoxReq>(),     RecordEntry<CSwitchPlayerDataReq>(),
            RecordEntry<CPingReq>(),           RecordEntry<CAllowTargetedAdReq>(),     RecordEntry<CAllowUnder16Req>(),
            RecordEntry<CLoginAck>(),          RecordEntry<CSearchRankingRecordAck>(), RecordEntry<CRecvRankingRewardAck>(),
            RecordEntry<CRefreshRankingInfoAck>(), RecordEntry<CChangeNickNameAck>(), RecordEntry<CLoadMailBoxAck>(),
            RecordEntry<CLoadPlayerInfoAck>(), RecordEntry<CApplyMailBoxAck>(),     RecordEntry<CAllowTargetedAdAck>(),
            RecordEntry<CAllowUnder16Ack>(),
        };
        // Pairs a request with the acknowledgement that answers it. SwitchPlayerDataReq and
        // PingReq are absent because no acknowledgement is defined for them.
        m.answers = {
            {C2GSWebProtocol::LoginReq, GS2CWebProtocol::LoginAck},
            {C2GSWebProtocol::SearchRankingRecordReq, GS2CWebProtocol::SearchRankingRecordAck},
            {C2GSWebProtocol::RecvRankingRewardReq, GS2CWebProtocol::RecvRankingRewardAck},
            {C2GSWebProtocol::RefreshRankingInfoReq, GS2CWebProtocol::RefreshRankingInfoAck},
            {C2GSWebProtocol::ChangeNickNameReq, GS2CWebProtocol::ChangeNickNameAck},
            {C2GSWebProtocol::LoadMailBoxReq, GS2CWebProtocol::LoadMailBoxAck},
            {C2GSWebProtocol::LoadPlayerInfoReq, GS2CWebProtocol::LoadPlayerInfoAck},
            {C2GSWebProtocol::ApplyMailBoxReq, GS2CWebProtocol::ApplyMailBoxAck},
            {C2GSWebProtocol::AllowTargetedAdReq, GS2CWebProtocol::AllowTargetedAdAck},
            {C2GSWebProtocol::AllowUnder16Req, GS2CWebProtocol::AllowUnder16Ack},
        };
        return m;
    }();
    return module;
}

void CWebClientManager::InitializeProtocols() {
    static std::atomic<bool> started{false};
    // The exchange tests and sets in one step, so two threads cannot both fill the registry. A
    // second caller returns at once, without waiting for the first to finish.
    if (started.exchange(true)) return;
    CProtocolMethodManager::Instance().Initialize(GameModule());
}

// Hands out a shared_ptr copied under the lock. The caller's copy keeps the client alive even if
// StartGameServer replaces the member meanwhile, and the lock is not held while the client is
// used.
std::shared_ptr<CNetClient> CWebClientManager::NetClient() const {
    std::lock_guard lock(m_clientLock);
    return m_NetClient;
}

// Creates a client, attaches the callbacks, publishes it, connects and then makes sure the pump
// runs. Any standard exception on the way, including the one thrown for a refused connection, ends
// in the catch block and reaches the game through a single handler.
void CWebClientManager::StartGameServer(const std::string& webServerURL, int32_t webServerTimeout) {
    try {
        // The path brings its own slash, so the base address should come without a trailing one.
        m_WebServerURL = webServerURL + "/HandlingMessage.aspx";
        // Shares its field with the resource-server check; whichever call came last determines
        // what ReqeustTimeOut() returns.
        m_requestTimeOut = webServerTimeout;
        // The registry has to be filled before records arrive, because _OnReceivedProtocol looks
        // up their handlers there.
        InitializeProtocols();
        auto client = CNetClient::Create(ENetIOType::Async, m_WebServerURL, m_requestTimeOut, ECryptographicKeySize::KS256);
        // The client stores the callbacks below. Capturing a shared_ptr in them would make the
        // client own itself and never be freed, so the two that need it hold a weak_ptr.
        std::weak_ptr<CNetClient> weak = client;
        client->ReceivedProtocolHandler = [this](const Record& r) { _OnReceivedProtocol(r); };
        // This and the following forwarders test the game's handler at call time, so a handler
        // assigned after the start still takes effect. They capture the raw this pointer, so the
        // manager must outlive the client's callbacks.
        client->ExceptionHandler = [this](EEngineErrorCode code, const std::exception& e) {
            if (EngineExceptionHandler) EngineExceptionHandler(code, e);
        };
        client->SendingProtocolExceptionHandler = [this, weak](const EngineException& e, int64_t seq, const Record& r) {
            _OnSendingProtocolException(weak, e, seq, r);
        };
        client->SendingTimeOutExceptionHandler = [this, weak](int64_t seq, const Record& r) {
            _OnSendingTimeOutException(weak, seq, r);
        };
        client->DebugHandler = [this](const std::string& text) {
            if (DebugHandler) DebugHandler(text);
        };
        client->BeginRequestHandler = [this](EProtocolID id) {
            if (BeginRequestHandler) BeginRequestHandler(id);
        };
        client->BeginResponseHandler = [this](const Record& r) {
            if (BeginResponseHandler) BeginResponseHandler(r);
        };
        client->FilterErrorHandler = [this](int32_t code) {
            if (NotifyFilterErrorHandler) NotifyFilterErrorHandler(static_cast<API::Shared::EErrorCode>(code));
        };
        client->CheckConnectionHandler = [this](bool result) {
            if (CheckConnectionHandler) CheckConnectionHandler(result);
        };
        {
            // Published before Connect, so NetClient() already returns the client during the
            // handshake and still does if the handshake fails. The inner scope releases the lock
            // first; otherwise each caller of NetClient() would wait for the blocking connect.
            std::lock_guard lock(m_clientLock);
            m_NetClient = client;
        }
        if (!client->Connect()) throw std::runtime_error("Failed to connect server");
        m_isConnectedToGameServer = true;
        // A second start finds the thread joinable and keeps it; the running pump picks up the new
        // client on its next pass. Once IsQuit is set, no pump is started.
        if (!m_thread.joinable() && !IsQuit) m_thread = std::thread([this] { PumpLoop(); });
    } catch (const std::exception& e) {
        _OnStartGameServerExceptionHandler(e);
    }
}

// Runs on m_thread until IsQuit is set. The client is fetched afresh on each pass, so a
// replacement made by StartGameServer is noticed without restarting the thread.
void CWebClientManager::PumpLoop() {
    while (!IsQuit.load()) {
        auto client = NetClient();
        if (!client) {
            std::this_thread::sleep_for(kIdleWait);
            continue;
        }
        try {
            // The version is read before Update. Work that arrives after an idle Update but before
            // the wait then shows as a changed version, and the pump does not sleep through it.
            const uint64_t seen = client->WorkVersion();
            if (!client->Update()) client->WaitForWork(seen, kIdleWait);
        } catch (const std::exception& e) {
            // An exception from one step is reported and the loop goes on. The handler itself must
            // not throw here: that would leave the thread function and terminate the process.
            if (ExceptionHandler) ExceptionHandler(e);
        }
    }
}

void CWebClientManager::SendProtocol(const CProtocolData& reqProtocolData) {
    auto client = NetClient();
    // Without a client the request is dropped silently, so StartGameServer has to come first.
    if (!client) return;
    try {
        // Only failures raised while queuing are caught here; sending errors come back later
        // through the client's exception callbacks.
        client->SendAsync(reqProtocolData);
    } catch (const std::exception& e) {
        if (ExceptionHandler) ExceptionHandler(e);
    }
}

void CWebClientManager::CheckConnectionAsync() {
    auto client = NetClient();
    // Throws to the caller, unlike SendProtocol, which ignores a missing client.
    if (!client) throw std::logic_error("The game-server connection has not been started");
    client->CheckConnectionAsync();
}

void CWebClientManager::ApplicationQuit() {
    // Set before the abort, so that a pump released from its exchange sees the flag at its next
    // loop test and leaves. In the opposite order it could begin another pass.
    IsQuit = true;
    if (auto client = NetClient()) client->AbortInFlight();
    // A game callback running on the pump may call this, and a thread cannot join itself, so the
    // join is skipped in that case.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

bool CWebClientManager::IsGameServerQuiet() const {
    auto client = NetClient();
    // The null test comes first and guards the call; both use the same copy of the pointer.
    return !client || client->IsQuiet();
}

void CWebClientManager::_OnStartGameServerExceptionHandler(const std::exception& ex) {
    if (StartGameServerExceptionHandler) StartGameServerExceptionHandler(ex);
}

// Routes a received record to the handler that GameModule registered for its id. An id without a
// handler throws to the client that delivered the record, while anything thrown by the handler
// stops here.
void CWebClientManager::_OnReceivedProtocol(const Record& protocolData) {
    const auto* method = CProtocolMethodManager::Instance().FindProtocolMethodInfo(protocolData->ProtocolID());
    if (!method)
        throw std::runtime_error("Not found protocol method. ProtocolID:" +
                                 YARQ::WebEngine::NetworkCommon::ToString(protocolData->ProtocolID()));
    try {
        (*method)(*this, protocolData);
    } catch (...) {
        // A failure inside the game's answer callback is the game's concern.
    }
}

// Decides what follows a failed send: resend the record, or, once the client reports too many
// resends, tell the game and connect again.
void CWebClientManager::_OnSendingProtocolException(const std::weak_ptr<CNetClient>& weak, const EngineException& e,
                                                    int64_t sequenceNum, const Record& protocolData) {
    // The client may be gone by the time this runs; then there is nothing left to resend on.
    auto client = weak.lock();
    if (!client) return;
    if (DebugHandler)
        DebugHandler(std::string("[_OnSendingProtocolException] ErrorMessage:") + e.what() + ", SequenceNum:" +
                     std::to_string(sequenceNum) +
                     ", ProtocolID:" + YARQ::WebEngine::NetworkCommon::ToString(protocolData->ProtocolID()));
    // Every other error code leads to a resend under the same sequence number, so this code is
    // what ends the chain of retries.
    if (e.ErrorCode() != EEngineErrorCode::OVER_RESEND_COUNT) {
        client->RetrySendAsync(sequenceNum, *protocolData);
        return;
    }
    // The game hears about the abandoned record before the reconnect, which may block during the
    // handshake.
    if (OverResendExceptionHandler) OverResendExceptionHandler(protocolData);
    if (!client->Connect() && ExceptionHandler) ExceptionHandler(std::runtime_error("Failed to connect server"));
}

// Leaves the decision after a time-out to the game: the record is resent under its old sequence
// number only if the handler is set and returns true. Without a handler, nothing is resent here.
void CWebClientManager::_OnSendingTimeOutException(const std::weak_ptr<CNetClient>& weak, int64_t sequenceNum,
                                                   const Record& protocolData) {
    auto client = weak.lock();
    if (client && SendingTimeOutException && SendingTimeOutException(protocolData))
        client->RetrySendAsync(sequenceNum, *protocolData);
}

// Generates the answer handlers listed in GameModule. Each one passes its record to the matching
// event, or drops it when the game has not set that event.
#define WHISK_ANSWER(Handler, Type, EventName) \
    void CWebClientManager::Handler(const Type& ack) { \
        if (EventName) EventName(ack); \
    }
// This line expands to a _OnLoginAck that calls LoginAckEvent(ack) if it is set. The two
// _OnRecvRankingRewardAck lines define separate overloads with different events, and
// LoadPlayerInfoAck raises LoadAccountAckEvent despite the differing name.
WHISK_ANSWER(_OnLoginAck, CLoginAck, LoginAckEvent)
WHISK_ANSWER(_OnSearchRankingRecordAck, CSearchRankingRecordAck, SearchRankingRecordAckEvent)
WHISK_ANSWER(_OnRecvRankingRewardAck, CRecvRankingRewardAck, RecvRankingRewardAckEvent)
WHISK_ANSWER(_OnRecvRankingRewardAck, CRefreshRankingInfoAck, RefreshRankingInfoAckEvent)
WHISK_ANSWER(ChangeNickNameAck, CChangeNickNameAck, ChangeNickNameAckEvent)
WHISK_ANSWER(LoadMailAck, CLoadMailBoxAck, LoadMailAckEvent)
WHISK_ANSWER(LoadPlayerInfoAck, CLoadPlayerInfoAck, LoadAccountAckEvent)
WHISK_ANSWER(_OnApplyMailBoxAck, CApplyMailBoxAck, ApplyMailBoxAckEvent)
WHISK_ANSWER(AllowTargetedAdAck, CAllowTargetedAdAck, AllowTargetedAdAckEvent)
WHISK_ANSWER(AllowUnder16Ack, CAllowUnder16Ack, AllowUnder16AckEvent)
#undef WHISK_ANSWER

}  // namespace API::WebClient
