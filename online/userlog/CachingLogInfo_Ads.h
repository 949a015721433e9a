/*
 * Carries an advertisement record's two enum values through the offline cache and copies them into
 * a fresh record at replay.
 */
#pragma once
#include "online/userlog/CachingLogInfo.h"

namespace UserLog::WebAPI {

// A cached advertisement record: the advertisement kind and its result.
class CachingLogInfo_Ads : public CachingLogInfoOf<CachingLogInfo_Ads, EUserLogType::ADS> {
public:
    CachingLogInfo_Ads() = default;
    // The base takes only the time from the record; the kind is fixed by the template argument.
    explicit CachingLogInfo_Ads(const CAds& record)
        : CachingLogInfoOf(record), _adsType(record.ADSType), _adsResultType(record.ADSResultType) {}

    std::unique_ptr<CUserLog> ConvertUserLog(const Now& now) const override {
        auto record = NewRecord<CAds>(now);
        record->ADSType = _adsType;
        record->ADSResultType = _adsResultType;
        return record;
    }

    EAdsType _adsType = EAdsType::None;
    EAdsResultType _adsResultType = EAdsResultType::None;

    template <class Self = CachingLogInfo_Ads>
    static constexpr auto Fields() {
        // The strings are the member names in the stored JSON, so lines already on disk keep the
        // old name after a rename.
        return engine::FieldList(CachingLogInfo::Fields<Self>(), engine::F("ADSType", &Self::_adsType),
                                 engine::F("ADSResultType", &Self::_adsResultType));
    }
};

}  // namespace UserLog::WebAPI
