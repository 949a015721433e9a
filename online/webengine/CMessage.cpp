#include "online/webengine/CMessage.h"

#include <stdexcept>
#include <typeinfo>

#include "online/webengine/CBuffer.h"
#include "online/webengine/CCompressor.h"
#include "online/webengine/CEncryptor.h"
#include "online/webengine/CProtocolMethodManager.h"

namespace YARQ::WebEngine::NetworkCommon {
namespace {

// A length a peer announces is checked against the bytes that came before anything is
// allocated for it.
void CheckLength(const char* what, int32_t length, const CBuffer& buf) {
    if (length > buf.Size())
        throw std::length_error(std::string(what) + " " + std::to_string(length) + " past the " +
                                std::to_string(buf.Size()) + " bytes received");
}

}  // namespace

CMessage::CMessage() : m_Header(CHeader{}) {}

CMessage::CMessage(const CMessage& other) = default;
CMessage& CMessage::operator=(const CMessage& other) = default;

CMessage::CMessage(std::span<const uint8_t> bytes) {
    if (bytes.empty()) throw std::invalid_argument("data is null or empty");
    CBuffer buf(bytes);
    CHeader header;
    int32_t id = 0;
    uint8_t option = 0;
    int32_t length = 0;
    buf.Read(header.SequenceNum);
    buf.Read(id);
    buf.Read(option);
    buf.Read(length);
    header.ProtocolID = static_cast<EProtocolID>(id);
    header.Option = option;
    m_Header = header;
    if (length > 0) {
        CheckLength("data length", length, buf);
        std::vector<uint8_t> data;
        buf.Read(data, length);
        m_Data = std::move(data);
    }
}

int64_t CMessage::SequenceNum() const {
    return m_Header ? m_Header->SequenceNum : std::numeric_limits<int64_t>::min();
}
EProtocolID CMessage::ProtocolID() const { return m_Header ? m_Header->ProtocolID : EProtocolID::None; }
int32_t CMessage::Option() const { return m_Header ? m_Header->Option : 0; }

void CMessage::SetSequenceNum(int64_t sequenceNum) {
    if (!m_Header) m_Header.emplace();
    m_Header->SequenceNum = sequenceNum;
}

int32_t CMessage::Size() const { return (m_Data ? static_cast<int32_t>(m_Data->size()) : 0) + 17; }

std::vector<uint8_t> CMessage::ToArray() const {
    if (!m_Header) return {};
    CBuffer buf;
    buf.Write(m_Header->SequenceNum);
    buf.Write(static_cast<int32_t>(m_Header->ProtocolID));
    buf.Write(static_cast<uint8_t>(m_Header->Option));
    const int32_t length = m_Data ? static_cast<int32_t>(m_Data->size()) : 0;
    buf.Write(length);
    if (length > 0) buf.Write(*m_Data);
    return buf.Data();
}

void CMessage::FromProtocolData(const CProtocolData* protocolData, std::span<const uint8_t> sharedKey) {
    if (!protocolData) return;
    if (!m_Header) m_Header.emplace();
    m_Header->ProtocolID = protocolData->ProtocolID();
    if (protocolData->IsEncrypt()) m_Header->AddOption(Encrypt);
    if (protocolData->IsCompress()) m_Header->AddOption(Compress);
    std::vector<uint8_t> data = protocolData->Serialize();
    if (m_Header->IsExistOption(Compress)) data = CCompressor::Compress(data);
    if (m_Header->IsExistOption(Encrypt)) {
        if (sharedKey.empty()) throw std::runtime_error("Failed ProtocolData to Message - Invalid SharedKey");
        data = CEncryptor::Encrypt(sharedKey, data);
    }
    m_Data = std::move(data);
}

std::shared_ptr<CProtocolData> CMessage::ToProtocolData(std::span<const uint8_t> sharedKey) {
    if (!m_Header) throw std::runtime_error("Failed Message to ProtocolData - Invalid Header");
    if (!m_Data || m_Data->empty()) return nullptr;
    if (m_Header->IsExistOption(Encrypt)) {
        if (sharedKey.empty()) throw std::runtime_error("Failed Message to ProtocolData - Invalid SecretKey");
        m_Data = CEncryptor::Decrypt(sharedKey, *m_Data);
    }
    if (m_Header->IsExistOption(Compress)) m_Data = CCompressor::Decompress(*m_Data);
    const auto* type = CProtocolMethodManager::Instance().FindProtocolType(m_Header->ProtocolID);
    if (!type) throw std::runtime_error("No record type for protocol. ProtocolID:" + ToString(m_Header->ProtocolID));
    return type->read(*m_Data);
}

std::optional<CMessage> CMessage::FromResponseBody(std::span<const uint8_t> body) {
    CBuffer buf(body);
    int32_t length = 0;
    buf.Read(length);
    if (length < 1) return std::nullopt;
    CheckLength("message length", length, buf);
    std::vector<uint8_t> bytes;
    buf.Read(bytes, length);
    return CMessage(bytes);
}

std::vector<uint8_t> CMessage::ToResponseBody() const {
    const std::vector<uint8_t> bytes = ToArray();
    CBuffer buf;
    buf.Write(static_cast<int32_t>(bytes.size()));
    buf.Write(bytes);
    return buf.Data();
}

}  // namespace YARQ::WebEngine::NetworkCommon
