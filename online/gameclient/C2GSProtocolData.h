/*
 * Each request the game can send is a plain struct that ties together a protocol id with two flags
 * (Attribute), the payload members, and a Fields table that pairs wire names with those members.
 * Each struct passes itself to CProtocolRecord as template argument, so the base can reach these
 * statics by type. CWebClientManager::GameModule registers the records, and SendProtocol queues a
 * filled one. A new request therefore needs a struct here as well as its entries in that module.
 */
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
    // Optional, so a record without login data is distinct from one holding a default CLoginInfo.
    std::optional<CLoginInfo> Login;
    // Being a template, the table is instantiated only when Fields is used, by which time the
    // struct is complete. The other records with members follow the same pattern.
    template <class Self = CLoginReq>
    static constexpr auto Fields() { return FieldList(F("Login", &Self::Login)); }
};

struct CSearchRankingRecordReq : CProtocolRecord<CSearchRankingRecordReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::SearchRankingRecordReq, true, false};
    // Starts at None, so the sender has to choose a ranking before queuing the record.
    ERankingType RankingType = ERankingType::None;
    template <class Self = CSearchRankingRecordReq>
    static constexpr auto Fields() { return FieldList(F("RankingType", &Self::RankingType)); }
};

// Same payload as the search and refresh requests; only the protocol id in Attribute tells the
// three apart.
struct CRecvRankingRewardReq : CProtocolRecord<CRecvRankingRewardReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::RecvRankingRewardReq, true, false};
    ERankingType RankingType = ERankingType::None;
    template <class Self = CRecvRankingRewardReq>
    static constexpr auto Fields() { return FieldList(F("RankingType", &Self::RankingType)); }
};

struct CRefreshRankingInfoReq : CProtocolRecord<CRefreshRankingInfoReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::RefreshRankingInfoReq, true, false};
    ERankingType RankingType = ERankingType::None;
    template <class Self = CRefreshRankingInfoReq>
    static constexpr auto Fields() { return FieldList(F("RankingType", &Self::RankingType)); }
};

struct CChangeNickNameReq : CProtocolRecord<CChangeNickNameReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::ChangeNickNameReq, true, false};
    std::string NickName;
    template <class Self = CChangeNickNameReq>
    static constexpr auto Fields() { return FieldList(F("NickName", &Self::NickName)); }
};

struct CLoadMailBoxReq : CProtocolRecord<CLoadMailBoxReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::LoadMailBoxReq, false, false};
    // With no members to point at, the table is empty and needs no template parameter.
    static constexpr auto Fields() { return FieldList(); }
};

struct CLoadPlayerInfoReq : CProtocolRecord<CLoadPlayerInfoReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::LoadPlayerInfoReq, false, false};
    static constexpr auto Fields() { return FieldList(); }
};

struct CApplyMailBoxReq : CProtocolRecord<CApplyMailBoxReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::ApplyMailBoxReq, true, false};
    // Stays empty until the sender assigns it; a default-built record names no mail.
    std::optional<CApplyMail> ApplyMail;
    template <class Self = CApplyMailBoxReq>
    static constexpr auto Fields() { return FieldList(F("ApplyMail", &Self::ApplyMail)); }
};

// GameModule pairs no answer record with this request, so no answer event follows from it.
struct CSwitchPlayerDataReq : CProtocolRecord<CSwitchPlayerDataReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::SwitchPlayerDataReq, false, false};
    int64_t SynchronizationID = 0;
    template <class Self = CSwitchPlayerDataReq>
    static constexpr auto Fields() { return FieldList(F("SynchronizationID", &Self::SynchronizationID)); }
};

// Carries no payload and, like CSwitchPlayerDataReq, has no answer pair in GameModule.
struct CPingReq : CProtocolRecord<CPingReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::PingReq, false, false};
    static constexpr auto Fields() { return FieldList(); }
};

struct CAllowTargetedAdReq : CProtocolRecord<CAllowTargetedAdReq> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::AllowTargetedAdReq, false, false};
    // Defaults to false, so consent is sent only when the caller sets it.
    bool IsAllow = false;
    template <class Self = CAllowTargetedAdReq>
    static constexpr auto Fields() { return FieldList(F("IsAllow", &Self::IsAllow)); }
};

struct CAllowUnder16Req : CProtocolRecord<CAllowUnder16Req> {
    static constexpr ProtocolDataAttribute Attribute{C2GSWebProtocol::AllowUnder16Req, false, false};
    bool IsAllow = false;
    template <class Self = CAllowUnder16Req>
    static constexpr auto Fields() { return FieldList(F("IsAllow", &Self::IsAllow)); }
};

}  // namespace API::WebProtocol::C2GSProtocolData
