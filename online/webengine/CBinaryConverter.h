#pragma once
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "online/webengine/CBuffer.h"
#include "online/webengine/ProtocolLimits.h"
#include "online/webengine/TypeName.h"
#include "platform/engine/Fields.h"

namespace YARQ::WebEngine::NetworkCommon {

// The keyed binary format of protocol records, driven by the engine's field tables. What a
// C++ type is on the wire:
//   bool, char16_t, 8/16/32/64-bit integers, float, double, Decimal, engine::DateTime: a value
//   enumerations: a signed 32-bit value
//   std::optional<value or enumeration>: a nullable (a null-flag byte, then the value)
//   std::string: a text;  std::vector<T>: a list or array;  std::map<K, V>: a dictionary
//   a type with Fields(): a class record (null-flag byte, field count, keyed field records);
//   std::optional<such a type> is a class field that may be null
// Field options: Key() renames the wire key, NotWritten leaves a field out, Declared<W>()
// carries the member as W. A type the format cannot carry does not compile.
// Reading is strict: data that ends inside a value, a field record or a field's own bytes
// fails (nothing is made up of zeros), so a cut answer never decodes.
class CBinaryConverter {
public:
    // The value's bytes; failures become "Failed to serialize: {type}. exception: {message}".
    template <class T>
    static std::vector<uint8_t> Serialize(const T& value);
    // One value of T from the bytes; a class record whose null flag is set (or missing) is
    // nullopt. Failures become "Failed to deserialize: {type}. exception: {message}".
    template <class T>
    static std::optional<T> Deserialize(std::span<const uint8_t> bytes);

    template <class T>
    static void Write(CBuffer& buf, const T& value);
    template <class T>
    static void Read(CBuffer& buf, T& value);

private:
    template <class T>
    friend struct BinaryCodec;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept WireValue = std::is_same_v<T, bool> || std::is_same_v<T, char16_t> || std::is_same_v<T, int8_t> ||
                    std::is_same_v<T, uint8_t> || std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
                    std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, int64_t> ||
                    std::is_same_v<T, uint64_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
                    std::is_same_v<T, Decimal> || std::is_same_v<T, engine::DateTime>;

template <class T>
concept WireRecord = engine::Reflected<T> && !WireValue<T>;

namespace detail {
// Counts the records and collections being read on this thread (a field's value is read by a
// call of its own, so the count spans calls).
class NestingGuard {
public:
    NestingGuard() {
        if (++s_depth > ProtocolLimits::maxNesting) {
            --s_depth;
            throw std::runtime_error("values nested deeper than " + std::to_string(ProtocolLimits::maxNesting) +
                                     " levels");
        }
    }
    ~NestingGuard() { --s_depth; }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    static inline thread_local int s_depth = 0;
};
// A value that the data ends inside: the data was cut short.
inline void Require(bool read) {
    if (!read) throw std::runtime_error("a value past the end of the data");
}
// Every element takes at least one byte, so a count beyond the unread bytes is corrupt.
inline int32_t ReadCount(CBuffer& buf) {
    int32_t count = 0;
    Require(buf.Read(count));
    if (count < 0) throw std::runtime_error("negative collection count " + std::to_string(count));
    if (count > buf.Size()) throw std::runtime_error("collection count " + std::to_string(count) + " past the data");
    return count;
}
}  // namespace detail

template <class T>
struct BinaryCodec;

namespace detail {
// A field's value from its own bytes: numbers, enumerations and texts straight from the
// bytes (the hot path of every record), anything else through a buffer of its own. Bytes too
// few for the value fail.
template <class T>
std::optional<T> DecodeField(std::span<const uint8_t> bytes) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        using Stored = std::conditional_t<std::is_enum_v<T>, int32_t, std::conditional_t<std::is_same_v<T, bool>, uint8_t, T>>;
        Stored stored{};
        Require(bytes.size() >= sizeof(Stored));
        std::memcpy(&stored, bytes.data(), sizeof(Stored));
        if constexpr (std::is_same_v<T, bool>) return stored != 0;
        else return static_cast<T>(stored);
    } else if constexpr (std::is_same_v<T, std::string>) {
        int32_t count = 0;
        Require(bytes.size() >= 4);
        std::memcpy(&count, bytes.data(), 4);
        if (count <= 0) return std::string();
        Require(bytes.size() - 4 >= static_cast<size_t>(count));
        return std::string(reinterpret_cast<const char*>(bytes.data() + 4), static_cast<size_t>(count));
    } else {
        return CBinaryConverter::Deserialize<T>(bytes);
    }
}
}  // namespace detail

