#pragma once
// How field values are read from and written to scene and template JSON. Each value type has
// a JsonCodec; other libraries add codecs for their own types by specialising it:
//
//   template <> struct engine::JsonCodec<BigDecimal> {
//       static void Read(const Json& j, BigDecimal& value, LoadContext& ctx);
//       static Json Write(const BigDecimal& value, SaveContext& ctx);
//   };
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonCodecFwd.h"
#include "platform/engine/LoadContext.h"
#include "platform/engine/Object.h"

namespace engine {

template <class T>
void ReadJson(const Json& j, T& value, LoadContext& ctx) {
    JsonCodec<T>::Read(j, value, ctx);
}
template <class T>
Json WriteJson(const T& value, SaveContext& ctx) {
    return JsonCodec<T>::Write(value, ctx);
}

// Reads one field from the entry of `j` that names it, if any. The visitors below call one
// function per field (compiled once per member type) rather than each spelling the field's
// work out for every field of every type.
template <class M>
void ReadField(const Json& j, std::string_view name, M& member, LoadContext& ctx) {
    auto it = j.find(name);
    if (it != j.end()) ReadJson(*it, member, ctx);
}

// Reads the fields of a reflected value from a JSON object; keys it does not know are left
// for the caller to report.
template <Reflected T>
void ReadFields(const Json& j, T& value, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected an object of fields");
        return;
    }
    VisitFields(value, [&](std::string_view name, auto& member) { ReadField(j, name, member, ctx); });
}

template <class M>
void WriteField(std::string_view name, const M& member, Json& out, SaveContext& ctx) {
    out[std::string(name)] = WriteJson(member, ctx);
}

template <Reflected T>
void WriteFields(const T& value, Json& out, SaveContext& ctx) {
    VisitFields(value, [&](std::string_view name, const auto& member) { WriteField(name, member, out, ctx); });
}

// The names of T's fields, in declaration order.
template <Reflected T>
constexpr auto FieldNames() {
    std::array<std::string_view, FieldCount<T>()> names{};
    std::size_t n = 0;
    VisitFieldDescriptors<T>([&](const auto& field) { names[n++] = field.name; });
    return names;
}

// The keys of the object `j` that none of `known` names, in the object's order; none when `j`
// is not an object.
std::vector<std::string> KeysNotNamed(const Json& j, std::span<const std::string_view> known);

template <>
struct JsonCodec<bool> {
    static void Read(const Json& j, bool& v, LoadContext& ctx) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number_integer()) v = j.get<long long>() != 0;
        else ctx.Error("expected a boolean");
    }
    static Json Write(bool v, SaveContext&) { return v; }
};

// Whether the JSON number converts to T: within T's range (a decimal for a whole-number
// type is cut toward zero, as before).
template <class T>
bool NumberFits(const Json& j) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) return std::is_floating_point_v<T> || j.get<std::uint64_t>() <= std::uint64_t(Limits::max());
    if (j.is_number_integer()) {
        const auto n = j.get<std::int64_t>();
        if constexpr (std::is_floating_point_v<T>) return true;
        else if constexpr (std::is_unsigned_v<T>) return n >= 0 && std::uint64_t(n) <= std::uint64_t(Limits::max());
        else return n >= std::int64_t(Limits::min()) && n <= std::int64_t(Limits::max());
    }
    const double d = j.get<double>();
    if constexpr (std::is_floating_point_v<T>) return std::abs(d) <= double(Limits::max());
    else {
        const double end = std::ldexp(1.0, Limits::digits);  // one past the largest value
        return d < end && d > (std::is_signed_v<T> ? -end - 1.0 : -1.0);
    }
}

template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& v, LoadContext& ctx) {
        if (!j.is_number()) ctx.Error("expected a number");
        else if (!NumberFits<T>(j)) ctx.Error("number out of range: " + j.dump());
        else v = j.get<T>();
    }
    static Json Write(T v, SaveContext&) { return v; }
};

// Enumerations are written as their numeric value.
template <class T>
struct JsonCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(const Json& j, T& v, LoadContext& ctx) {
        if (j.is_number_integer()) v = static_cast<T>(j.get<std::underlying_type_t<T>>());
        else ctx.Error("expected an enumeration value as a number");
    }
    static Json Write(T v, SaveContext&) { return static_cast<std::underlying_type_t<T>>(v); }
};

template <>
struct JsonCodec<std::string> {
    static void Read(const Json& j, std::string& v, LoadContext& ctx) {
        if (j.is_string()) v = j.get<std::string>();
        else ctx.Error("expected a text");
    }
    static Json Write(const std::string& v, SaveContext&) { return v; }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error("expected a list");
            return;
        }
        // Sized first, so that references into the elements stay valid for late fix-ups.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) ReadJson(j[i], v[i], ctx);
    }
    static Json Write(const std::vector<T>& v, SaveContext& ctx) {
        Json out = Json::array();
        for (const T& item : v) out.push_back(WriteJson(item, ctx));
        return out;
    }
};

// Plain reflected records (rows of an editor table, settings groups) are JSON objects.
template <class T>
struct JsonCodec<T, std::enable_if_t<Reflected<T> && !std::is_base_of_v<Object, T>>> {
    static void Read(const Json& j, T& v, LoadContext& ctx) { ReadFields(j, v, ctx); }
    static Json Write(const T& v, SaveContext& ctx) {
        Json out = Json::object();
        WriteFields(v, out, ctx);
        return out;
    }
};

// A shared plain record (a child of a serialised object) is its object, or null for none.
template <class T>
struct JsonCodec<std::shared_ptr<T>, std::enable_if_t<Reflected<T> && !std::is_base_of_v<Object, T>>> {
    static void Read(const Json& j, std::shared_ptr<T>& v, LoadContext& ctx) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        auto read = std::make_shared<std::remove_const_t<T>>();
        ReadJson(j, *read, ctx);
        v = std::move(read);
    }
    static Json Write(const std::shared_ptr<T>& v, SaveContext& ctx) { return v ? WriteJson(*v, ctx) : Json(nullptr); }
};

}  // namespace engine
