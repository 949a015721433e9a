/*
 * Turns analytics records into single text lines for the offline cache and back. On the way out,
 * Encode picks the cached class for the record's kind, has it write its JSON and wraps that in
 * Base64; on the way back, FromLine undoes both and uses "Kind" to choose the class to fill. The
 * two switches have to list the same kinds, or a record could be cached that cannot be read again.
 */
#include "online/userlog/CachingLogInfo.h"

#include <stdexcept>

#include "online/userlog/CachingLogInfo_Ads.h"
#include "online/userlog/CachingLogInfo_Collection.h"
#include "online/userlog/CachingLogInfo_Funnel.h"
#include "online/userlog/CachingLogInfo_Login.h"
#include "online/userlog/CachingLogInfo_RestUpgrade.h"
#include "online/userlog/CachingLogInfo_TenMinRetention.h"
#include "online/webengine/Base64.h"
#include "platform/engine/JsonParser.h"

namespace UserLog::WebAPI {
namespace {

using YARQ::WebEngine::NetworkCommon::Base64;
using YARQ::WebEngine::Utility::JsonConvert;

// The type field and the class of a record are separate facts, so the cast checks that they agree;
// a mismatch gives nullptr, which Encode passes on as nullopt.
template <class Cached, class Record>
std::unique_ptr<CachingLogInfo> Cache(const CUserLog& record) {
    const auto* typed = dynamic_cast<const Record*>(&record);
    return typed ? std::make_unique<Cached>(*typed) : nullptr;
}

template <class Cached>
std::unique_ptr<CachingLogInfo> Read(const engine::Json& json) {
    std::optional<Cached> cached = JsonConvert::FromJson<Cached>(json);
    if (!cached) throw std::invalid_argument("an empty cache line");
    return std::make_unique<Cached>(std::move(*cached));
}

}  // namespace

std::unique_ptr<CachingLogInfo> CachingLogInfo::From(const CUserLog& record) {
    switch (record.UserLogType) {
        case EUserLogType::Login: return Cache<CachingLogInfo_Login, CLogin>(record);
        case EUserLogType::TenMinRetention: return Cache<CachingLogInfo_TenMinRetention, CTenMinRetention>(record);
        case EUserLogType::Funnel: return Cache<CachingLogInfo_Funnel, CFunnel>(record);
        case EUserLogType::ADS: return Cache<CachingLogInfo_Ads, CAds>(record);
        case EUserLogType::RestUpgrade: return Cache<CachingLogInfo_RestUpgrade, CRestUpgrade>(record);
        case EUserLogType::Collection: return Cache<CachingLogInfo_Collection, CCollection>(record);
        default: return nullptr;
    }
}

std::optional<std::string> CachingLogInfo::Encode(const CUserLog& record) {
    const std::unique_ptr<CachingLogInfo> cached = From(record);
    if (!cached) return std::nullopt;
    return cached->ToLine();
}

std::string CachingLogInfo::ToLine() const {
    const std::string json = GetObjectData();
    // The Base64 alphabet has neither spaces nor newlines, which lets OfflineLogCache keep one
    // record per line and put a ticket and a space before it.
    return Base64::Encode(std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

std::unique_ptr<CachingLogInfo> CachingLogInfo::FromLine(const std::string& line) {
    const std::vector<uint8_t> bytes = Base64::Decode(line);
    const std::string json(bytes.begin(), bytes.end());
    const engine::Json parsed = engine::ParseJson(json);
    // Each test guards the next one, so "Kind" is read only from an object that holds it as an
    // integer.
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("Kind") || !parsed["Kind"].is_number_integer() ||
        !parsed.contains("LoggingTime"))
        throw std::invalid_argument("a cache line without a kind and a time");
    try {
        switch (static_cast<EUserLogType>(parsed["Kind"].get<int>())) {
            case EUserLogType::Login: return Read<CachingLogInfo_Login>(parsed);
            case EUserLogType::TenMinRetention: return Read<CachingLogInfo_TenMinRetention>(parsed);
            case EUserLogType::Funnel: return Read<CachingLogInfo_Funnel>(parsed);
            case EUserLogType::ADS: return Read<CachingLogInfo_Ads>(parsed);
            case EUserLogType::RestUpgrade: return Read<CachingLogInfo_RestUpgrade>(parsed);
            case EUserLogType::Collection: return Read<CachingLogInfo_Collection>(parsed);
            default: break;
        }
    } catch (const std::invalid_argument&) {
        // Has to come before the std::exception handler, which would catch this type too.
        throw;
    } catch (const std::exception& e) {
        // Other errors met while filling the class leave as the one type that callers are
        // promised.
        throw std::invalid_argument(e.what());
    }
    throw std::invalid_argument("a cache line of an unknown kind");
}

}  // namespace UserLog::WebAPI
