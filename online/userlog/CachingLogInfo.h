#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "online/userlog/CUserLog.h"
#include "online/webengine/JsonConvert.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/FieldsFwd.h"

namespace UserLog::WebAPI {

// A record waiting in the offline cache: what cannot be taken again when it is sent later, the
// moment of the event and the kind's own values; one subclass per kind (CachingLogInfo_Login
// and the others). Its line is the Base64 text of a JSON object holding "Kind" (the user-log
// type), "LoggingTime" and the kind's values by name. Not kept: the player ID, the platform
// and the login's language and device, which are taken again when the record is rebuilt.
class CachingLogInfo {
public:
    // What a rebuilt record gets at replay time.
    struct Now {
        int64_t pid = 0;
        std::string language;
        std::string device;
    };

    virtual ~CachingLogInfo() = default;

    // The cached form of a record; nullptr for a kind the cache does not hold.
    static std::unique_ptr<CachingLogInfo> From(const CUserLog& record);
    // The cached record of a line; throws std::invalid_argument for a line that does not decode.
    static std::unique_ptr<CachingLogInfo> FromLine(const std::string& line);
    // The line of a record; nullopt for a kind the cache does not hold.
    static std::optional<std::string> Encode(const CUserLog& record);

    std::string ToLine() const;
    // The JSON object of the kind, the time and the kind's values.
    virtual std::string GetObjectData() const = 0;
    // A fresh record of the cached values, with the player ID, the platform and (for a login)
    // the language and device of now.
    virtual std::unique_ptr<CUserLog> ConvertUserLog(const Now& now) const = 0;

    EUserLogType Kind() const { return _kind; }

    engine::DateTime _loggingTime;

    template <class Self = CachingLogInfo>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("Kind", &Self::_kind),
                                 engine::F("LoggingTime", &Self::_loggingTime));
    }

protected:
    CachingLogInfo(EUserLogType kind, engine::DateTime loggingTime) : _loggingTime(loggingTime), _kind(kind) {}

private:
    EUserLogType _kind;
};

// What every kind shares: its user-log type, its JSON from its field table and the frame of
// the record it rebuilds.
template <class Self, EUserLogType Type>
class CachingLogInfoOf : public CachingLogInfo {
public:
    std::string GetObjectData() const override {
        return YARQ::WebEngine::Utility::JsonConvert::Serialize(static_cast<const Self&>(*this));
    }

protected:
    CachingLogInfoOf() : CachingLogInfo(Type, engine::DateTime()) {}
    explicit CachingLogInfoOf(const CUserLog& record) : CachingLogInfo(Type, record.LoggingTime) {}

    template <class Record>
    std::unique_ptr<Record> NewRecord(const Now& now) const {
        return std::make_unique<Record>(now.pid, _loggingTime, EOSType::Google);
    }
};

}  // namespace UserLog::WebAPI
