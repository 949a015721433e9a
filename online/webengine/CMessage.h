#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "online/webengine/CProtocolData.h"

namespace YARQ::WebEngine::NetworkCommon {

// The 13-byte header of a message (CMessage::CHeader).
struct CMessageHeader {
    static constexpr int32_t Size = 13;
    int64_t SequenceNum = 0;
    EProtocolID ProtocolID = EProtocolID::None;
    int32_t Option = 0;  // CMessage::EOption bits

    void AddOption(int32_t option) { Option |= option; }
    void RemoveOption(int32_t option) { Option &= ~option; }
    // True when every given bit is set (so always for None).
    bool IsExistOption(int32_t option) const { return (Option & option) == option; }
};

// One protocol message: a 13-byte header (sequence number, protocol ID, option bits) and the
// data, a record encoded by the serialiser, compressed and then encrypted as its protocol
// asks. On the wire: sequence (8), ID (4), options (1), data length (4), data.
class CMessage {
public:
    enum EOption : int32_t { None = 0, Encrypt = 1, Compress = 2, NoData = 4, All = 255 };

    using CHeader = CMessageHeader;

    CMessage();
    // Parses the wire form; throws for no bytes ("data is null or empty"). Header values that
    // cannot be read stay 0; a data length past the bytes given throws std::length_error.
    explicit CMessage(std::span<const uint8_t> bytes);
    CMessage(const CMessage& other);
    CMessage& operator=(const CMessage& other);

    // Without a header: ID 0, the smallest sequence number, options 0.
    int64_t SequenceNum() const;
    EProtocolID ProtocolID() const;
    int32_t Option() const;
    void SetSequenceNum(int64_t sequenceNum);
    // The data length plus 17.
    int32_t Size() const;
    // The wire bytes; empty without a header.
    std::vector<uint8_t> ToArray() const;

    const CHeader* Header() const { return m_Header ? &*m_Header : nullptr; }
    void DropHeader() { m_Header.reset(); }
    const std::optional<std::vector<uint8_t>>& Data() const { return m_Data; }

    // Protocol ID, options and data from the record: compressed when it asks, then encrypted
    // under sharedKey when it asks (an empty key throws "Failed ProtocolData to Message -
    // Invalid SharedKey"). The sequence number is left to the caller.
    void FromProtocolData(const CProtocolData* protocolData, std::span<const uint8_t> sharedKey);
    // The record carried (decrypted, then decompressed), nullptr for no data. Changes the
    // message's data: convert a message once.
    std::shared_ptr<CProtocolData> ToProtocolData(std::span<const uint8_t> sharedKey);

    bool IsSystemMessage() const { return m_Header && IsSystemProtocol(m_Header->ProtocolID); }
    bool IsContentsMessage() const { return m_Header && IsContentsProtocol(m_Header->ProtocolID); }

    // The message of a response body: a 32-bit length, then that many bytes; nullopt when the
    // length is below 1. A length past the bytes of the body throws std::length_error.
    static std::optional<CMessage> FromResponseBody(std::span<const uint8_t> body);
    // The response body carrying this message (what a server sends).
    std::vector<uint8_t> ToResponseBody() const;

private:
    std::optional<CHeader> m_Header;
    std::optional<std::vector<uint8_t>> m_Data;
};

}  // namespace YARQ::WebEngine::NetworkCommon
