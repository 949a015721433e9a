#include "online/webengine/CNetClient.h"

#include <stdexcept>

#include "platform/engine/Log.h"

namespace YARQ::WebEngine::NetClient {

using namespace NetworkCommon;

const char* ToString(ENetIOType type) {
    switch (type) {
        case ENetIOType::Sync: return "Sync";
        case ENetIOType::Async: return "Async";
        default: return "None";
    }
}

std::shared_ptr<CNetClient> CNetClient::Create(ENetIOType netIOType, const std::string& uri, int32_t timeOutInMs,
                                               ECryptographicKeySize keySize) {
    return Create(netIOType, uri, timeOutInMs, keySize, {});
}

std::shared_ptr<CNetClient> CNetClient::Create(ENetIOType netIOType, const std::string& uri, int32_t timeOutInMs,
                                               ECryptographicKeySize keySize, std::span<const uint8_t> privateValue) {
    return std::shared_ptr<CNetClient>(new CNetClient(netIOType, uri, timeOutInMs, keySize, privateValue));
}

CNetClient::CNetClient(ENetIOType netIOType, const std::string& uri, int32_t timeOutInMs, ECryptographicKeySize keySize,
                       std::span<const uint8_t> privateValue)
    : CWebBase(uri, timeOutInMs),
      m_NetIOType(netIOType),
      m_KeySize(keySize),
      m_CryptoKey(privateValue.empty() ? std::make_unique<CCryptographicKey>(keySize)
                                       : std::make_unique<CCryptographicKey>(keySize, privateValue)) {}

const ProtocolModule& CNetClient::LibraryModule() {
    static const ProtocolModule module = [] {
        ProtocolModule m;
        m.definers = {
            {"C2SSystemProtocol", "AuthReq", C2SSystemProtocol::AuthReq},
            {"C2SSystemProtocol", "CheckConnectionReq", C2SSystemProtocol::CheckConnectionReq},
            {"S2CSystemProtocol", "AuthAck", S2CSystemProtocol::AuthAck},
            {"S2CSystemProtocol", "CheckConnectionAck", S2CSystemProtocol::CheckConnectionAck},
            {"S2CSystemProtocol", "NotifyErrorInfo", S2CSystemProtocol::NotifyErrorInfo},
            {"S2CSystemProtocol", "NotifyFilterErrorInfo", S2CSystemProtocol::NotifyFilterErrorInfo},
            {"S2CSystemProtocol", "NotifyReTryAuth", S2CSystemProtocol::NotifyReTryAuth},
        };
        m.handlers = {
            HandlerEntry(S2CSystemProtocol::CheckConnectionAck, &CNetClient::_OnCheckConnectionAck),
            HandlerEntry(S2CSystemProtocol::NotifyErrorInfo, &CNetClient::_OnNotifyErrorInfo),
            HandlerEntry(S2CSystemProtocol::NotifyFilterErrorInfo, &CNetClient::_OnNotifyFilterErrorInfo),
            HandlerEntry(S2CSystemProtocol::NotifyReTryAuth, &CNetClient::_OnNotifyReTryAuth),
        };
        m.records = {RecordEntry<CPData_AuthReq>(),           RecordEntry<CPData_CheckConnectionReq>(),
                     RecordEntry<CPData_AuthAck>(),           RecordEntry<CPData_CheckConnectionAck>(),
                     RecordEntry<CPData_NotifyErrorInfo>(),   RecordEntry<CPData_NotifyFilterErrorInfo>(),
                     RecordEntry<CPData_NotifyReTryAuth>()};
        m.answers = {{C2SSystemProtocol::AuthReq, S2CSystemProtocol::AuthAck},
                     {C2SSystemProtocol::CheckConnectionReq, S2CSystemProtocol::CheckConnectionAck}};
        return m;
    }();
    return module;
}

void CNetClient::RequireMode(ENetIOType mode) const {
    if (m_NetIOType != mode)
        throw std::logic_error(std::string("NetIOType - ") + ToString(mode) + " != " + ToString(m_NetIOType));
}

EPeerID CNetClient::PeerID() const {
    std::lock_guard lock(m_sessionLock);
    return m_PeerID;
}

std::string CNetClient::SessionID() const {
    std::lock_guard lock(m_sessionLock);
    return m_SessionID;
}

CWebBase::Key CNetClient::SharedKey() const {
    std::lock_guard lock(m_sessionLock);
    return m_CryptoKey->SharedKey();
}

int32_t CNetClient::ReSendCnt() const {
    std::lock_guard lock(m_waitingLock);
    return m_ReSendCnt;
}

CNetClient::Queued CNetClient::Build(const CProtocolData& protocolData, int64_t sequenceNum) const {
    Queued queued{CMessage(), SharedKey()};
    queued.message.SetSequenceNum(sequenceNum);
    queued.message.FromProtocolData(&protocolData, queued.key);
    return queued;
}

bool CNetClient::Connect() {
    try {
        CPData_AuthReq request;
        request.PublicKey = m_CryptoKey->PublicKey();
        request.KeySize = m_KeySize;
        CMessage message;
        message.SetSequenceNum(0);
        message.FromProtocolData(&request, {});
        const web::HttpResponse response = Post(message.ToArray(), 0, false);
        if (!response.ok()) throw std::runtime_error(response.error);
        auto answer = CMessage::FromResponseBody(
            std::span(reinterpret_cast<const uint8_t*>(response.body.data()), response.body.size()));
        if (!answer) return false;
        auto ack = std::dynamic_pointer_cast<CPData_AuthAck>(answer->ToProtocolData({}));
        if (!ack) return false;
        {
            std::lock_guard lock(m_sessionLock);
            m_CryptoKey->GenerateSharedKey(ack->PublicKey);
            m_PeerID = ack->PeerID;
            m_SessionID = ack->SessionID;
            m_MaxReSendCnt.store(ack->MaxReSendCnt);
        }
        _SetCookie(CCookieKey::PeerID, NetworkCommon::ToString(ack->PeerID));
        _SetCookie(CCookieKey::SessionID, ack->SessionID);
        for (const auto& [name, value] : ResponseCookies(response)) _SetCookie(name, value);
        return true;
    } catch (const std::exception& e) {
        _OnException(EEngineErrorCode::CANNOT_CONNECT_SERVER, e);
        return false;
    }
}

CNetClient::Record CNetClient::SendSync(const CProtocolData& protocolData) {
    RequireMode(ENetIOType::Sync);
    Queued queued = Build(protocolData, ++m_SequenceNum);
    return _SendSync(std::move(queued.message), std::move(queued.key), 0);
}

bool CNetClient::CheckConnectionSync(std::string& errorMessage) {
    errorMessage.clear();
    try {
        RequireMode(ENetIOType::Sync);
        CPData_CheckConnectionReq request;
        CMessage message;
        message.SetSequenceNum(0);
        message.FromProtocolData(&request, {});
        if (!_SendSync(std::move(message), {}, 0)) throw std::runtime_error("resposne is null");
        return true;
    } catch (const std::exception& e) {
        errorMessage = std::string("Failed to check connection. Error:") + e.what();
        return false;
    }
}

void CNetClient::SendAsync(const CProtocolData& protocolData) {
    RequireMode(ENetIOType::Async);
    {
        std::lock_guard lock(m_waitingLock);
        m_QueueWaitingMessage.push_back(Build(protocolData, ++m_SequenceNum));
    }
    OnWork();
}

void CNetClient::CheckConnectionAsync() {
    RequireMode(ENetIOType::Async);
    {
        std::lock_guard lock(m_waitingLock);
        CPData_CheckConnectionReq request;
        Queued queued{CMessage(), {}};
        queued.message.SetSequenceNum(0);
        queued.message.FromProtocolData(&request, {});
        m_QueueWaitingMessage.push_back(std::move(queued));
    }
    OnWork();
}

void CNetClient::RetrySendAsync(int64_t sequenceNum, const CProtocolData& protocolData) {
    RequireMode(ENetIOType::Async);
    engine::Log::Info("[RetrySendAsync] Seq:" + std::to_string(sequenceNum) +
                      ", ID:" + std::to_string(static_cast<int32_t>(protocolData.ProtocolID())));
    std::optional<Queued> refused;
    std::string refusal;
    {
        std::lock_guard lock(m_waitingLock);
        Queued queued = Build(protocolData, sequenceNum);
        if (m_ReSendCnt < m_MaxReSendCnt.load()) {
            m_QueueWaitingMessage.push_back(std::move(queued));
            ++m_ReSendCnt;
        } else {
            refusal = "Failed to resend message. ReSenCnt:" + std::to_string(m_ReSendCnt) +
                      ", MaxReSendCnt:" + std::to_string(m_MaxReSendCnt.load());
            refused = std::move(queued);
        }
    }
    // Reported after the lock is released: the owner's handler may run a blocking handshake.
    if (refused) OnWebException(EngineException(EEngineErrorCode::OVER_RESEND_COUNT, refusal), refused->message, refused->key);
    else OnWork();
}

bool CNetClient::Update() {
    if (m_NetIOType != ENetIOType::Async) return false;
    ++m_updating;
    struct Leave {
        std::atomic<int>& count;
        ~Leave() { --count; }
    } leave{m_updating};
    bool worked = false;
    try {
        if (IsIdle()) {
            std::optional<Queued> next;
            {
                std::lock_guard lock(m_waitingLock);
                if (!m_QueueWaitingMessage.empty()) {
                    next = std::move(m_QueueWaitingMessage.front());
                    m_QueueWaitingMessage.pop_front();
                }
            }
            if (next) {
                worked = true;
                OnBeginRequest(next->message.ProtocolID());
                _SendAsync(std::move(next->message), std::move(next->key), 0);
            }
        }
        std::lock_guard lock(m_receivedLock);
        if (!m_QueueReceivedProtocol.empty()) {
            worked = true;
            Record record = std::move(m_QueueReceivedProtocol.front());
            m_QueueReceivedProtocol.pop_front();
            if (ReceivedProtocolHandler) {
                OnBeginReponse(record);
                ReceivedProtocolHandler(record);
            }
        }
    } catch (const std::exception& e) {
        _OnException(EEngineErrorCode::INVALID, e);
    }
    return worked;
}

void CNetClient::OnWork() {
    ++m_workVersion;
    { std::lock_guard lock(m_workMutex); }
    m_workChanged.notify_all();
}

void CNetClient::WaitForWork(uint64_t seen, std::chrono::milliseconds timeout) {
    std::unique_lock lock(m_workMutex);
    m_workChanged.wait_for(lock, timeout, [&] { return m_workVersion.load() != seen; });
}

bool CNetClient::IsQuiet() const {
    if (!IsIdle() || m_updating.load() > 0) return false;
    {
        std::lock_guard lock(m_waitingLock);
        if (!m_QueueWaitingMessage.empty()) return false;
    }
    std::lock_guard lock(m_receivedLock);
    return m_QueueReceivedProtocol.empty();
}

void CNetClient::OnResponseCookie(const Cookies& cookies) {
    for (const auto& [name, value] : cookies) _SetCookie(name, value);
}

namespace {

// The server's notices may answer any request in place of its own answer.
bool IsNotice(EProtocolID id) {
    return id == S2CSystemProtocol::NotifyErrorInfo || id == S2CSystemProtocol::NotifyFilterErrorInfo ||
           id == S2CSystemProtocol::NotifyReTryAuth;
}

EngineException NoAnswer(const std::string& what) {
    return EngineException(EEngineErrorCode::FAILED_PROCESS_MESSAGE, what);
}

}  // namespace

// An answer belongs to its request when it carries the request's sequence number and the
// protocol that answers the request's one, or a notice; a request without an answer protocol
// is answered by no message. Anything else fails the exchange, as does an answer whose record
// does not decode.
CNetClient::Record CNetClient::OnReceivedMessage(const CMessage& request, std::optional<CMessage> answer,
                                                const Key& key) {
    const auto expected = CProtocolMethodManager::Instance().FindAnswerProtocol(request.ProtocolID());
    const std::string asked = "Seq:" + std::to_string(request.SequenceNum()) +
                              ", ProtocolID:" + NetworkCommon::ToString(request.ProtocolID());
    if (!answer) {
        if (expected) throw NoAnswer("No answer to the request. " + asked);
        return nullptr;
    }
    const EProtocolID id = answer->ProtocolID();
    if (answer->SequenceNum() != request.SequenceNum() || (!IsNotice(id) && id != expected))
        throw NoAnswer("The answer Seq:" + std::to_string(answer->SequenceNum()) + ", ProtocolID:" +
                       NetworkCommon::ToString(id) + " does not answer the request " + asked);
    Record record;
    try {
        if (IsSystemProtocol(id)) return _ExecuteSystemMessage(*answer);
        record = answer->ToProtocolData(key);
    } catch (const std::exception& e) {
        throw NoAnswer(e.what());
    }
    if (!record) throw NoAnswer("Invalid protocol. ProtocolID:" + NetworkCommon::ToString(id));
    if (m_NetIOType == ENetIOType::Async) {
        {
            std::lock_guard lock(m_receivedLock);
            m_QueueReceivedProtocol.push_back(record);
        }
        OnWork();
    }
    _SetCookie(CCookieKey::LastReceivedSequenceNum, std::to_string(answer->SequenceNum()));
    {
        std::lock_guard lock(m_waitingLock);
        m_ReSendCnt = 0;
    }
    return record;
}

CNetClient::Record CNetClient::_ExecuteSystemMessage(CMessage& message) {
    const ProtocolMethod* method = CProtocolMethodManager::Instance().FindProtocolMethodInfo(message.ProtocolID());
    if (!method) throw std::runtime_error("Not found protocol method. ProtocolID:" + NetworkCommon::ToString(message.ProtocolID()));
    Record record = message.ToProtocolData({});
    if (!record) throw std::runtime_error("Invalid protocol. ProtocolID:" + NetworkCommon::ToString(message.ProtocolID()));
    try {
        (*method)(*this, record);
    } catch (...) {
        // A failure inside a system handler is dropped.
    }
    return record;
}

CNetClient::Record CNetClient::DecodeSent(const CMessage& message, const Key& key) {
    try {
        CMessage copy(message);
        return copy.ToProtocolData(key);
    } catch (const std::exception& e) {
        _OnException(EEngineErrorCode::FAILED_PROCESS_MESSAGE, e);
        return nullptr;
    }
}

void CNetClient::OnWebException(const EngineException& e, const CMessage& message, const Key& key) {
    if (message.ProtocolID() == C2SSystemProtocol::CheckConnectionReq) {
        OnCheckConnection(false);
        return;
    }
    Record record = DecodeSent(message, key);
    if (record && SendingProtocolExceptionHandler) SendingProtocolExceptionHandler(e, message.SequenceNum(), record);
}

void CNetClient::OnTimeOutException(const CMessage& message, const Key& key) {
    if (message.ProtocolID() == C2SSystemProtocol::CheckConnectionReq) {
        OnCheckConnection(false);
        return;
    }
    Record record = DecodeSent(message, key);
    if (record && SendingTimeOutExceptionHandler) SendingTimeOutExceptionHandler(message.SequenceNum(), record);
}

void CNetClient::OnDebug(const std::string& debug) {
    if (DebugHandler) DebugHandler(debug);
}

void CNetClient::OnBeginRequest(EProtocolID protocolID) {
    if (BeginRequestHandler) BeginRequestHandler(protocolID);
}
void CNetClient::OnBeginReponse(const Record& protocol) {
    if (BeginResponseHandler) BeginResponseHandler(protocol);
}
void CNetClient::OnCheckConnection(bool isCheck) {
    if (CheckConnectionHandler) CheckConnectionHandler(isCheck);
}
void CNetClient::_OnException(EEngineErrorCode errorCode, const std::exception& e) {
    if (ExceptionHandler) ExceptionHandler(errorCode, e);
}
void CNetClient::_OnFilterError(int32_t errorCode) {
    if (FilterErrorHandler) FilterErrorHandler(errorCode);
}

void CNetClient::_OnCheckConnectionAck(const CPData_CheckConnectionAck&) { OnCheckConnection(true); }

void CNetClient::_OnNotifyErrorInfo(const CPData_NotifyErrorInfo& notice) {
    _OnException(notice.ErrorCode, std::runtime_error(notice.ErrorMessage));
}

void CNetClient::_OnNotifyFilterErrorInfo(const CPData_NotifyFilterErrorInfo& notice) { _OnFilterError(notice.ErrorCode); }

// On the completing worker: a new handshake, then the record in flight again under its number.
// A handshake that fails fails the exchange, so that the owner hears of the record.
void CNetClient::_OnNotifyReTryAuth(const CPData_NotifyReTryAuth&) {
    auto exchange = InFlight();
    if (!exchange) return;
    const int64_t sequenceNum = exchange->message.SequenceNum();
    CMessage copy(exchange->message);
    Record record = copy.ToProtocolData(exchange->key);
    if (!record) return;
    if (Connect()) RetrySendAsync(sequenceNum, *record);
    else OnWebException(EngineException(EEngineErrorCode::CANNOT_CONNECT_SERVER, "Failed to connect server"),
                        exchange->message, exchange->key);
}

}  // namespace YARQ::WebEngine::NetClient
