#include "online/userlog/CachingLogInfo.h"

#include <stdexcept>

#include "online/webengine/Base64.h"
#include "online/webengine/JsonConvert.h"
#include "platform/engine/JsonParser.h"

namespace UserLog::WebAPI {
namespace {

using YARQ::WebEngine::NetworkCommon::Base64;
using YARQ::WebEngine::Utility::JsonConvert;

// Every cache line opens with the record's kind and time.
struct LineHead {
    int32_t Kind = 0;
    engine::DateTime LoggingTime;
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("Kind", &LineHead::Kind), engine::F("LoggingTime", &LineHead::LoggingTime));
    }
};
struct LoginLine : LineHead {
    std::optional<std::string> ClientVersion;
    int32_t LastSessionLengthSec = 0;
    static constexpr auto Fields() {
        return engine::FieldList(LineHead::Fields(), engine::F("ClientVersion", &LoginLine::ClientVersion),
                                 engine::F("LastSessionLengthSec", &LoginLine::LastSessionLengthSec));
    }
};
struct RetentionLine : LineHead {
    int32_t PlayMinute = 0;
    static constexpr auto Fields() {
        return engine::FieldList(LineHead::Fields(), engine::F("PlayMinute", &RetentionLine::PlayMinute));
    }
};
struct FunnelLine : LineHead {
    int32_t FunnelStep = 0;
    static constexpr auto Fields() {
        return engine::FieldList(LineHead::Fields(), engine::F("FunnelStep", &FunnelLine::FunnelStep));
    }
};
struct AdsLine : LineHead {
    uint8_t ADSType = 0;
    uint8_t ADSResultType = 0;
    static constexpr auto Fields() {
        return engine::FieldList(LineHead::Fields(), engine::F("ADSType", &AdsLine::ADSType),
                                 engine::F("ADSResultType", &AdsLine::ADSResultType));
    }
};
struct RestUpgradeLine : LineHead {
    uint8_t StageID = 0;
    std::optional<std::vector<uint8_t>> RestUpgradeSkillIDs;
    static constexpr auto Fields() {
        return engine::FieldList(LineHead::Fields(), engine::F("StageID", &RestUpgradeLine::StageID),
                                 engine::F("RestUpgradeSkillIDs", &RestUpgradeLine::RestUpgradeSkillIDs));
    }
};
struct CollectionLine : LineHead {
    uint8_t StageID = 0;
    std::optional<std::vector<CollectionInfo>> CollectionInfos;
    static constexpr auto Fields() {
        return engine::FieldList(LineHead::Fields(), engine::F("StageID", &CollectionLine::StageID),
                                 engine::F("CollectionInfos", &CollectionLine::CollectionInfos));
    }
};

template <class Line>
std::string ToLine(const Line& line) {
    const std::string json = JsonConvert::Serialize(line);
    return Base64::Encode(std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

template <class Line>
Line FromJson(const std::string& json) {
    std::optional<Line> line = JsonConvert::Deserialize<Line>(json);
    if (!line) throw std::invalid_argument("an empty cache line");
    return *line;
}

}  // namespace

std::optional<std::string> CachingLogInfo::Encode(const CUserLog& record) {
    const int32_t kind = static_cast<int32_t>(record.UserLogType);
    if (const auto* login = dynamic_cast<const CLogin*>(&record))
        return ToLine(LoginLine{{kind, login->LoggingTime}, login->ClientVersion, login->LastSessionLengthSec});
    if (const auto* retention = dynamic_cast<const CTenMinRetention*>(&record))
        return ToLine(RetentionLine{{kind, retention->LoggingTime}, retention->PlayMinute});
    if (const auto* funnel = dynamic_cast<const CFunnel*>(&record))
        return ToLine(FunnelLine{{kind, funnel->LoggingTime}, funnel->FunnelStep});
    if (const auto* ads = dynamic_cast<const CAds*>(&record))
        return ToLine(AdsLine{{kind, ads->LoggingTime}, static_cast<uint8_t>(ads->ADSType),
                              static_cast<uint8_t>(ads->ADSResultType)});
    if (const auto* upgrade = dynamic_cast<const CRestUpgrade*>(&record))
        return ToLine(RestUpgradeLine{{kind, upgrade->LoggingTime}, upgrade->StageID, upgrade->RestUpgradeSkillIDs});
    if (const auto* collection = dynamic_cast<const CCollection*>(&record))
        return ToLine(CollectionLine{{kind, collection->LoggingTime}, collection->StageID, collection->CollectionInfos});
    return std::nullopt;
}

std::unique_ptr<CUserLog> CachingLogInfo::ConvertUserLog(const std::string& line, const Now& now) {
    const std::vector<uint8_t> bytes = Base64::Decode(line);
    const std::string json(bytes.begin(), bytes.end());
    const engine::Json parsed = engine::ParseJson(json);
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("Kind") || !parsed["Kind"].is_number_integer() ||
        !parsed.contains("LoggingTime"))
        throw std::invalid_argument("a cache line without a kind and a time");
    const EOSType os = EOSType::Google;
    try {
        switch (static_cast<EUserLogType>(parsed["Kind"].get<int>())) {
            case EUserLogType::Login: {
                const auto line = FromJson<LoginLine>(json);
                auto record = std::make_unique<CLogin>(now.pid, line.LoggingTime, os);
                record->ClientVersion = line.ClientVersion;
                record->LastSessionLengthSec = line.LastSessionLengthSec;
                record->Language = now.language;
                record->Device = now.device;
                return record;
            }
            case EUserLogType::TenMinRetention: {
                const auto line = FromJson<RetentionLine>(json);
                auto record = std::make_unique<CTenMinRetention>(now.pid, line.LoggingTime, os);
                record->PlayMinute = line.PlayMinute;
                return record;
            }
            case EUserLogType::Funnel: {
                const auto line = FromJson<FunnelLine>(json);
                auto record = std::make_unique<CFunnel>(now.pid, line.LoggingTime, os);
                record->FunnelStep = line.FunnelStep;
                return record;
            }
            case EUserLogType::ADS: {
                const auto line = FromJson<AdsLine>(json);
                auto record = std::make_unique<CAds>(now.pid, line.LoggingTime, os);
                record->ADSType = static_cast<EAdsType>(line.ADSType);
                record->ADSResultType = static_cast<EAdsResultType>(line.ADSResultType);
                return record;
            }
            case EUserLogType::RestUpgrade: {
                const auto line = FromJson<RestUpgradeLine>(json);
                auto record = std::make_unique<CRestUpgrade>(now.pid, line.LoggingTime, os);
                record->StageID = line.StageID;
                record->RestUpgradeSkillIDs = line.RestUpgradeSkillIDs;
                return record;
            }
            case EUserLogType::Collection: {
                const auto line = FromJson<CollectionLine>(json);
                auto record = std::make_unique<CCollection>(now.pid, line.LoggingTime, os);
                record->StageID = line.StageID;
                record->CollectionInfos = line.CollectionInfos;
                return record;
            }
            default: break;
        }
    } catch (const std::invalid_argument&) {
        throw;
    } catch (const std::exception& e) {
        throw std::invalid_argument(e.what());
    }
    throw std::invalid_argument("a cache line of an unknown kind");
}

}  // namespace UserLog::WebAPI
