#include "online/gameclient/CWebClientManager.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "online/gameclient/CAOS.h"
#include "online/gameclient/CRequestResourceServer.h"
#include "online/gameclient/WireTextReader.h"
#include "platform/engine/JsonCodec.h"
#include "platform/web/HttpClient.h"

namespace API::WebClient {

using YARQ::WebEngine::NetworkCommon::CRequestResourceServer;
using YARQ::WebEngine::NetworkCommon::EResourceErrorCode;

namespace {

constexpr int32_t kMinimumTimeoutMs = 1000;

// "scheme:rest" with a scheme of letters, digits, '+', '-', '.', starting with a letter, and
// something after it.
bool IsAbsoluteUri(const std::string& text) {
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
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
        m_ResourceServerURL.clear();
        ReportError(resourceServerURL.empty() ? "No resource-server address is configured"
                                              : "Invalid resource-server address : " + resourceServerURL);
        return false;
    }
    m_ResourceServerURL = resourceServerURL;
    const std::string text = buildVersion.empty() ? Version::CAOS::Version : buildVersion;
    m_storeType = storeType;
    auto version = CBuildVersion::FromString(text);
    if (!version) {
        ReportError("Invalid BuildVersion : " + text);
        return false;
    }
    m_buildVersion = *version;
    return true;
}

void CWebClientManager::CheckResourceServer(int32_t curResourceVersion, EServerGroupType forcedServerGroupType,
                                            int32_t requestTimeout) {
    m_requestTimeOut = requestTimeout;
    if (m_ResourceServerURL.empty()) {
        ReportError("No resource-server address is configured");
        CResultResourceServer failed;
        failed.ErrorCode = EResourceErrorCode::INVALID;
        Answer(failed);
        return;
    }
    const CRequestResourceServer record{m_buildVersion.ToDetailString(), m_storeType, curResourceVersion,
                                        forcedServerGroupType};
    engine::Json body = engine::Json::object();
    engine::SaveContext context;
    engine::WriteFields(record, body, context);

    web::HttpRequest request;
    request.method = "POST";
    request.url = m_ResourceServerURL;
    request.body = body.dump();
    request.headers = {{"Content-Type", "application/json"}};
    request.timeoutMs = std::max(kMinimumTimeoutMs, requestTimeout);
    web::HttpClient::Send(std::move(request),
                          [](const web::HttpResponse& response) { Instance().ResourceRequestCallback(response); });
}

CResultResourceServer CWebClientManager::ReadResourceServerAnswer(const web::HttpResponse& response,
                                                                  std::string& error) {
    CResultResourceServer r;
    r.ErrorCode = EResourceErrorCode::INVALID;
    error.clear();
    if (!response.ok()) {
        error = response.error;
        return r;
    }
    const engine::Json answer = engine::Json::parse(response.body, nullptr, false);
    if (!answer.is_object()) {
        error = "The resource-server answer is not a JSON object";
        return r;
    }
    // A server address, when given, must be absolute.
    const WireFieldCheck check = [](std::string_view name, std::string_view text) {
        return name != "ServerURL" || text.empty() || IsAbsoluteUri(std::string(text));
    };
    ReadWireRecord(answer, r, error, check);
    return r;
}

void CWebClientManager::ResourceRequestCallback(const web::HttpResponse& response) {
    std::string error;
    CResultResourceServer result = ReadResourceServerAnswer(response, error);
    if (!error.empty()) ReportError(error);
    Answer(result);
}

void CWebClientManager::ReportError(const std::string& message) {
    if (ExceptionHandler) ExceptionHandler(std::runtime_error(message));
}

void CWebClientManager::Answer(const CResultResourceServer& result) {
    if (CheckResourceServerHandler) CheckResourceServerHandler(result);
}

}  // namespace API::WebClient
