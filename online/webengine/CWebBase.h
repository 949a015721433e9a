#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/webengine/CMessage.h"
#include "online/webengine/EngineException.h"
#include "platform/web/HttpResponse.h"

namespace YARQ::WebEngine::NetClient {

using NetworkCommon::CMessage;
using NetworkCommon::CProtocolData;
using NetworkCommon::EngineException;

// The transport of the protocol: posts one message at a time to one address over HTTP, keeps
// the session cookies and hands every answer to the subclass. One exchange is in flight at a
// time; asynchronous exchanges complete on the shared thread pool, each phase bounded by a
// registered wait, and a completion that arrives after its exchange ended (by time-out) is
// dropped: every callback holds its own exchange and ends only that one.
//
// The session (shared key, peer, session identifier, cookies) sits behind one lock: senders
// take a snapshot, and a re-handshake on a pool thread replaces it while others send. Each
// message travels with the key it was built with.
class CWebBase : public std::enable_shared_from_this<CWebBase> {
public:
    enum class EWebState : int32_t { None = 0, Idle = 1, Sending = 2, Receiving = 3, TimeOut = 4 };
    using Cookies = std::vector<std::pair<std::string, std::string>>;
    using Key = std::vector<uint8_t>;

    virtual ~CWebBase() = default;

    const std::string& Uri() const { return m_Uri; }
    bool IsIdle() const { return _IsWebState(EWebState::Idle); }
    EWebState WebState() const { return m_WebState.load(); }
    // The cookies sent with the next request, in order.
    Cookies CookieSnapshot() const;
    // Aborts the request in flight, if any (quit); it then ends as a failure.
    void AbortInFlight();

protected:
    // One exchange: the message, the key it was built with, and how it ends.
    struct Exchange {
        CMessage message;
        Key key;
        std::shared_ptr<std::atomic<bool>> abort = std::make_shared<std::atomic<bool>>(false);
        std::atomic<bool> ended{false};
        Exchange(CMessage m, Key k) : message(std::move(m)), key(std::move(k)) {}
    };

    CWebBase(std::string uri, int32_t timeOutInMs);

    virtual void OnResponseCookie(const Cookies& cookies) = 0;
    // The answer to `request` (none when the body carried no message): its record, or null.
    // Throws EngineException when it is no answer to the request or does not decode; the
    // exchange has then failed and goes the way of a failed transfer.
    virtual std::shared_ptr<CProtocolData> OnReceivedMessage(const CMessage& request, std::optional<CMessage> answer,
                                                             const Key& key) = 0;
    virtual void OnWebException(const EngineException& e, const CMessage& message, const Key& key) = 0;
    virtual void OnTimeOutException(const CMessage& message, const Key& key) = 0;
    virtual void OnDebug(const std::string& debug) = 0;
    // Something the pump may act on happened (a state change, a queued message or answer).
    virtual void OnWork() {}

    // A blocking exchange on the caller's thread; the answer, or null (failures have gone to
    // the exception path). Throws "Not idle state" when another exchange is in flight.
    std::shared_ptr<CProtocolData> _SendSync(CMessage message, Key key, int32_t timeoutInMs);
    // Starts an asynchronous exchange (pump thread).
    void _SendAsync(CMessage message, Key key, int32_t timeoutInMs);
    // A POST of the body: the default time-out when timeoutInMs is not above 0, no content
    // type, our cookies when asked.
    web::HttpResponse Post(const std::vector<uint8_t>& body, int32_t timeoutInMs, bool withCookies,
                           std::shared_ptr<const std::atomic<bool>> abort = nullptr) const;

    bool _IsWebState(EWebState state) const { return m_WebState.load() == state; }
    // Changes the state; a change to Idle also clears the exchange in flight.
    void _SetWebState(EWebState state);
    // The exchange in flight, if any.
    std::shared_ptr<Exchange> InFlight() const;
    // Sets a cookie for the server host, path "/", replacing one of the same name. Takes the
    // session lock.
    void _SetCookie(const std::string& key, const std::string& value);
    // The Set-Cookie headers of a response as names and values.
    static Cookies ResponseCookies(const web::HttpResponse& response);
    // The message of a response body; a body that announces more than it holds throws
    // EngineException FAILED_PROCESS_MESSAGE.
    static std::optional<CMessage> AnswerOf(const web::HttpResponse& response);

    mutable std::mutex m_sessionLock;  // the session: cookies here, key and peer in the client
    Cookies m_CookieCollection;        // guarded by m_sessionLock
    std::string m_Uri;
    int32_t m_TimeOutInMs;

private:
    void _GetResponseCallback(const std::shared_ptr<Exchange>& exchange, const web::HttpResponse& response);
    void _TimeOutCallback(const std::shared_ptr<Exchange>& exchange);
    void _WebException(const EngineException& e, const std::shared_ptr<Exchange>& exchange);
    void EndExchange(const std::shared_ptr<Exchange>& exchange);
    // Hands the answer over; false when that failed the exchange (already reported).
    bool Answered(const std::shared_ptr<Exchange>& exchange, const web::HttpResponse& response,
                  std::shared_ptr<CProtocolData>& record);
    int32_t TimeoutOf(int32_t timeoutInMs) const { return timeoutInMs > 0 ? timeoutInMs : m_TimeOutInMs; }

    std::atomic<EWebState> m_WebState{EWebState::Idle};
    mutable std::mutex m_flightLock;
    std::shared_ptr<Exchange> m_SendingMessage;  // guarded by m_flightLock
};

}  // namespace YARQ::WebEngine::NetClient
