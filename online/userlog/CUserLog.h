/*
 * Defines the analytics records that CUserLogWriter sends. CUserLog holds the shared part and the
 * interface, and UserLogRecord adds serialization and copying once for all kinds, through the
 * derived class given as its template argument. Each concrete class adds its data and a Fields
 * table that names the JSON members. A new field must be entered in that table as well, while
 * Clone copies it either way.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "online/userlog/EAdsResultType.h"
#include "online/userlog/EAdsType.h"
#include "online/userlog/EUserLogType.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/FieldsFwd.h"

namespace UserLog::WebAPI {

// The base of every analytics record: who (PID, 0 while the client has none), when (UTC),
// on which platform, and the kind fixed by the subclass. A record's JSON holds its own
// fields first, then these four.
class CUserLog {
public:
    // The time is stored as given, with no conversion, so the caller must pass UTC.
    CUserLog(int64_t pid, engine::DateTime loggingTime, EOSType osType, EUserLogType userLogType)
        : PID(pid), LoggingTime(loggingTime), OSType(osType), UserLogType(userLogType) {}
    // Clone hands records out as unique_ptr<CUserLog>, so deleting through the base needs a
    // virtual destructor.
    virtual ~CUserLog() = default;

    // The record's JSON text (no white space); throws for a value the writer cannot carry.
    virtual std::string ToJson() const = 0;
    virtual std::unique_ptr<CUserLog> Clone() const = 0;

    int64_t PID;
    engine::DateTime LoggingTime;
    EOSType OSType;
    EUserLogType UserLogType;

protected:
    // Only a part of a table: a concrete class puts CommonFields<Self>() at the end of its own
    // list, which places these members last in the JSON.
    template <class Self = CUserLog>
    static constexpr auto CommonFields() {
        return engine::FieldList(engine::F("PID", &Self::PID), engine::F("LoggingTime", &Self::LoggingTime),
                                 engine::F("OSType", &Self::OSType), engine::F("UserLogType", &Self::UserLogType));
    }
};

// A record class with its own fields: JSON and copies come from its field table.
template <class Derived, EUserLogType Type>
class UserLogRecord : public CUserLog {
public:
    // The kind comes from the template argument, so a caller cannot pass one that disagrees with
    // the class.
    UserLogRecord(int64_t pid, engine::DateTime loggingTime, EOSType osType)
        : CUserLog(pid, loggingTime, osType, Type) {}
    std::string ToJson() const override;
    std::unique_ptr<CUserLog> Clone() const override {
        // The cast is valid only because each record class names itself as Derived; naming another
        // class would make it undefined. The copy is a whole Derived, its own fields included.
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class CLogin : public UserLogRecord<CLogin, EUserLogType::Login> {
public:
    using UserLogRecord::UserLogRecord;
    // Optional, so a text that was not set stays distinct from an empty one.
    std::optional<std::string> ClientVersion;
    std::optional<std::string> Language;
    std::optional<std::string> Device;
    int32_t LastSessionLengthSec = 0;
    template <class Self = CLogin>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("ClientVersion", &Self::ClientVersion), engine::F("Language", &Self::Language),
                                 engine::F("Device", &Self::Device),
                                 engine::F("LastSessionLengthSec", &Self::LastSessionLengthSec), CommonFields<Self>());
    }
};

class CTenMinRetention : public UserLogRecord<CTenMinRetention, EUserLogType::TenMinRetention> {
public:
    using UserLogRecord::UserLogRecord;
    // The inherited constructor does not take this value, so it stays 0 until the caller sets it.
    int32_t PlayMinute = 0;
    template <class Self = CTenMinRetention>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("PlayMinute", &Self::PlayMinute), CommonFields<Self>());
    }
};

class CFunnel : public UserLogRecord<CFunnel, EUserLogType::Funnel> {
public:
    using UserLogRecord::UserLogRecord;
    int32_t FunnelStep = 0;
    template <class Self = CFunnel>
    static constexpr auto Fields() { return engine::FieldList(engine::F("FunnelStep", &Self::FunnelStep), CommonFields<Self>()); }
};

class CAds : public UserLogRecord<CAds, EUserLogType::ADS> {
public:
    using UserLogRecord::UserLogRecord;
    // Both values start as None, and nothing here checks that they were set before the record is
    // written.
    EAdsType ADSType = EAdsType::None;
    EAdsResultType ADSResultType = EAdsResultType::None;
    template <class Self = CAds>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("ADSType", &Self::ADSType), engine::F("ADSResultType", &Self::ADSResultType),
                                 CommonFields<Self>());
    }
};

class CRestUpgrade : public UserLogRecord<CRestUpgrade, EUserLogType::RestUpgrade> {
public:
    using UserLogRecord::UserLogRecord;
    uint8_t StageID = 0;
    // Starts unset, which differs from an empty list.
    std::optional<std::vector<uint8_t>> RestUpgradeSkillIDs;
    template <class Self = CRestUpgrade>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("StageID", &Self::StageID),
                                 engine::F("RestUpgradeSkillIDs", &Self::RestUpgradeSkillIDs), CommonFields<Self>());
    }
};

// A collection pair: the item's ID and its level, written {"Key":id,"Value":level}.
using CollectionInfo = std::pair<uint8_t, uint8_t>;

class CCollection : public UserLogRecord<CCollection, EUserLogType::Collection> {
public:
    // Written out instead of inherited, so the list starts present and empty rather than unset.
    CCollection(int64_t pid, engine::DateTime loggingTime, EOSType osType)
        : UserLogRecord(pid, loggingTime, osType), CollectionInfos(std::vector<CollectionInfo>{}) {}
    uint8_t StageID = 0;
    std::optional<std::vector<CollectionInfo>> CollectionInfos;
    // Appends one pair per entry, in the given order.
    void SetCollectionInfos(const std::vector<CollectionInfo>& infos) {
        // The field is public and may have been reset; using an empty optional as a list is
        // undefined.
        if (!CollectionInfos) CollectionInfos.emplace();
        // A second call adds to the first: {1,5} and then {2,3} leaves both pairs, and a repeated
        // ID is kept twice. infos must not be this record's own list, because insert cannot take a
        // range from the vector it changes.
        CollectionInfos->insert(CollectionInfos->end(), infos.begin(), infos.end());
    }
    template <class Self = CCollection>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("StageID", &Self::StageID),
                                 engine::F("CollectionInfos", &Self::CollectionInfos), CommonFields<Self>());
    }
};

}  // namespace UserLog::WebAPI
