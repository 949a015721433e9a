/*
 * Keeps a stage and its optional list of collection entries in the offline cache until a record
 * can be rebuilt from them.
 */
#pragma once
#include "online/userlog/CachingLogInfo.h"

namespace UserLog::WebAPI {

// A cached collection record: the stage and its (item, level) pairs.
class CachingLogInfo_Collection : public CachingLogInfoOf<CachingLogInfo_Collection, EUserLogType::Collection> {
public:
    CachingLogInfo_Collection() = default;
    explicit CachingLogInfo_Collection(const CCollection& record)
        : CachingLogInfoOf(record), _stageID(record.StageID), _collectionInfos(record.CollectionInfos) {}

    std::unique_ptr<CUserLog> ConvertUserLog(const Now& now) const override {
        // NewRecord sets the cached event time: a record taken at 10:00 and replayed at 12:00
        // still says 10:00.
        auto record = NewRecord<CCollection>(now);
        record->StageID = _stageID;
        record->CollectionInfos = _collectionInfos;
        return record;
    }

    uint8_t _stageID = 0;
    // An empty optional means the record had no list, which is different from a list without
    // entries.
    std::optional<std::vector<CollectionInfo>> _collectionInfos;

    template <class T = CachingLogInfo_Collection>
    static constexpr auto Fields() {
        return engine::FieldList(CachingLogInfo::Fields<T>(), engine::F("StageID", &T::_stageID),
                                 engine::F("CollectionInfos", &T::_collectionInfos));
    }
};

}  // namespace UserLog::WebAPI
