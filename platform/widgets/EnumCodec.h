#pragma once
// Toolkit enumerations are written by name in templates ("pivot": "TopLeft"); a number is
// accepted too. WIDGETS_ENUM_CODEC(Type, "First", "Second", ...) names the values 0, 1, ...
#include <array>
#include <string>
#include <string_view>

#include "platform/engine/JsonCodec.h"

namespace widgets::detail {

template <class T, std::size_t N>
struct NamedEnumCodec {
    static void Read(const engine::Json& j, T& v, engine::LoadContext& ctx, const std::array<std::string_view, N>& names) {
        if (j.is_number_integer()) {
            long long n = j.get<long long>();
            if (n >= 0 && static_cast<std::size_t>(n) < N) v = static_cast<T>(n);
            else ctx.Error("enumeration value out of range: " + std::to_string(n));
            return;
        }
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            for (std::size_t i = 0; i < N; ++i)
                if (names[i] == s) {
                    v = static_cast<T>(i);
                    return;
                }
            ctx.Error("unknown enumeration name: " + s);
            return;
        }
        ctx.Error("expected an enumeration name");
    }
    static engine::Json Write(T v, const std::array<std::string_view, N>& names) {
        auto i = static_cast<std::size_t>(v);
        return i < N ? engine::Json(std::string(names[i])) : engine::Json(static_cast<long long>(i));
    }
};

}  // namespace widgets::detail

#define WIDGETS_ENUM_CODEC(Type, ...)                                                                  \
    template <>                                                                                      \
    struct engine::JsonCodec<Type> {                                                                 \
        static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__});                \
        using Impl = ::widgets::detail::NamedEnumCodec<Type, names.size()>;                          \
        static void Read(const Json& j, Type& v, LoadContext& ctx) { Impl::Read(j, v, ctx, names); } \
        static Json Write(Type v, SaveContext&) { return Impl::Write(v, names); }                    \
    }
