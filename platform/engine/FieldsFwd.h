#pragma once
// What a type's field list is written with: engine::FieldList, engine::F and the field options.
// A header that only declares its type's Fields() (see Fields.h) includes this; the lists are
// built, and their fields visited, only in files that include Fields.h (the formats).
#include <string_view>
#include <tuple>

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

// One field: its name (the key in every format), the member, and any options.
template <class Owner, class Member, class... Options>
constexpr auto F(std::string_view name, Member Owner::*member, Options... options);

// Fields and whole field lists (a base's) made into one flat list of fields. A base's list is
// named through the deriving type's parameter (`Base::Fields<Self>()`), so that it too
// is built only where the fields are read or written.
template <class... Parts>
constexpr auto FieldList(Parts... parts);
// A type without fields of its own.
constexpr std::tuple<> FieldList() {
    return {};
}

}  // namespace engine
