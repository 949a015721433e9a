#pragma once
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/numbers/Decimal.h"
#include "platform/engine/DateTime.h"

namespace YARQ::WebEngine::NetworkCommon {

// The growable byte buffer every encoder and decoder of the protocol works on: bytes are
// appended at the write cursor and taken at the read cursor; 0 <= read <= write <= capacity.
// Storage starts at FIXED_SIZE bytes and grows by half, after moving unread bytes to the front.
// Numbers are little-endian. A typed Read sets its value to zero first and, when too few bytes
// are unread, answers false without moving the read cursor.
class CBuffer {
public:
    static constexpr int32_t FIXED_SIZE = 128;

    CBuffer();
    explicit CBuffer(std::span<const uint8_t> data);

    void Write(std::span<const uint8_t> bytes);
    void Write(std::span<const uint8_t> bytes, int32_t size);
    void Write(bool value);
    void Write(char16_t value) { WriteNumber(static_cast<uint16_t>(value)); }
    void Write(int8_t value) { WriteNumber(value); }
    void Write(uint8_t value) { WriteNumber(value); }
    void Write(int16_t value) { WriteNumber(value); }
    void Write(uint16_t value) { WriteNumber(value); }
    void Write(int32_t value) { WriteNumber(value); }
    void Write(uint32_t value) { WriteNumber(value); }
    void Write(int64_t value) { WriteNumber(value); }
    void Write(uint64_t value) { WriteNumber(value); }
    void Write(float value) { WriteNumber(value); }
    void Write(double value) { WriteNumber(value); }
    void Write(const Decimal& value);
    void Write(const engine::DateTime& value) { WriteNumber(value.ticks()); }
    // A 32-bit byte count, then the UTF-8 bytes; an empty text is the count 0.
    void Write(const std::string& value);

    bool Read(bool& value);
    bool Read(char16_t& value);
    bool Read(int8_t& value) { return ReadNumber(value); }
    bool Read(uint8_t& value) { return ReadNumber(value); }
    bool Read(int16_t& value) { return ReadNumber(value); }
    bool Read(uint16_t& value) { return ReadNumber(value); }
    bool Read(int32_t& value) { return ReadNumber(value); }
    bool Read(uint32_t& value) { return ReadNumber(value); }
    bool Read(int64_t& value) { return ReadNumber(value); }
    bool Read(uint64_t& value) { return ReadNumber(value); }
    bool Read(float& value) { return ReadNumber(value); }
    bool Read(double& value) { return ReadNumber(value); }
    // 16 bytes that are no decimal (scale above 28, unused bits set) throw std::runtime_error.
    bool Read(Decimal& value);
    // Ticks outside 0001-01-01 to 9999-12-31 throw std::runtime_error.
    bool Read(engine::DateTime& value);
    // A count of 0 or less is an empty text and success; when the counted bytes are missing
    // the count stays consumed and the answer is false.
    bool Read(std::string& value);
    // Always hands out `size` bytes: the next ones, or zeros (cursor unmoved) when fewer are
    // unread, then answering false.
    bool Read(std::vector<uint8_t>& bytes, int32_t size);

    std::vector<uint8_t> Data() const;
    void Clear();
    int32_t Size() const { return m_WriteCurIdx - m_ReadCurIdx; }
    int32_t Capacity() const { return m_Max - m_WriteCurIdx; }
    bool IsEmpty() const { return Size() == 0; }
    void LTrim();
    void RTrim();
    void Trim();
    void Resize(int32_t length);

    int32_t ReadCursor() const { return m_ReadCurIdx; }
    int32_t WriteCursor() const { return m_WriteCurIdx; }
    int32_t Max() const { return m_Max; }
    const uint8_t* UnreadBytes() const { return m_Buf.data() + m_ReadCurIdx; }
    // Moves the read cursor past `count` unread bytes (at most all of them).
    void Skip(int32_t count) { m_ReadCurIdx += std::min(std::max(count, 0), Size()); }

private:
    template <class T>
    void WriteNumber(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        uint8_t bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));  // the hosts we build for are little-endian
        _WriteBytes(bytes, sizeof(T));
    }
    template <class T>
    bool ReadNumber(T& value) {
        value = T{};
        if (Size() < static_cast<int32_t>(sizeof(T))) return false;
        std::memcpy(&value, m_Buf.data() + m_ReadCurIdx, sizeof(T));
        m_ReadCurIdx += sizeof(T);
        return true;
    }
    void _WriteBytes(const uint8_t* bytes, int32_t length);
    static int32_t Grown(int32_t capacity, int64_t needed);

    std::vector<uint8_t> m_Buf;
    int32_t m_WriteCurIdx = 0;
    int32_t m_ReadCurIdx = 0;
    int32_t m_Max = FIXED_SIZE;
};

}  // namespace YARQ::WebEngine::NetworkCommon
