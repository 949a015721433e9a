#pragma once
#include "online/gameclient/SharedRecords.h"
#include "online/gameclient/WebProtocol.h"
#include "online/webengine/CProtocolData.h"

// The game's request records (client to game server). E: encrypted.
namespace API::WebProtocol::C2GSProtocolData {

using namespace API::Shared;
using YARQ::WebEngine::NetworkCommon::CProtocolRecord;
using YARQ::WebEngine::NetworkCommon::ProtocolDataAttribute;

struct CLoginReq : CProtocolRecord<CLoginReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::LoginReq, true, false};
    std::optional<CLoginInfo> Login;
    static constexpr auto Fields() { return FieldList(F("Login", &CLoginReq::Login)); }
};

struct CSearchRankingRecordReq : CProtocolRecord<CSearchRankingRecordReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::SearchRankingRecordReq, true, false};
    ERankingType RankingType = ERankingType::None;
    static constexpr auto Fields() { return FieldList(F("RankingType", &CSearchRankingRecordReq::RankingType)); }
};

struct CRecvRankingRewardReq : CProtocolRecord<CRecvRankingRewardReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::RecvRankingRewardReq, true, false};
    ERankingType RankingType = ERankingType::None;
    static constexpr auto Fields() { return FieldList(F("RankingType", &CRecvRankingRewardReq::RankingType)); }
};

struct CRefreshRankingInfoReq : CProtocolRecord<CRefreshRankingInfoReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::RefreshRankingInfoReq, true, false};
    ERankingType RankingType = ERankingType::None;
    static constexpr auto Fields() { return FieldList(F("RankingType", &CRefreshRankingInfoReq::RankingType)); }
};

struct CChangeNickNameReq : CProtocolRecord<CChangeNickNameReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::ChangeNickNameReq, true, false};
    std::string NickName;
    static constexpr auto Fields() { return FieldList(F("NickName", &CChangeNickNameReq::NickName)); }
};

struct CLoadMailBoxReq : CProtocolRecord<CLoadMailBoxReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::LoadMailBoxReq, false, false};
    static constexpr auto Fields() { return FieldList(); }
};

struct CLoadPlayerInfoReq : CProtocolRecord<CLoadPlayerInfoReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::LoadPlayerInfoReq, false, false};
    static constexpr auto Fields() { return FieldList(); }
};

struct CApplyMailBoxReq : CProtocolRecord<CApplyMailBoxReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::ApplyMailBoxReq, true, false};
    std::optional<CApplyMail> ApplyMail;
    static constexpr auto Fields() { return FieldList(F("ApplyMail", &CApplyMailBoxReq::ApplyMail)); }
};

struct CSwitchPlayerDataReq : CProtocolRecord<CSwitchPlayerDataReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::SwitchPlayerDataReq, false, false};
    int64_t SynchronizationID = 0;
    static constexpr auto Fields() { return FieldList(F("SynchronizationID", &CSwitchPlayerDataReq::SynchronizationID)); }
};

struct CPingReq : CProtocolRecord<CPingReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::PingReq, false, false};
    static constexpr auto Fields() { return FieldList(); }
};

struct CAllowTargetedAdReq : CProtocolRecord<CAllowTargetedAdReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::AllowTargetedAdReq, false, false};
    bool IsAllow = false;
    static constexpr auto Fields() { return FieldList(F("IsAllow", &CAllowTargetedAdReq::IsAllow)); }
};

struct CAllowUnder16Req : CProtocolRecord<CAllowUnder16Req> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::AllowUnder16Req, false, false};
    bool IsAllow = false;
    static constexpr auto Fields() { return FieldList(F("IsAllow", &CAllowUnder16Req::IsAllow)); }
};

}  // namespace API::WebProtocol::C2GSProtocolData
