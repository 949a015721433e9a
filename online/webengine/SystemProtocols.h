/*
 * Defines the messages the protocol layer uses for its own handshake, connection check and error
 * notices, plus the enums they carry. A record joins two things: Attribute, which binds it to one
 * of the negative IDs, and Fields(), which pairs field names with the members holding their
 * values. In the handshake CPData_AuthReq carries one side's public key and the group size, and
 * CPData_AuthAck returns the other key with the peer number and session. Records without data
 * return an empty field list, so they say nothing beyond their ID.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "online/webengine/CProtocolData.h"
#include "online/webengine/EEngineErrorCode.h"

namespace YARQ::WebEngine::NetworkCommon {

// The peer number the server assigns in the handshake.
enum class EPeerID : int32_t { None = 0, Max = 2147483647 };
enum class EPeerType : int32_t { None = 0, User = 1, Server = 2, Max = 3 };
enum class ECloseReason : int32_t {
    None = 0, Unknown = 1, ServerError = 2, ProtocolError = 3, SessionTimeOut = 4, CloseByClient = 5,
};
// The key-agreement group: 1024, 512 or 256 bits.
enum class ECryptographicKeySize : int32_t { KS1024 = 0, KS512 = 1, KS256 = 2 };

// "None", "Max" or the decimal number.
inline std::string ToString(EPeerID id) {
    // Zero and 2147483647 come out as words and anything else as digits, so 7 gives "7" and -5
    // gives "-5".
    if (id == EPeerID::None) return "None";
    if (id == EPeerID::Max) return "Max";
    return std::to_string(static_cast<int32_t>(id));
}

// The library's system protocols, client to server and server to client.
struct C2SSystemProtocol {
    // Requests count down from -100 and server messages from -200, so the number alone shows the
    // direction: -101 is a request, -201 its answer.
    static constexpr EProtocolID AuthReq = static_cast<EProtocolID>(-100);
    static constexpr EProtocolID CheckConnectionReq = static_cast<EProtocolID>(-101);
};
struct S2CSystemProtocol {
    static constexpr EProtocolID AuthAck = static_cast<EProtocolID>(-200);
    static constexpr EProtocolID CheckConnectionAck = static_cast<EProtocolID>(-201);
    static constexpr EProtocolID NotifyErrorInfo = static_cast<EProtocolID>(-202);
    static constexpr EProtocolID NotifyFilterErrorInfo = static_cast<EProtocolID>(-203);
    static constexpr EProtocolID NotifyReTryAuth = static_cast<EProtocolID>(-204);
};

// The handshake request: this side's DER public key and the group size.
struct CPData_AuthReq : CProtocolRecord<CPData_AuthReq> {
    static constexpr ProtocolDataAttribute Attribute{C2SSystemProtocol::AuthReq, false, false};
    std::vector<uint8_t> PublicKey;
    // Holds the enum's value, not a bit count: a 512-bit group is 1. The default, 0, is the
    // 1024-bit group.
    ECryptographicKeySize KeySize = ECryptographicKeySize::KS1024;
    // Self depends on the template argument, so &Self::PublicKey is looked up when Fields() is
    // instantiated, by which time the record is a complete type. Records with no members to point
    // at need no template.
    template <class Self = CPData_AuthReq>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("PublicKey", &Self::PublicKey),
                                 engine::F("KeySize", &Self::KeySize));
    }
};

struct CPData_CheckConnectionReq : CProtocolRecord<CPData_CheckConnectionReq> {
    static constexpr ProtocolDataAttribute Attribute{C2SSystemProtocol::CheckConnectionReq, false, false};
    static constexpr auto Fields() { return engine::FieldList(); }
};

// The handshake answer: peer number, session, the server's DER public key, resend budget.
struct CPData_AuthAck : CProtocolRecord<CPData_AuthAck> {
    static constexpr ProtocolDataAttribute Attribute{S2CSystemProtocol::AuthAck, false, false};
    EPeerID PeerID = EPeerID::None;
    std::string SessionID;
    std::vector<uint8_t> PublicKey;
    int32_t MaxReSendCnt = 0;
    template <class Self = CPData_AuthAck>
    static constexpr auto Fields() {
        // A member missing from this list stays out of the field description, so a new member
        // needs its entry here too.
        return engine::FieldList(engine::F("PeerID", &Self::PeerID),
                                 engine::F("SessionID", &Self::SessionID),
                                 engine::F("PublicKey", &Self::PublicKey),
                                 engine::F("MaxReSendCnt", &Self::MaxReSendCnt));
    }
};

struct CPData_CheckConnectionAck : CProtocolRecord<CPData_CheckConnectionAck> {
    static constexpr ProtocolDataAttribute Attribute{S2CSystemProtocol::CheckConnectionAck, false, false};
    static constexpr auto Fields() { return engine::FieldList(); }
};

struct CPData_NotifyErrorInfo : CProtocolRecord<CPData_NotifyErrorInfo> {
    static constexpr ProtocolDataAttribute Attribute{S2CSystemProtocol::NotifyErrorInfo, false, false};
    // Starts as SUCCESS, so the record names an error only once this is filled in.
    EEngineErrorCode ErrorCode = EEngineErrorCode::SUCCESS;
    std::string ErrorMessage;
    template <class Self = CPData_NotifyErrorInfo>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("ErrorCode", &Self::ErrorCode),
                                 engine::F("ErrorMessage", &Self::ErrorMessage));
    }
};

struct CPData_NotifyFilterErrorInfo : CProtocolRecord<CPData_NotifyFilterErrorInfo> {
    static constexpr ProtocolDataAttribute Attribute{S2CSystemProtocol::NotifyFilterErrorInfo, false, false};
    // A plain integer rather than EEngineErrorCode, and no text goes with it, unlike
    // CPData_NotifyErrorInfo.
    int32_t ErrorCode = 0;
    template <class Self = CPData_NotifyFilterErrorInfo>
    static constexpr auto Fields() {
        return engine::FieldList(engine::F("ErrorCode", &Self::ErrorCode));
    }
};

struct CPData_NotifyReTryAuth : CProtocolRecord<CPData_NotifyReTryAuth> {
    static constexpr ProtocolDataAttribute Attribute{S2CSystemProtocol::NotifyReTryAuth, false, false};
    static constexpr auto Fields() { return engine::FieldList(); }
};

}  // namespace YARQ::WebEngine::NetworkCommon
