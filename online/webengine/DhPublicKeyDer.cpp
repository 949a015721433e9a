#include "online/webengine/DhPublicKeyDer.h"

#include <stdexcept>

namespace YARQ::WebEngine::NetworkCommon {
namespace {

constexpr uint8_t kInteger = 0x02, kBitString = 0x03, kOid = 0x06, kSequence = 0x30;
// 1.2.840.113549.1.3.1
constexpr uint8_t kDhKeyAgreement[] = {0x2A, 0x86, 0x48, 0x86, 0xF7, 0x0D, 0x01, 0x03, 0x01};

void AppendLength(std::vector<uint8_t>& out, size_t length) {
    if (length < 0x80) {
        out.push_back(static_cast<uint8_t>(length));
        return;
    }
    uint8_t bytes[8];
    int count = 0;
    for (size_t rest = length; rest; rest >>= 8) bytes[count++] = static_cast<uint8_t>(rest);
    out.push_back(static_cast<uint8_t>(0x80 | count));
    while (count) out.push_back(bytes[--count]);
}

std::vector<uint8_t> Tlv(uint8_t tag, std::span<const uint8_t> content) {
    std::vector<uint8_t> out{tag};
    AppendLength(out, content.size());
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

std::vector<uint8_t> Integer(std::span<const uint8_t> magnitude) {
    size_t start = 0;
    while (start + 1 < magnitude.size() && magnitude[start] == 0) ++start;
    std::vector<uint8_t> content;
    if (magnitude.empty() || (magnitude[start] & 0x80)) content.push_back(0);
    content.insert(content.end(), magnitude.begin() + static_cast<long>(start), magnitude.end());
    if (content.empty()) content.push_back(0);
    return Tlv(kInteger, content);
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

[[noreturn]] void Bad(const char* what) { throw std::runtime_error(std::string("bad DER: ") + what); }

// A cursor over DER bytes.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    std::span<const uint8_t> Take(uint8_t tag) {
        if (m_at >= m_bytes.size() || m_bytes[m_at] != tag) Bad("unexpected tag");
        ++m_at;
        if (m_at >= m_bytes.size()) Bad("missing length");
        size_t length = m_bytes[m_at++];
        if (length & 0x80) {
            const size_t count = length & 0x7F;
            if (count == 0 || count > 4) Bad("unsupported length form");
            if (m_at + count > m_bytes.size()) Bad("truncated length");
            if (m_bytes[m_at] == 0) Bad("length not minimal");
            length = 0;
            for (size_t i = 0; i < count; ++i) length = (length << 8) | m_bytes[m_at++];
            if (length < 0x80) Bad("length not minimal");
        }
        if (length > m_bytes.size() - m_at) Bad("truncated content");
        auto content = m_bytes.subspan(m_at, length);
        m_at += length;
        return content;
    }
    // The magnitude of a positive INTEGER in minimal form.
    std::vector<uint8_t> TakeUnsigned() {
        auto content = Take(kInteger);
        if (content.empty()) Bad("empty integer");
        if (content[0] & 0x80) Bad("negative integer");
        if (content.size() > 1 && content[0] == 0 && !(content[1] & 0x80)) Bad("integer not minimal");
        if (content[0] == 0) content = content.subspan(1);
        return {content.begin(), content.end()};
    }
    bool AtEnd() const { return m_at == m_bytes.size(); }
    void ExpectEnd() const {
        if (!AtEnd()) Bad("bytes after the end");
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
};

}  // namespace

std::vector<uint8_t> DhPublicKeyDer::Encode() const {
    const auto parameters = Tlv(kSequence, Concat({Integer(p), Integer(g)}));
    const auto algorithm = Tlv(kSequence, Concat({Tlv(kOid, kDhKeyAgreement), parameters}));
    std::vector<uint8_t> bits{0};
    const auto value = Integer(y);
    bits.insert(bits.end(), value.begin(), value.end());
    return Tlv(kSequence, Concat({algorithm, Tlv(kBitString, bits)}));
}

DhPublicKeyDer DhPublicKeyDer::Decode(std::span<const uint8_t> der) {
    Reader outer(der);
    Reader info(outer.Take(kSequence));
    outer.ExpectEnd();
    Reader algorithm(info.Take(kSequence));
    auto oid = algorithm.Take(kOid);
    if (!std::equal(oid.begin(), oid.end(), std::begin(kDhKeyAgreement), std::end(kDhKeyAgreement)))
        Bad("not a dhKeyAgreement key");
    Reader parameters(algorithm.Take(kSequence));
    algorithm.ExpectEnd();
    DhPublicKeyDer key;
    key.p = parameters.TakeUnsigned();
    key.g = parameters.TakeUnsigned();
    if (!parameters.AtEnd()) parameters.TakeUnsigned();  // privateValueLength
    parameters.ExpectEnd();
    auto bits = info.Take(kBitString);
    info.ExpectEnd();
    if (bits.empty() || bits[0] != 0) Bad("bit string with unused bits");
    Reader value(bits.subspan(1));
    key.y = value.TakeUnsigned();
    value.ExpectEnd();
    return key;
}

}  // namespace YARQ::WebEngine::NetworkCommon
