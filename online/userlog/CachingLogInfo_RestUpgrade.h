/*
 * Keeps a stage and its list of upgrade skill IDs in the offline cache and writes both into a new
 * record at replay.
 */
#pragma once
#include "online/userlog/CachingLogInfo.h"

namespace UserLog::WebAPI {

// A cached restaurant-upgrade record: the stage and the upgrades completed in it.
class CachingLogInfo_RestUpgrade : public CachingLogInfoOf<CachingLogInfo_RestUpgrade, EUserLogType::RestUpgrade> {
public:
    CachingLogInfo_RestUpgrade() = default;
    explicit CachingLogInfo_RestUpgrade(const CRestUpgrade& record)
        : CachingLogInfoOf(record), _stageID(record.StageID), _restUpgradeSkillIDs(record.RestUpgradeSkillIDs) {}

    std::unique_ptr<CUserLog> ConvertUserLog(const Now& now) const override {
        // The player ID comes from now, not from the cached line, so a record made before an ID
        // was known goes out under the one held at replay.
        auto record = NewRecord<CRestUpgrade>(now);
        record->StageID = _stageID;
        record->RestUpgradeSkillIDs = _restUpgradeSkillIDs;
        return record;
    }

    uint8_t _stageID = 0;
    std::optional<std::vector<uint8_t>> _restUpgradeSkillIDs;

    template <class T = CachingLogInfo_RestUpgrade>
    static constexpr auto Fields() {
        // The base's table goes in first; FromLine needs its "Kind" and "LoggingTime" to accept
        // the line.
        return engine::FieldList(CachingLogInfo::Fields<T>(), engine::F("StageID", &T::_stageID),
                                 engine::F("RestUpgradeSkillIDs", &T::_restUpgradeSkillIDs));
    }
};

}  // namespace UserLog::WebAPI
