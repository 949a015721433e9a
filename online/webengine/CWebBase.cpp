#include "online/webengine/CWebBase.h"

#include <algorithm>

#include "online/webengine/ProtocolLimits.h"
#include "online/webengine/ThreadPool.h"
#include "platform/engine/Log.h"
#include "platform/web/HttpClient.h"

namespace YARQ::WebEngine::NetClient {

using NetworkCommon::EEngineErrorCode;
using NetworkCommon::ProtocolLimits;

CWebBase::CWebBase(std::string uri, int32_t timeOutInMs) : m_Uri(std::move(uri)), m_TimeOutInMs(timeOutInMs) {}

CWebBase::Cookies CWebBase::CookieSnapshot() const {
    std::lock_guard lock(m_sessionLock);
    return m_CookieCollection;
}

void CWebBase::_SetCookie(const std::string& key, const std::string& value) {
    std::lock_guard lock(m_sessionLock);
    auto it = std::find_if(m_CookieCollection.begin(), m_CookieCollection.end(),
                           [&](const auto& cookie) { return cookie.first == key; });
    if (it != m_CookieCollection.end()) it->second = value;
    else m_CookieCollection.emplace_back(key, value);
}

CWebBase::Cookies CWebBase::ResponseCookies(const web::HttpResponse& response) {
    Cookies cookies;
    for (const auto& [name, value] : response.headers) {
        if (name.size() != 10 || !std::equal(name.begin(), name.end(), "set-cookie", [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            continue;
        const std::string pair = value.substr(0, value.find(';'));
        const size_t equals = pair.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        cookies.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return cookies;
}

web::HttpResponse CWebBase::Post(const std::vector<uint8_t>& body, int32_t timeoutInMs, bool withCookies,
                                 std::shared_ptr<const std::atomic<bool>> abort) const {
    web::HttpRequest request;
    request.method = "POST";
    request.url = m_Uri;
    request.body.assign(body.begin(), body.end());
    request.timeoutMs = TimeoutOf(timeoutInMs);
    // No content type of libcurl's own, and no waiting for "100 Continue".
    request.headers = {{"Content-Type", ""}, {"Expect", ""}};
    if (withCookies) {
        std::string header;
        for (const auto& [name, value] : CookieSnapshot()) header += (header.empty() ? "" : "; ") + name + "=" + value;
        if (!header.empty()) request.headers.emplace_back("Cookie", header);
    }
    // The length prefix takes 4 bytes of the answer.
    request.maxResponseBytes = ProtocolLimits::maxBodyBytes() + 4;
    request.abort = std::move(abort);
    return web::HttpClient::Perform(request);
}

void CWebBase::_SetWebState(EWebState state) {
    if (m_WebState.exchange(state) == state) return;
    if (state == EWebState::Idle) {
        std::lock_guard lock(m_flightLock);
        m_SendingMessage.reset();
    }
    OnWork();
}

void CWebBase::AbortInFlight() {
    if (auto exchange = InFlight()) exchange->abort->store(true);
}

std::shared_ptr<CWebBase::Exchange> CWebBase::InFlight() const {
    std::lock_guard lock(m_flightLock);
    return m_SendingMessage;
}

std::shared_ptr<CProtocolData> CWebBase::_SendSync(CMessage message, Key key, int32_t timeoutInMs) {
    EWebState idle = EWebState::Idle;
    if (!m_WebState.compare_exchange_strong(idle, EWebState::Sending))
        throw EngineException(EEngineErrorCode::CANNOT_SENDING_MESSAGE, "Not idle state");
    auto exchange = std::make_shared<Exchange>(std::move(message), std::move(key));
    {
        std::lock_guard lock(m_flightLock);
        m_SendingMessage = exchange;
    }
    web::HttpResponse response;
    try {
        response = Post(exchange->message.ToArray(), timeoutInMs, true);
        _SetWebState(EWebState::Receiving);
        if (!response.ok()) throw std::runtime_error(response.error);
        OnResponseCookie(ResponseCookies(response));
    } catch (const std::exception& e) {
        _WebException(EngineException(EEngineErrorCode::FAILED_SENDING_MESSAGE,
                                      std::string("Failed to send message:") + e.what(), std::current_exception()),
                      exchange);
        return nullptr;
    }
    _SetWebState(EWebState::Idle);
    std::shared_ptr<CProtocolData> record;
    Answered(exchange, response, record);
    return record;
}

std::optional<CMessage> CWebBase::AnswerOf(const web::HttpResponse& response) {
    try {
        return CMessage::FromResponseBody(
            std::span(reinterpret_cast<const uint8_t*>(response.body.data()), response.body.size()));
    } catch (const std::exception& e) {
        throw EngineException(EEngineErrorCode::FAILED_PROCESS_MESSAGE, std::string("Invalid answer: ") + e.what());
    }
}

bool CWebBase::Answered(const std::shared_ptr<Exchange>& exchange, const web::HttpResponse& response,
                        std::shared_ptr<CProtocolData>& record) {
    try {
        record = OnReceivedMessage(exchange->message, AnswerOf(response), exchange->key);
        return true;
    } catch (const EngineException& e) {
        _WebException(e, exchange);
        return false;
    }
}

void CWebBase::_SendAsync(CMessage message, Key key, int32_t timeoutInMs) {
    _SetWebState(EWebState::Sending);
    auto exchange = std::make_shared<Exchange>(std::move(message), std::move(key));
    {
        std::lock_guard lock(m_flightLock);
        m_SendingMessage = exchange;
    }
    const int32_t timeout = TimeoutOf(timeoutInMs);
    auto self = shared_from_this();
    ThreadPool& pool = ThreadPool::Shared();
    // Phase one: a worker takes the request up. Phase two: the answer. Each has the time-out.
    auto requestTaken = std::make_shared<WaitSignal>();
    pool.RegisterWaitForSingleObject(requestTaken, timeout, [self, exchange](bool timedOut) {
        if (timedOut) self->_TimeOutCallback(exchange);
    });
    pool.QueueUserWorkItem([self, exchange, requestTaken, timeout] {
        requestTaken->Set();
        if (exchange->ended.load()) return;
        auto answered = std::make_shared<WaitSignal>();
        ThreadPool::Shared().RegisterWaitForSingleObject(answered, timeout, [self, exchange](bool timedOut) {
            if (timedOut) self->_TimeOutCallback(exchange);
        });
        web::HttpResponse response;
        try {
            // The registered wait ends the exchange at the time-out; the transfer's own limit is
            // only a backstop behind it, so that a time-out is always reported as one.
            response = self->Post(exchange->message.ToArray(), 2 * timeout + 1000, true, exchange->abort);
        } catch (const std::exception& e) {
            response.error = e.what();
            response.errorKind = web::HttpErrorKind::Other;
        }
        answered->Set();
        self->_GetResponseCallback(exchange, response);
    });
}

void CWebBase::_GetResponseCallback(const std::shared_ptr<Exchange>& exchange, const web::HttpResponse& response) {
    // A completion after the time-out, or of an exchange already ended, reports nothing.
    if (exchange->ended.exchange(true)) return;
    try {
        _SetWebState(EWebState::Receiving);
        if (!response.ok()) throw std::runtime_error(response.error);
        OnResponseCookie(ResponseCookies(response));
    } catch (const std::exception& e) {
        _WebException(EngineException(EEngineErrorCode::FAILED_SENDING_MESSAGE, e.what(), std::current_exception()),
                      exchange);
        return;
    }
    // Still in flight while the answer is processed, so that a re-authentication notice finds it.
    std::shared_ptr<CProtocolData> record;
    if (Answered(exchange, response, record)) EndExchange(exchange);
}

void CWebBase::_TimeOutCallback(const std::shared_ptr<Exchange>& exchange) {
    if (exchange->ended.exchange(true)) return;
    engine::Log::Info("[_TimeOutCallback] ProtocolID:" + std::to_string(static_cast<int32_t>(exchange->message.ProtocolID())));
    _SetWebState(EWebState::TimeOut);
    exchange->abort->store(true);
    OnTimeOutException(exchange->message, exchange->key);
    EndExchange(exchange);
}

void CWebBase::_WebException(const EngineException& e, const std::shared_ptr<Exchange>& exchange) {
    engine::Log::Info("[_WebException] ProtocolID:" + std::to_string(static_cast<int32_t>(exchange->message.ProtocolID())));
    OnWebException(e, exchange->message, exchange->key);
    EndExchange(exchange);
}

void CWebBase::EndExchange(const std::shared_ptr<Exchange>& exchange) {
    {
        std::lock_guard lock(m_flightLock);
        if (m_SendingMessage != exchange) return;  // a newer exchange is in flight
    }
    _SetWebState(EWebState::Idle);
}

}  // namespace YARQ::WebEngine::NetClient