template <WireValue T>
struct BinaryCodec<T> {
    static void Write(CBuffer& buf, const T& value) { buf.Write(value); }
    static void Read(CBuffer& buf, T& value) { detail::Require(buf.Read(value)); }
};

template <class T>
    requires std::is_enum_v<T>
struct BinaryCodec<T> {
    static void Write(CBuffer& buf, const T& value) { buf.Write(static_cast<int32_t>(value)); }
    static void Read(CBuffer& buf, T& value) {
        int32_t number = 0;
        detail::Require(buf.Read(number));
        value = static_cast<T>(number);
    }
};

template <>
struct BinaryCodec<std::string> {
    static void Write(CBuffer& buf, const std::string& value) { buf.Write(value); }
    static void Read(CBuffer& buf, std::string& value) { detail::Require(buf.Read(value)); }
};

template <class T>
struct BinaryCodec<std::vector<T>> {
    static void Write(CBuffer& buf, const std::vector<T>& value) {
        buf.Write(static_cast<int32_t>(value.size()));
        for (const T& item : value) BinaryCodec<T>::Write(buf, item);
    }
    static void Read(CBuffer& buf, std::vector<T>& value) {
        detail::NestingGuard nesting;
        const int32_t count = detail::ReadCount(buf);
        value.clear();
        value.resize(static_cast<size_t>(count));
        for (T& item : value) BinaryCodec<T>::Read(buf, item);
    }
};

template <class K, class V>
struct BinaryCodec<std::map<K, V>> {
    static void Write(CBuffer& buf, const std::map<K, V>& value) {
        buf.Write(static_cast<int32_t>(value.size()));
        for (const auto& [key, item] : value) {
            BinaryCodec<K>::Write(buf, key);
            BinaryCodec<V>::Write(buf, item);
        }
    }
    static void Read(CBuffer& buf, std::map<K, V>& value) {
        detail::NestingGuard nesting;
        const int32_t count = detail::ReadCount(buf);
        value.clear();
        for (int32_t i = 0; i < count; ++i) {
            K key{};
            V item{};
            BinaryCodec<K>::Read(buf, key);
            BinaryCodec<V>::Read(buf, item);
            if (!value.emplace(std::move(key), std::move(item)).second)
                throw std::runtime_error("An item with the same key has already been added.");
        }
    }
};

