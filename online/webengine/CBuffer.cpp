/*
 * A growable byte queue: writes append at m_WriteCurIdx, reads take from m_ReadCurIdx, and the
 * bytes between the two are the unread data. Both indexes stay within m_Max, which follows the
 * vector's size whenever the storage is replaced or cut. _WriteBytes asks Resize for room before
 * it copies, and that may move the unread bytes, so a pointer into the storage holds only until
 * the next write. Reads that find too few bytes return false, which callers must check.
 */
#include "online/webengine/CBuffer.h"

#include <algorithm>
#include <stdexcept>

#include "online/webengine/CExtensionMethod.h"

namespace YARQ::WebEngine::NetworkCommon {

CBuffer::CBuffer() : m_Buf(FIXED_SIZE) {}

CBuffer::CBuffer(std::span<const uint8_t> data) {
    m_Max = Grown(FIXED_SIZE, static_cast<int64_t>(data.size()));
    m_Buf.assign(static_cast<size_t>(m_Max), 0);
    std::copy(data.begin(), data.end(), m_Buf.begin());
    m_WriteCurIdx = static_cast<int32_t>(data.size());
}

// Grows by half at least once and until the capacity holds `needed` bytes.
int32_t CBuffer::Grown(int32_t capacity, int64_t needed) {
    int64_t grown = capacity;
    // The minimum step of 1 keeps a capacity of 1 growing, as 1 / 2 is 0. From 100 with 200
    // needed, it goes to 150, then 225.
    do grown += std::max<int64_t>(grown / 2, 1);
    while (grown < needed);
    // The 64-bit sum may pass the 32-bit index range although the needed size still fits; the
    // capacity is then capped.
    if (grown > INT32_MAX) {
        if (needed > INT32_MAX) throw std::length_error("buffer larger than 2 GiB");
        grown = INT32_MAX;
    }
    return static_cast<int32_t>(grown);
}

// Here length is the free space wanted after the write index, not a total size. Sliding the unread
// bytes to the front comes first, as that alone may free enough without an allocation.
void CBuffer::Resize(int32_t length) {
    if (m_Max - m_WriteCurIdx >= length) return;
    LTrim();
    if (m_Max - m_WriteCurIdx >= length) return;
    const int32_t unread = Size();
    const int32_t grown = Grown(m_Max, static_cast<int64_t>(length) + m_WriteCurIdx);
    std::vector<uint8_t> bigger(static_cast<size_t>(grown), 0);
    std::copy_n(m_Buf.begin() + m_ReadCurIdx, unread, bigger.begin());
    m_Buf.swap(bigger);
    m_Max = grown;
    m_ReadCurIdx = 0;
    m_WriteCurIdx = unread;
}

void CBuffer::_WriteBytes(const uint8_t* bytes, int32_t length) {
    if (length <= 0) return;
    Resize(length);
    std::copy_n(bytes, length, m_Buf.begin() + m_WriteCurIdx);
    m_WriteCurIdx += length;
}

void CBuffer::Write(std::span<const uint8_t> bytes) { _WriteBytes(bytes.data(), static_cast<int32_t>(bytes.size())); }

void CBuffer::Write(std::span<const uint8_t> bytes, int32_t size) {
    _WriteBytes(bytes.data(), std::min(size, static_cast<int32_t>(bytes.size())));
}

void CBuffer::Write(bool value) { WriteNumber<uint8_t>(value ? 1 : 0); }

void CBuffer::Write(const Decimal& value) {
    const auto bytes = CExtensionMethod::GetBytes(value);
    _WriteBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void CBuffer::Write(const std::string& value) {
    WriteNumber(static_cast<int32_t>(value.size()));
    _WriteBytes(reinterpret_cast<const uint8_t*>(value.data()), static_cast<int32_t>(value.size()));
}

bool CBuffer::Read(bool& value) {
    uint8_t byte = 0;
    const bool ok = ReadNumber(byte);
    value = byte != 0;
    return ok;
}

bool CBuffer::Read(char16_t& value) {
    uint16_t unit = 0;
    const bool ok = ReadNumber(unit);
    value = static_cast<char16_t>(unit);
    return ok;
}

bool CBuffer::Read(Decimal& value) {
    value = Decimal();
    std::vector<uint8_t> bytes;
    if (!Read(bytes, 16)) return false;
    value = CExtensionMethod::ToDecimal(bytes);
    return true;
}

bool CBuffer::Read(engine::DateTime& value) {
    value = engine::DateTime();
    int64_t ticks = 0;
    if (!ReadNumber(ticks)) return false;
    // Ticks outside the range throw instead of returning false, which is kept for missing bytes.
    if (ticks < 0 || ticks > engine::DateTime::MaxTicks) throw std::runtime_error("Ticks out of the date-time range");
    value = engine::DateTime(ticks);
    return true;
}

bool CBuffer::Read(std::string& value) {
    value.clear();
    int32_t count = 0;
    if (!ReadNumber(count)) return false;
    // A count of zero or below reads as an empty text and succeeds.
    if (count <= 0) return true;
    if (Size() < count) return false;
    value.assign(reinterpret_cast<const char*>(m_Buf.data() + m_ReadCurIdx), static_cast<size_t>(count));
    m_ReadCurIdx += count;
    return true;
}

// On failure the vector still holds size zero bytes and the read index stays put.
bool CBuffer::Read(std::vector<uint8_t>& bytes, int32_t size) {
    bytes.assign(static_cast<size_t>(std::max(size, 0)), 0);
    if (Size() < size) return false;
    std::copy_n(m_Buf.begin() + m_ReadCurIdx, size, bytes.begin());
    m_ReadCurIdx += std::max(size, 0);
    return true;
}

std::vector<uint8_t> CBuffer::Data() const {
    return std::vector<uint8_t>(m_Buf.begin() + m_ReadCurIdx, m_Buf.begin() + m_WriteCurIdx);
}

void CBuffer::Clear() { m_ReadCurIdx = m_WriteCurIdx = 0; }

void CBuffer::LTrim() {
    const int32_t unread = Size();
    std::copy_n(m_Buf.begin() + m_ReadCurIdx, unread, m_Buf.begin());
    m_ReadCurIdx = 0;
    m_WriteCurIdx = unread;
}

void CBuffer::RTrim() {
    if (m_WriteCurIdx >= m_Max) return;
    m_Max = std::max(m_WriteCurIdx, FIXED_SIZE);
    m_Buf.resize(static_cast<size_t>(m_Max));
    m_Buf.shrink_to_fit();
}

void CBuffer::Trim() {
    // LTrim must run first, because RTrim cuts at the write index: with 900 of 1000 bytes read,
    // that index drops to 100 before the cut.
    LTrim();
    RTrim();
}

}  // namespace YARQ::WebEngine::NetworkCommon
