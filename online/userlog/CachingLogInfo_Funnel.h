/*
 * Holds a funnel step in the offline cache and puts it back into a new record for replay.
 */
#pragma once
#include "online/userlog/CachingLogInfo.h"

namespace UserLog::WebAPI {

// A cached funnel record: the step it reports.
class CachingLogInfo_Funnel : public CachingLogInfoOf<CachingLogInfo_Funnel, EUserLogType::Funnel> {
public:
    CachingLogInfo_Funnel() = default;
    explicit CachingLogInfo_Funnel(const CFunnel& record) : CachingLogInfoOf(record), _funnelStep(record.FunnelStep) {}

    std::unique_ptr<CUserLog> ConvertUserLog(const Now& now) const override {
        auto record = NewRecord<CFunnel>(now);
        record->FunnelStep = _funnelStep;
        return record;
    }

    // SendLogFunnel does not send the same step again, so after a failed send this stored copy is
    // what still gets it delivered.
    int32_t _funnelStep = 0;

    template <class Self = CachingLogInfo_Funnel>
    static constexpr auto Fields() {
        return engine::FieldList(CachingLogInfo::Fields<Self>(), engine::F("FunnelStep", &Self::_funnelStep));
    }
};

}  // namespace UserLog::WebAPI
