/*
 * Stores the parts of a login record that belong to the moment of the event and combines them at
 * replay with the current language and device.
 */
#pragma once
#include "online/userlog/CachingLogInfo.h"

namespace UserLog::WebAPI {

// A cached login record: its client version and the session length it reported.
class CachingLogInfo_Login : public CachingLogInfoOf<CachingLogInfo_Login, EUserLogType::Login> {
public:
    CachingLogInfo_Login() = default;
    explicit CachingLogInfo_Login(const CLogin& record)
        : CachingLogInfoOf(record), _clientVersion(record.ClientVersion), _lastSessionLengthSec(record.LastSessionLengthSec) {}

    std::unique_ptr<CUserLog> ConvertUserLog(const Now& now) const override {
        auto record = NewRecord<CLogin>(now);
        // Version and session length are the values at login: a login made on version 1.0 and
        // replayed after an update to 1.1 still reports 1.0.
        record->ClientVersion = _clientVersion;
        record->LastSessionLengthSec = _lastSessionLengthSec;
        // Neither value is in the cached line, so the caller's Now is their only source.
        record->Language = now.language;
        record->Device = now.device;
        return record;
    }

    std::optional<std::string> _clientVersion;
    int32_t _lastSessionLengthSec = 0;

    template <class T = CachingLogInfo_Login>
    static constexpr auto Fields() {
        return engine::FieldList(CachingLogInfo::Fields<T>(), engine::F("ClientVersion", &T::_clientVersion),
                                 engine::F("LastSessionLengthSec", &T::_lastSessionLengthSec));
    }
};

}  // namespace UserLog::WebAPI
