#pragma once
// The one field-table mechanism: every serialisable type lists its fields once, in
// declaration order, and every format (scenes and templates, table rows, save files,
// wire records, log records) is a visitor over that list.
//
//   struct Point {
//     int x = 0;
//     std::string label;
//     template <class Self = Point>
//     static constexpr auto Fields() {
//       return engine::FieldList(engine::F("x", &Self::x), engine::F("label", &Self::label));
//     }
//   };
//
// A derived type includes its base's list first, named through its own parameter:
//     return engine::FieldList(Base::Fields<Self>(), engine::F("extra", &Self::extra));
//
// Fields() is a template of the type itself (named through its parameter) so that the list is
// built only in the files that read or write the type's fields: a plain member function with a
// deduced return type is compiled in every file that includes the type's header. The type's
// header includes FieldsFwd.h, which declares FieldList and F; this header defines them.
//
// Private members work when the codec or visitor is a friend, or when Fields() is a member
// (it can name private members itself).
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/engine/FieldsFwd.h"

namespace engine {

template <class Owner, class Member, class Declared = Member>
struct Field {
    std::string_view name;
    Member Owner::*member;
    std::string_view key = name;  // the key in formats that honour Key()
    bool written = true;          // false when marked NotWritten

    using OwnerType = Owner;
    using MemberType = Member;
    using DeclaredType = Declared;
};

namespace detail {
template <class Member, class... Options>
struct DeclaredOf {
    using Type = Member;
};
template <class Member, class T, class... Rest>
struct DeclaredOf<Member, engine::DeclaredType<T>, Rest...> {
    using Type = T;
};
template <class Member, class First, class... Rest>
struct DeclaredOf<Member, First, Rest...> : DeclaredOf<Member, Rest...> {};
}  // namespace detail

template <class Owner, class Member, class... Options>
constexpr auto F(std::string_view name, Member Owner::*member, Options... options) {
    Field<Owner, Member, typename detail::DeclaredOf<Member, Options...>::Type> field{name, member, name, true};
    auto apply = [&field](const auto& option) {
        using O = std::remove_cvref_t<decltype(option)>;
        if constexpr (std::is_same_v<O, Key>) field.key = option.key;
        else if constexpr (std::is_same_v<O, NotWrittenMark>) field.written = false;
    };
    (apply(options), ...);
    (void)apply;
    return field;
}

namespace detail {
template <class T>
concept TupleLike = requires { std::tuple_size<T>::value; };

template <class T>
constexpr auto AsTuple(T t) {
    if constexpr (TupleLike<T>)
        return t;
    else
        return std::tuple<T>{t};
}
}  // namespace detail

namespace detail {
// A base's list followed by fields only.
template <class First, class... Rest>
inline constexpr bool BaseThenFields = TupleLike<First> && (!TupleLike<Rest> && ...);
}  // namespace detail

// Concatenates fields and whole field lists (tuples) into one flat tuple of fields. The usual
// forms (fields only, or a base's list then fields) make the tuple directly: std::tuple_cat
// over one tuple per field costs the compiler time quadratic in the number of fields, in every
// file that sees the type's Fields().
template <class... Parts>
constexpr auto FieldList(Parts... parts) {
    if constexpr ((!detail::TupleLike<Parts> && ...)) {
        return std::tuple<Parts...>{parts...};
    } else if constexpr (detail::BaseThenFields<Parts...>) {
        return [](auto base, auto... fields) {
            return std::tuple_cat(base, std::tuple<decltype(fields)...>{fields...});
        }(parts...);
    } else {
        return std::tuple_cat(detail::AsTuple(parts)...);
    }
}

template <class T>
concept Reflected = requires { std::remove_cvref_t<T>::Fields(); };

// A type's field list, built once by the compiler rather than each time it is visited.
template <class T>
inline constexpr auto kFieldsOf = T::Fields();

template <class T>
constexpr std::size_t FieldCount() {
    return std::tuple_size_v<decltype(std::remove_cvref_t<T>::Fields())>;
}

// Calls fn(name, member) for every field of obj, in declaration order. `member` is a
// reference into obj (const when obj is const).
template <Reflected T, class Fn>
constexpr void VisitFields(T& obj, Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field.name, obj.*(field.member)), ...); },
               kFieldsOf<std::remove_cvref_t<T>>);
}

// Like VisitFields, with the field's position: fn(index, name, member).
template <Reflected T, class Fn>
constexpr void VisitFieldsIndexed(T& obj, Fn&& fn) {
    std::size_t index = 0;
    std::apply([&](const auto&... field) { (fn(index++, field.name, obj.*(field.member)), ...); },
               kFieldsOf<std::remove_cvref_t<T>>);
}

// Calls fn(field) for each field descriptor of T, without an object (for column lists,
// schemas and checks).
template <Reflected T, class Fn>
constexpr void VisitFieldDescriptors(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, kFieldsOf<std::remove_cvref_t<T>>);
}

}  // namespace engine
