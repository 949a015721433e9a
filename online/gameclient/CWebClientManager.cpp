#include "online/gameclient/CWebClientManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "online/gameclient/CAOS.h"
#include "online/gameclient/CResourceRequestInfo.h"
#include "online/webengine/JsonConvert.h"
#include "platform/web/HttpClient.h"

namespace API::WebClient {

using YARQ::WebEngine::NetworkCommon::EResourceErrorCode;
using YARQ::WebEngine::NetworkCommon::ServerGroupTypeFromName;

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

std::optional<int32_t> ReadInt32(const std::string& text) {
    int32_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end) return std::nullopt;
    return value;
}

// The members the answer reader takes; each holds a text, a number, a flag or null.
constexpr std::string_view kAnswerMembers[] = {
    "ErrorCode",     "ResourceVersion", "AvFileName",        "MarketURL",       "RefsFileName",        "BaseAssetURL",
    "LocalFileName", "ServerURL",       "IsRecommendUpdate", "ServerGroupType", "RemainMaintenanceSec"};

// A member's value as the answer reader compares it: null is "", booleans "True"/"False",
// numbers their decimal text.
std::string ValueText(const nlohmann::ordered_json& value) {
    if (value.is_null()) return "";
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

std::optional<bool> ReadBool(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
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
    YARQ::WebEngine::NetworkCommon::CResourceRequestInfo info;
    info.BuildVersionString = m_buildVersion.ToDetailString();
    info.StoreType = static_cast<int32_t>(m_storeType);
    info.ResourceVersion = curResourceVersion;
    info.ForcedServerGroupType = static_cast<int32_t>(forcedServerGroupType);

    web::HttpRequest request;
    request.method = "POST";
    request.url = m_ResourceServerURL;
    request.body = YARQ::WebEngine::Utility::JsonConvert::Serialize(info);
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
    nlohmann::ordered_json answer = nlohmann::ordered_json::parse(response.body, nullptr, false);
    if (!answer.is_object()) {
        error = "The resource-server answer is not a JSON object";
        return r;
    }
    for (auto it = answer.begin(); it != answer.end(); ++it) {
        const std::string& name = it.key();
        if (it.value().is_structured()) {
            // An object or a list is never a member's value; other members are not looked into.
            if (std::find(std::begin(kAnswerMembers), std::end(kAnswerMembers), name) != std::end(kAnswerMembers))
                return error = "Invalid " + name, r;
            continue;
        }
        const std::string v = ValueText(it.value());
        if (name == "ErrorCode") {
            auto code = ReadInt32(v);
            if (!code) return error = "Invalid ErrorCode", r;
            r.ErrorCode = static_cast<EResourceErrorCode>(*code);
        } else if (name == "ResourceVersion") {
            auto version = ReadInt32(v);
            if (!version) return error = "Invalid ResourceVersion", r;
            r.ResourceVersion = *version;
        } else if (name == "AvFileName") {
            r.AvFileName = v;
        } else if (name == "MarketURL") {
            r.MarketURL = v;
        } else if (name == "RefsFileName") {
            r.RefsFileName = v;
        } else if (name == "BaseAssetURL") {
            r.BaseAssetURL = v;
        } else if (name == "LocalFileName") {
            r.LocalFileName = v;
        } else if (name == "ServerURL") {
            if (v.empty()) continue;
            if (!IsAbsoluteUri(v)) return error = "Invalid ServerURL : " + v, r;
            r.ServerURL = v;
        } else if (name == "IsRecommendUpdate") {
            auto flag = ReadBool(v);
            if (!flag) return error = "Invalid IsRecommendUpdate : " + v, r;
            r.IsRecommendUpdate = *flag;
        } else if (name == "ServerGroupType") {
            auto group = ServerGroupTypeFromName(v);
            if (!group)
                if (auto number = ReadInt32(v)) group = static_cast<EServerGroupType>(*number);
            if (!group) return error = "Invalid ServerGroupType : " + v, r;
            r.ServerGroupType = *group;
        } else if (name == "RemainMaintenanceSec") {
            auto seconds = ReadInt32(v);
            if (!seconds) return error = "Invalid RemainMaintenanceSec : " + v, r;
            r.RemainMaintenanceSec = *seconds;
        }
    }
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
