/*
 * Asks the resource server over HTTP which resources and game server this client should use.
 * Initialize has to succeed first, since it stores the address, store and version that
 * CheckResourceServer puts into the posted JSON. The response comes back through
 * ResourceRequestCallback, is parsed by ReadResourceServerAnswer and ends in Answer. Failures are
 * reported to ExceptionHandler first and still produce an answer, so a caller waiting for the
 * check is not left hanging.
 */
#include "online/gameclient/CWebClientManager.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/helpers/CAOS.h"
#include "core/helpers/CIOS.h"
#include "online/gameclient/WireTextReader.h"
#include "platform/engine/JsonCodec.h"
#include "platform/engine/JsonParser.h"
#include "platform/engine/Log.h"
#include "online/gameclient/CResourceRequestInfo.h"
#include "online/webengine/JsonConvert.h"
#include "platform/web/HttpClient.h"

namespace API::WebClient {

using YARQ::WebEngine::NetworkCommon::EResourceErrorCode;

namespace {

constexpr int32_t kMinimumTimeoutMs = 1000;
// A check answer is a few hundred bytes; anything near this is not one.
constexpr size_t kMaxAnswerBytes = 256 * 1024;
// Values from the answer quoted in errors are cut to this length.
constexpr size_t kQuotedValueLength = 200;

// "scheme:rest" with a scheme of letters, digits, '+', '-', '.', starting with a letter, and
// something after it.
bool IsAbsoluteUri(const std::string& text) {
    size_t colon = text.find(':');
    // Rejects a text with no colon, an empty scheme (":x") and an empty rest ("a:").
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    // The cast matters because isalpha and isalnum are undefined for negative char values.
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (size_t i = 1; i < colon; ++i) {
        char c = text[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace

CWebClientManager::CWebClientManager() = default;

bool CWebClientManager::Initialize(const std::string& resourceServerURL, EStoreType storeType,
                                   const std::string& buildVersion) {
    if (!IsAbsoluteUri(resourceServerURL)) {
        // Drops an address from an earlier call, so a later check fails at once instead of using
        // the old server.
        m_ResourceServerURL.clear();
        ReportError(resourceServerURL.empty() ? "No resource-server address is configured"
                                              : "Invalid resource-server address : " + engine::Log::Excerpt(resourceServerURL, kQuotedValueLength));
        return false;
    }
    // Stored before the store and version are examined; a false return for either of those leaves
    // the new address in place.
    m_ResourceServerURL = resourceServerURL;
    std::string text = buildVersion;
    if (text.empty()) {
        if (storeType == EStoreType::IOS) {
            text = Version::CIOS::Version;
        } else if (storeType == EStoreType::AOS) {
            text = Version::CAOS::Version;
        } else {
            ReportError("Invalid StoreType - " + StoreTypeName(storeType));
            return false;
        }
    }
    m_storeType = storeType;
    try {
        // Text that does not parse throws; an empty result would leave the previous version
        // untouched.
        if (auto version = CBuildVersion::Convert(text)) m_buildVersion = *version;
    } catch (const std::invalid_argument& e) {
        ReportError(e.what());
        return false;
    }
    return true;
}

void CWebClientManager::CheckResourceServer(int32_t curResourceVersion, EServerGroupType forcedServerGroupType,
                                            int32_t requestTimeout) {
    m_requestTimeOut = requestTimeout;
    if (m_ResourceServerURL.empty()) {
        ReportError("No resource-server address is configured");
        // This path calls the handler before CheckResourceServer returns, so callers must be ready
        // for the answer during the call.
        CResultResourceServer failed;
        failed.ErrorCode = EResourceErrorCode::INVALID;
        Answer(failed);
        return;
    }
    YARQ::WebEngine::NetworkCommon::CResourceRequestInfo info;
    // The detailed form is sent so that the server also sees the build number, as in
    // "1.01.01.000001".
    info.BuildVersionString = m_buildVersion.ToDetailString();
    info.StoreType = static_cast<int32_t>(m_storeType);
    info.ResourceVersion = curResourceVersion;
    info.ForcedServerGroupType = static_cast<int32_t>(forcedServerGroupType);

    web::HttpRequest request;
    request.method = "POST";
    request.url = m_ResourceServerURL;
    request.body = YARQ::WebEngine::Utility::JsonConvert::Serialize(info);
    request.headers = {{"Content-Type", "application/json"}};
    // A requested 200 ms becomes 1000 ms here, while m_requestTimeOut keeps the 200.
    request.timeoutMs = std::max(kMinimumTimeoutMs, requestTimeout);
    request.maxResponseBytes = kMaxAnswerBytes;
    // The callback looks up the singleton when the response arrives, so it captures nothing.
    web::HttpClient::Send(std::move(request),
                          [](const web::HttpResponse& response) { Instance().ResourceRequestCallback(response); });
}

CResultResourceServer CWebClientManager::ReadResourceServerAnswer(const web::HttpResponse& response,
                                                                  std::string& error) {
    CResultResourceServer r;
    // Replaces the record's default of SUCCESS, so that an early return cannot pass for a good
    // answer.
    r.ErrorCode = EResourceErrorCode::INVALID;
    error.clear();
    if (!response.ok()) {
        error = std::string(web::ToString(response.errorKind)) + ": " + response.error;
        return r;
    }
    const engine::Json answer = engine::ParseJson(response.body);
    if (!answer.is_object()) {
        error = "The resource-server answer is not a JSON object";
        return r;
    }
    // A server address, when given, must be absolute.
    const WireFieldCheck check = [](std::string_view name, std::string_view text) {
        return name != "ServerURL" || text.empty() || IsAbsoluteUri(std::string(text));
    };
    // Fills r in place; members read before an error stay set, which is why r is returned either
    // way.
    ReadWireRecord(answer, r, error, check);
    return r;
}

void CWebClientManager::ResourceRequestCallback(const web::HttpResponse& response) {
    std::string error;
    CResultResourceServer result = ReadResourceServerAnswer(response, error);
    if (!error.empty()) {
        // A transport failure names its kind; an answer that arrived but does not read is malformed.
        engine::Log::Warning("resource-server check failed: " + (response.ok() ? "malformed answer: " + error : error));
        ReportError(error);
    }
    // Runs after success and failure alike, and after the report, so ExceptionHandler hears of an
    // error before the result is delivered.
    Answer(result);
}

void CWebClientManager::ReportError(const std::string& message) {
    // The message travels as a std::runtime_error; with no handler set it is dropped.
    if (ExceptionHandler) ExceptionHandler(std::runtime_error(message));
}

void CWebClientManager::Answer(const CResultResourceServer& result) {
    if (CheckResourceServerHandler) CheckResourceServerHandler(result);
}

}  // namespace API::WebClient
