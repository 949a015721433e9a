#pragma once
// Toolkit enumerations are written by name in templates ("pivot": "TopLeft"); a number is
// accepted too. WIDGETS_ENUM_CODEC(Type, "First", "Second", ...) names the values 0, 1, ...
// It needs no JSON library where the enumeration is declared: the codec's functions are
// compiled only in the files that read or write fields, which include the library.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/engine/JsonCodecFwd.h"

namespace widgets::detail {

// The index of the name (or number) in `j`; false, with an error, when it names no value.
bool ReadEnumIndex(const engine::Json& j, std::span<const std::string_view> names, std::size_t& index,
                   engine::LoadContext& ctx);
// The name of the value, or its number when it has none.
engine::Json WriteEnumName(std::size_t index, std::span<const std::string_view> names);

// The codec of T, whose names are `Codec::names`.
template <class T, class Codec>
struct NamedEnumCodec {
    static void Read(const engine::Json& j, T& v, engine::LoadContext& ctx) {
        std::size_t index = 0;
        if (ReadEnumIndex(j, Codec::names, index, ctx)) v = static_cast<T>(index);
    }
    static engine::JsonOf<T> Write(T v, engine::SaveContext&) {
        return WriteEnumName(static_cast<std::size_t>(v), Codec::names);
    }
};

}  // namespace widgets::detail

#define WIDGETS_ENUM_CODEC(Type, ...)                                                                        \
    template <>                                                                                            \
    struct engine::JsonCodec<Type> : ::widgets::detail::NamedEnumCodec<Type, engine::JsonCodec<Type>> {    \
        static constexpr auto names = std::to_array<std::string_view>({__VA_ARGS__});                      \
    }
