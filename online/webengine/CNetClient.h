#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "online/webengine/CCryptographicKey.h"
#include "online/webengine/CProtocolMethodManager.h"
#include "online/webengine/CWebBase.h"
#include "online/webengine/SystemProtocols.h"

namespace YARQ::WebEngine::NetClient {

using NetworkCommon::ECryptographicKeySize;
using NetworkCommon::EEngineErrorCode;
using NetworkCommon::EPeerID;
using NetworkCommon::EProtocolID;

enum class ENetIOType : int32_t { None = 0, Sync = 1, Async = 2 };

// The cookie names of the session.
struct CCookieKey {
    static constexpr const char* PeerID = "PI";
    static constexpr const char* SessionID = "SI";
    static constexpr const char* LastReceivedSequenceNum = "LRSN";
};

// The client side of the protocol: the key-agreement handshake, numbered and encrypted
// records, answers turned back into records, the library's system protocols, and every
// failure reported with an engine error code to the owner's handlers. Synchronous (each send
// blocks) or asynchronous (a queue, a pump step on the owner's thread, completions on the
// thread pool). Make it with Create: callbacks hold it while exchanges are in flight.
class CNetClient : public CWebBase, public NetworkCommon::IProtocolMethodHandler {
public:
    using Record = std::shared_ptr<CProtocolData>;

    static std::shared_ptr<CNetClient> Create(ENetIOType netIOType, const std::string& uri, int32_t timeOutInMs,
                                              ECryptographicKeySize keySize);
    // With a fixed private value (tests).
    static std::shared_ptr<CNetClient> Create(ENetIOType netIOType, const std::string& uri, int32_t timeOutInMs,
                                              ECryptographicKeySize keySize, std::span<const uint8_t> privateValue);

    // The library's system protocols, their handlers and records (the registry adds them
    // after the application's module).
    static const NetworkCommon::ProtocolModule& LibraryModule();

    // Handlers of the owner; each is skipped when empty. Install them before the first send.
    std::function<void(const Record&)> ReceivedProtocolHandler;
    std::function<void(EEngineErrorCode, const std::exception&)> ExceptionHandler;
    std::function<void(const EngineException&, int64_t sequenceNum, const Record&)> SendingProtocolExceptionHandler;
    std::function<void(int64_t sequenceNum, const Record&)> SendingTimeOutExceptionHandler;
    std::function<void(const std::string&)> DebugHandler;
    std::function<void(EProtocolID)> BeginRequestHandler;
    std::function<void(const Record&)> BeginResponseHandler;
    std::function<void(int32_t)> FilterErrorHandler;
    std::function<void(bool)> CheckConnectionHandler;

    // The handshake, blocking; true with a new session. Failures go to ExceptionHandler as
    // CANNOT_CONNECT_SERVER; an answer of another kind is a silent false.
    bool Connect();

    // Sync mode: numbers, encodes and posts the record; the answer or null.
    Record SendSync(const CProtocolData& protocolData);
    bool CheckConnectionSync(std::string& errorMessage);

    // Async mode, any thread: queue a record (next sequence number), a connection check
    // (sequence 0, no key), or a resend under an old number within the budget.
    void SendAsync(const CProtocolData& protocolData);
    void CheckConnectionAsync();
    void RetrySendAsync(int64_t sequenceNum, const CProtocolData& protocolData);
    // One pump step (owner's thread): starts at most one exchange and hands over at most one
    // answer. True when it did either.
    bool Update();
    // Waits up to `timeout` for something for the pump to do after the step that read `seen`
    // from WorkVersion().
    uint64_t WorkVersion() const { return m_workVersion.load(); }
    void WaitForWork(uint64_t seen, std::chrono::milliseconds timeout);
    // Nothing queued either way and no exchange in flight.
    bool IsQuiet() const;

    EPeerID PeerID() const;
    std::string SessionID() const;
    CWebBase::Key SharedKey() const;
    const std::vector<uint8_t>& PublicKey() const { return m_CryptoKey->PublicKey(); }
    int32_t MaxReSendCnt() const { return m_MaxReSendCnt.load(); }
    int32_t ReSendCnt() const;
    int64_t LastSequenceNum() const { return m_SequenceNum.load(); }
    ENetIOType NetIOType() const { return m_NetIOType; }

    void OnBeginRequest(EProtocolID protocolID);
    void OnBeginReponse(const Record& protocol);
    void OnCheckConnection(bool isCheck);
    void _OnException(EEngineErrorCode errorCode, const std::exception& e);
    void _OnFilterError(int32_t errorCode);

protected:
    void OnResponseCookie(const Cookies& cookies) override;
    Record OnReceivedMessage(const CMessage& request, std::optional<CMessage> answer, const Key& key) override;
    void OnWebException(const EngineException& e, const CMessage& message, const Key& key) override;
    void OnTimeOutException(const CMessage& message, const Key& key) override;
    void OnDebug(const std::string& debug) override;
    void OnWork() override;

private:
    struct Queued {
        CMessage message;
        Key key;
    };

    CNetClient(ENetIOType netIOType, const std::string& uri, int32_t timeOutInMs, ECryptographicKeySize keySize,
               std::span<const uint8_t> privateValue);
    void RequireMode(ENetIOType mode) const;
    // A message of the record under the current key, and that key.
    Queued Build(const CProtocolData& protocolData, int64_t sequenceNum) const;
    Record _ExecuteSystemMessage(CMessage& message);
    // The record a message carried, decoded with its key; null (reported) when it cannot be.
    Record DecodeSent(const CMessage& message, const Key& key);

    void _OnCheckConnectionAck(const NetworkCommon::CPData_CheckConnectionAck& ack);
    void _OnNotifyErrorInfo(const NetworkCommon::CPData_NotifyErrorInfo& notice);
    void _OnNotifyFilterErrorInfo(const NetworkCommon::CPData_NotifyFilterErrorInfo& notice);
    void _OnNotifyReTryAuth(const NetworkCommon::CPData_NotifyReTryAuth& notice);

    const ENetIOType m_NetIOType;
    const ECryptographicKeySize m_KeySize;
    std::atomic<int64_t> m_SequenceNum{0};
    // Guarded by m_sessionLock:
    EPeerID m_PeerID = EPeerID::None;
    std::string m_SessionID;
    std::unique_ptr<NetworkCommon::CCryptographicKey> m_CryptoKey;
    std::atomic<int32_t> m_MaxReSendCnt{0};

    mutable std::recursive_mutex m_waitingLock;  // the waiting queue and the resend count
    std::deque<Queued> m_QueueWaitingMessage;
    int32_t m_ReSendCnt = 0;
    mutable std::recursive_mutex m_receivedLock;
    std::deque<Record> m_QueueReceivedProtocol;

    std::atomic<int> m_updating{0};  // inside Update (an answer being handed over)
    std::atomic<uint64_t> m_workVersion{0};
    std::mutex m_workMutex;
    std::condition_variable m_workChanged;
};

// "Sync", "Async" or "None".
const char* ToString(ENetIOType type);

}  // namespace YARQ::WebEngine::NetClient
