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
// A derived type includes its base's list first:
//     return engine::FieldList(Base::Fields(), engine::F("extra", &Self::extra));
//
// Fields() is a template of the type itself (named through its parameter) so that the list is
// built only in the files that read or write the type's fields: a plain member function with a
// deduced return type is compiled in every file that includes the type's header.
//
// Private members work when the codec or visitor is a friend, or when Fields() is a member
// (it can name private members itself).
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

// Options a field may carry, for the formats that honour them (the binary wire records):
//   engine::Key("Name")            the field's key in that format, instead of its name
//   engine::NotWritten             the field is left out of that format
//   engine::Declared<WireType>()   the value is carried as WireType (converted both ways with
//                                  static_cast), not as the member's own type
// Formats without a use for them (scene and table JSON) keep reading the name and member.
struct Key {
    std::string_view key;
    constexpr explicit Key(std::string_view k) : key(k) {}
};
struct NotWrittenMark {};
inline constexpr NotWrittenMark NotWritten{};
template <class T>
struct DeclaredType {
    using Type = T;
};
template <class T>
constexpr DeclaredType<T> Declared() {
    return {};
}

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

// Concatenates fields and whole field lists (tuples) into one flat tuple of fields. The usual
// forms (fields only, or a base's list then fields) make the tuple directly: std::tuple_cat
// over one tuple per field costs the compiler time quadratic in the number of fields, in every
// file that sees the type's Fields().
template <class... Parts>
constexpr auto FieldList(Parts... parts) {
    if constexpr ((!detail::TupleLike<Parts> && ...)) {
        return std::tuple<Parts...>{parts...};
    } else {
        return std::tuple_cat(detail::AsTuple(parts)...);
    }
}
template <detail::TupleLike Base, class... Fields>
    requires(!detail::TupleLike<Fields> && ...)
constexpr auto FieldList(Base base, Fields... fields) {
    return std::tuple_cat(base, std::tuple<Fields...>{fields...});
}

template <class T>
concept Reflected = requires { std::remove_cvref_t<T>::Fields(); };

template <class T>
constexpr std::size_t FieldCount() {
    return std::tuple_size_v<decltype(std::remove_cvref_t<T>::Fields())>;
}

// Calls fn(name, member) for every field of obj, in declaration order. `member` is a
// reference into obj (const when obj is const).
template <Reflected T, class Fn>
constexpr void VisitFields(T& obj, Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field.name, obj.*(field.member)), ...); },
               std::remove_cvref_t<T>::Fields());
}

// Like VisitFields, with the field's position: fn(index, name, member).
template <Reflected T, class Fn>
constexpr void VisitFieldsIndexed(T& obj, Fn&& fn) {
    std::size_t index = 0;
    std::apply([&](const auto&... field) { (fn(index++, field.name, obj.*(field.member)), ...); },
               std::remove_cvref_t<T>::Fields());
}

// Calls fn(field) for each field descriptor of T, without an object (for column lists,
// schemas and checks).
template <Reflected T, class Fn>
constexpr void VisitFieldDescriptors(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, std::remove_cvref_t<T>::Fields());
}

}  // namespace engine
