/*
 * Gives the protocol IDs of the game names at compile time, split into one struct for each
 * direction. The request constants are used to send and the answer constants label the records in
 * GS2CProtocolData, so each pair has to stay in step by hand.
 */
#pragma once
#include "online/webengine/EProtocolID.h"

namespace API::WebProtocol {

using YARQ::WebEngine::NetworkCommon::EProtocolID;

// Casts without checking, so a mistyped number still compiles.
constexpr EProtocolID Id(int32_t value) { return static_cast<EProtocolID>(value); }

// The game's content protocols, client to game server. An answer's ID is its request's plus 10000.
struct C2GSWebProtocol {
    // With the offset of 10000, this ID 10000002 gives LoginAck 10010002.
    static constexpr EProtocolID LoginReq = Id(10000002);
    static constexpr EProtocolID SearchRankingRecordReq = Id(10002001);
    static constexpr EProtocolID RecvRankingRewardReq = Id(10002002);
    static constexpr EProtocolID RefreshRankingInfoReq = Id(10002003);
    static constexpr EProtocolID ChangeNickNameReq = Id(10003001);
    static constexpr EProtocolID LoadMailBoxReq = Id(10003002);
    static constexpr EProtocolID LoadPlayerInfoReq = Id(10003003);
    static constexpr EProtocolID ApplyMailBoxReq = Id(10003004);
    // SwitchPlayerDataReq and PingReq have no matching constant in GS2CWebProtocol, so adding the
    // offset to them gives an ID that is not named there.
    static constexpr EProtocolID SwitchPlayerDataReq = Id(10003005);
    static constexpr EProtocolID PingReq = Id(10003006);
    static constexpr EProtocolID AllowTargetedAdReq = Id(10006001);
    static constexpr EProtocolID AllowUnder16Req = Id(10006002);
};

// Game server to client.
struct GS2CWebProtocol {
    // Each value here is used by exactly one record's Attribute.
    static constexpr EProtocolID LoginAck = Id(10010002);
    static constexpr EProtocolID SearchRankingRecordAck = Id(10012001);
    static constexpr EProtocolID RecvRankingRewardAck = Id(10012002);
    static constexpr EProtocolID RefreshRankingInfoAck = Id(10012003);
    static constexpr EProtocolID ChangeNickNameAck = Id(10013001);
    static constexpr EProtocolID LoadMailBoxAck = Id(10013002);
    static constexpr EProtocolID LoadPlayerInfoAck = Id(10013003);
    static constexpr EProtocolID ApplyMailBoxAck = Id(10013004);
    static constexpr EProtocolID AllowTargetedAdAck = Id(10016001);
    static constexpr EProtocolID AllowUnder16Ack = Id(10016002);
};

}  // namespace API::WebProtocol
