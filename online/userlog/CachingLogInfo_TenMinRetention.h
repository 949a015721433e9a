/*
 * Stores the play minute of a retention record for the offline cache and restores it together with
 * the original event time.
 */
#pragma once
#include "online/userlog/CachingLogInfo.h"

namespace UserLog::WebAPI {

// A cached retention record: the minute of play it reports.
class CachingLogInfo_TenMinRetention
    : public CachingLogInfoOf<CachingLogInfo_TenMinRetention, EUserLogType::TenMinRetention> {
public:
    // Sets the kind to TenMinRetention and leaves a default time and minute 0 until the fields are
    // filled.
    CachingLogInfo_TenMinRetention() = default;
    explicit CachingLogInfo_TenMinRetention(const CTenMinRetention& record)
        : CachingLogInfoOf(record), _playMinute(record.PlayMinute) {}

    std::unique_ptr<CUserLog> ConvertUserLog(const Now& now) const override {
        auto record = NewRecord<CTenMinRetention>(now);
        record->PlayMinute = _playMinute;
        return record;
    }

    // Whole minutes: the sender divides its counted seconds by 60, so 600 seconds are stored as
    // 10.
    int32_t _playMinute = 0;

    template <class Self = CachingLogInfo_TenMinRetention>
    static constexpr auto Fields() {
        return engine::FieldList(CachingLogInfo::Fields<Self>(),
                                 engine::F("PlayMinute", &Self::_playMinute));
    }
};

}  // namespace UserLog::WebAPI