// A class record. Each field record is its key, then the field's value encoded alone with
// its own 32-bit length.
template <WireRecord T>
struct BinaryCodec<T> {
    static void Write(CBuffer& buf, const T& value) {
        buf.Write(false);
        uint8_t count = 0;
        engine::VisitFieldDescriptors<T>([&](const auto& field) { count += field.written ? 1 : 0; });
        static_assert(engine::FieldCount<T>() <= 255, "a record carries at most 255 fields");
        buf.Write(count);
        engine::VisitFieldDescriptors<T>([&](const auto& field) {
            if (!field.written) return;
            using Declared = typename std::remove_cvref_t<decltype(field)>::DeclaredType;
            buf.Write(std::string(field.key));
            CBuffer alone;
            if constexpr (std::is_same_v<Declared, typename std::remove_cvref_t<decltype(field)>::MemberType>)
                BinaryCodec<Declared>::Write(alone, value.*(field.member));
            else
                BinaryCodec<Declared>::Write(alone, static_cast<Declared>(value.*(field.member)));
            buf.Write(alone.Size());
            buf.Write(std::span<const uint8_t>(alone.UnreadBytes(), static_cast<size_t>(alone.Size())));
        });
    }
    // nullopt for a null record, or when the null flag cannot be read.
    static void ReadOptional(CBuffer& buf, std::optional<T>& value) {
        value.reset();
        detail::NestingGuard nesting;
        bool isNull = true;
        if (!buf.Read(isNull) || isNull) return;
        value.emplace();
        uint8_t count = 0;
        detail::Require(buf.Read(count));
        for (int i = 0; i < count; ++i) {
            std::string key;
            detail::Require(buf.Read(key));
            int32_t length = 0;
            detail::Require(buf.Read(length));
            if (length < 0) throw std::runtime_error("negative field length " + std::to_string(length));
            if (length > buf.Size())
                throw std::runtime_error("field length " + std::to_string(length) + " past the " +
                                         std::to_string(buf.Size()) + " bytes left");
            const std::span<const uint8_t> bytes(buf.UnreadBytes(), static_cast<size_t>(length));
            buf.Skip(length);
            bool matched = false;
            engine::VisitFieldDescriptors<T>([&](const auto& field) {
                if (matched || field.key != key) return;
                matched = true;
                using Field = std::remove_cvref_t<decltype(field)>;
                using Declared = typename Field::DeclaredType;
                auto decoded = detail::DecodeField<Declared>(bytes);
                if constexpr (std::is_same_v<Declared, typename Field::MemberType>)
                    (*value).*(field.member) = decoded ? std::move(*decoded) : Declared{};
                else
                    (*value).*(field.member) = static_cast<typename Field::MemberType>(decoded ? *decoded : Declared{});
            });
        }
    }
    static void Read(CBuffer& buf, T& value) {
        std::optional<T> read;
        ReadOptional(buf, read);
        value = read ? std::move(*read) : T{};
    }
};

// A nullable value or enumeration, or a class field that may be null: the null flag 1, or
// the flag 0 and the value (a record's own flag is that 0).
template <class T>
struct BinaryCodec<std::optional<T>> {
    static void Write(CBuffer& buf, const std::optional<T>& value) {
        if (!value) {
            buf.Write(true);
            return;
        }
        if constexpr (!WireRecord<T>) buf.Write(false);
        BinaryCodec<T>::Write(buf, *value);
    }
    static void Read(CBuffer& buf, std::optional<T>& value) {
        if constexpr (WireRecord<T>) {
            BinaryCodec<T>::ReadOptional(buf, value);
        } else {
            value.reset();
            bool isNull = true;
            if (!buf.Read(isNull) || isNull) return;
            value.emplace();
            BinaryCodec<T>::Read(buf, *value);
        }
    }
};

template <class T>
void CBinaryConverter::Write(CBuffer& buf, const T& value) {
    BinaryCodec<T>::Write(buf, value);
}

template <class T>
void CBinaryConverter::Read(CBuffer& buf, T& value) {
    BinaryCodec<T>::Read(buf, value);
}

template <class T>
std::vector<uint8_t> CBinaryConverter::Serialize(const T& value) {
    try {
        CBuffer buf;
        Write(buf, value);
        return buf.Data();
    } catch (const std::exception& e) {
        throw std::runtime_error("Failed to serialize: " + std::string(TypeNameOf<T>()) + ". exception: " + e.what());
    }
}

template <class T>
std::optional<T> CBinaryConverter::Deserialize(std::span<const uint8_t> bytes) {
    try {
        CBuffer buf(bytes);
        std::optional<T> value;
        if constexpr (WireRecord<T>) {
            BinaryCodec<T>::ReadOptional(buf, value);
        } else {
            value.emplace();
            Read(buf, *value);
        }
        return value;
    } catch (const std::exception& e) {
        throw std::runtime_error("Failed to deserialize: " + std::string(TypeNameOf<T>()) + ". exception: " + e.what());
    }
}

}  // namespace YARQ::WebEngine::NetworkCommon
