/*
 * Describes each answer as a struct offering two things to generic code: a compile-time Attribute
 * with the protocol ID and two flags, and a Fields() list pairing wire keys with members. Each
 * struct passes itself to CProtocolRecord, which gives the base the concrete type without virtual
 * calls. Every answer has its own ErrorCode, and a fresh one already reads as success, so the code
 * means nothing until the record has been filled. A new member also needs an entry in Fields(), or
 * code that walks the list will not see it.
 */
#pragma once
#include <map>

#include "online/gameclient/SharedRecords.h"
#include "online/gameclient/WebProtocol.h"
#include "online/webengine/CProtocolData.h"

// The game server's answer records. E: encrypted, C: compressed.
namespace API::WebProtocol::GS2CProtocolData {

using namespace API::Shared;
using YARQ::WebEngine::NetworkCommon::CProtocolRecord;
using YARQ::WebEngine::NetworkCommon::ProtocolDataAttribute;

struct CLoginAck : CProtocolRecord<CLoginAck> {
    static constexpr ProtocolDataAttribute Attribute{GS2CWebProtocol::LoginAck, true, false};
    EErrorCode ErrorCode = EErrorCode::SUCCESS;
    // PID and AccessKey have the same names and types in CLoginInfo, so they can be handed on
    // unconverted.
    int64_t PID = 0;
    std::string AccessKey;
    std::string NickName;
    // This key differs from CountryCode in CRankingRecordInfo; the two are separate wire keys and
    // are not interchangeable.
    std::string CountyCode;
    bool IsAvailableNickNameFreeChange = false;
    // T defaults to the record itself. Being a template parameter, it delays the lookup of the
    // member pointers until the list is instantiated.
    template <class T = CLoginAck>
    static constexpr auto Fields() {
        return FieldList(F("ErrorCode", &T::ErrorCode), F("PID", &T::PID), F("AccessKey", &T::AccessKey),
                         F("NickName", &T::NickName), F("CountyCode", &T::CountyCode),
                         F("IsAvailableNickNameFreeChange", &T::IsAvailableNickNameFreeChange));
    }
};

struct CSearchRankingRecordAck : CProtocolRecord<CSearchRankingRecordAck> {
    static constexpr ProtocolDataAttribute Attribute{GS2CWebProtocol::SearchRankingRecordAck, true, false};
    EErrorCode ErrorCode = EErrorCode::SUCCESS;
    ERankingType RankingType = ERankingType::None;
    EPlayerRankingState RankingPlayerState = EPlayerRankingState::None;
    std::vector<CRankingRecordInfo> RankingRecordInfos;
    // An absent record is different from one with Rank 0, so test the optional before reading it.
    std::optional<CRankingRecordInfo> MyRankingRecordInfo;
    template <class T = CSearchRankingRecordAck>
    static constexpr auto Fields() {
        return FieldList(F("ErrorCode", &T::ErrorCode), F("RankingType", &T::RankingType),
                         F("RankingPlayerState", &T::RankingPlayerState), F("RankingRecordInfos", &T::RankingRecordInfos),
                         F("MyRankingRecordInfo", &T::MyRankingRecordInfo));
    }
};

struct CRecvRankingRewardAck : CProtocolRecord<CRecvRankingRewardAck> {
    static constexpr ProtocolDataAttribute Attribute{GS2CWebProtocol::RecvRankingRewardAck, true, false};
    EErrorCode ErrorCode = EErrorCode::SUCCESS;
    // Nothing in the type ties this to ErrorCode: a SUCCESS answer can still lack a reward, so
    // callers check both.
    std::optional<CItem> Reward;
    template <class Self = CRecvRankingRewardAck>
    static constexpr auto Fields() {
        return FieldList(F("ErrorCode", &Self::ErrorCode), F("Reward", &Self::Reward));
    }
};

struct CRefreshRankingInfoAck : CProtocolRecord<CRefreshRankingInfoAck> {
    // The only answer here with both flags set.
    static constexpr ProtocolDataAttribute Attribute{GS2CWebProtocol::RefreshRankingInfoAck, true, true};
    EErrorCode ErrorCode = EErrorCode::SUCCESS;
    std::optional<CRankingSeasonInfo> RankingSeasonInfo;
    std::optional<CRankingInfo> RankingInfo;
    std::optional<CRankingRewardInfo> PlayerRankingRewardInfo;
    // Holds one value for each key and iterates in ascending key order. Look keys up with find,
    // because operator[] inserts a 0 for a key that is not there.
    std::map<int32_t, int32_t> ChampionLeagueStage;
    ERankingType RankingType = ERankingType::None;
    template <class T = CRefreshRankingInfoAck>
    static constexpr auto Fields() {
        return FieldList(F("ErrorCode", &T::ErrorCode), F("RankingSeasonInfo", &T::RankingSeasonInfo),
                         F("RankingInfo", &T::RankingInfo), F("PlayerRankingRewardInfo", &T::PlayerRankingRewardInfo),
                         F("ChampionLeagueStage", &T::ChampionLeagueStage), F("RankingType", &T::RankingType));
    }
};

struct CChangeNickNameAck : CProtocolRecord<CChangeNickNameAck> {
    static constexpr ProtocolDataAttribute Attribute{GS2CWebProtocol::ChangeNickNameAck, true, false};
    EErrorCode ErrorCode = EErrorCode::SUCCESS;
    bool IsAvailableNickNameFreeChange = false;
    int64_t GoldAmount = 0;
    std::string NickName;
    template <class T = CChangeNickNameAck>
    static constexpr auto Fields() {
        return FieldList(F("ErrorCode", &T::ErrorCode),
                         F("IsAvailableNickNameFreeChange", &T::IsAvailableNickNameFreeChange),
                         F("GoldAmount", &T::GoldAmount), F("NickName", &T::NickName));
    }
};

struct CLoadMailBoxAck : CProtocolRecord<CLoadMailBoxAck> {
    static constexpr ProtocolDataAttribute Attribute{GS2CWebProtocol::LoadMailBoxAck, true, false};
    EErrorCode ErrorCode = EErrorCode::SUCCESS;
    std::vector<CMailInfo> MailInfos;
    template <class Self = CLoadMailBoxAck>
    static constexpr auto Fields() {
        return FieldList(F("ErrorCode", &Self::ErrorCode), F("MailInfos", &Self::MailInfos));
    }
};

struct CLoadPlayerInfoAck : CProtocolRecord<CLoadPlayerInfoAck> {
    static constexpr ProtocolDataAttribute Attribute{GS2CWebProtocol::LoadPlayerInfoAck, true, false};
    EErrorCode ErrorCode = EErrorCode::SUCCESS;
    std::optional<CPlayerInfo> PlayerInfo;
    std::vector<CMailInfo> MailInfos;
    // The key has no h after the c, unlike SynchronizationID in CLoginInfo. The spelling is part
    // of the protocol, so it can change only together with the server's.
    int64_t PrevLoginSyncronizationID = 0;
    template <class T = CLoadPlayerInfoAck>
    static constexpr auto Fields() {
        return FieldList(F("ErrorCode", &T::ErrorCode), F("PlayerInfo", &T::PlayerInfo), F("MailInfos", &T::MailInfos),
                         F("PrevLoginSyncronizationID", &T::PrevLoginSyncronizationID));
    }
};

struct CApplyMailBoxAck : CProtocolRecord<CApplyMailBoxAck> {
    static constexpr ProtocolDataAttribute Attribute{GS2CWebProtocol::ApplyMailBoxAck, true, false};
    EErrorCode ErrorCode = EErrorCode::SUCCESS;
    int64_t MailID = 0;
    std::vector<CItem> ApplyRewards;
    template <class T = CApplyMailBoxAck>
    static constexpr auto Fields() {
        return FieldList(F("ErrorCode", &T::ErrorCode), F("MailID", &T::MailID), F("ApplyRewards", &T::ApplyRewards));
    }
};

// The two consent answers carry their code as a 16-bit number.
struct CAllowTargetedAdAck : CProtocolRecord<CAllowTargetedAdAck> {
    // Both flags are off for the two consent answers, while the other answers set at least the
    // first.
    static constexpr ProtocolDataAttribute Attribute{GS2CWebProtocol::AllowTargetedAdAck, false, false};
    // Comparing this with an EErrorCode needs a cast, since a scoped enum does not convert by
    // itself. Every code named there fits, as -300 to 10010 lies within -32768 to 32767.
    int16_t ErrorCode = 0;
    // Has three states: absent, false and true. Testing the optional itself only asks whether a
    // value is there, so one holding false still passes; read the value after that test.
    std::optional<bool> IsTargetedAdAllowed;
    template <class Self = CAllowTargetedAdAck>
    static constexpr auto Fields() {
        return FieldList(F("ErrorCode", &Self::ErrorCode),
                         F("IsTargetedAdAllowed", &Self::IsTargetedAdAllowed));
    }
};

struct CAllowUnder16Ack : CProtocolRecord<CAllowUnder16Ack> {
    static constexpr ProtocolDataAttribute Attribute{GS2CWebProtocol::AllowUnder16Ack, false, false};
    int16_t ErrorCode = 0;
    // A plain bool, so a value that was never filled in looks the same as a real false.
    bool IsUnder16 = false;
    template <class Self = CAllowUnder16Ack>
    static constexpr auto Fields() {
        return FieldList(F("ErrorCode", &Self::ErrorCode), F("IsUnder16", &Self::IsUnder16));
    }
};

}  // namespace API::WebProtocol::GS2CProtocolData
