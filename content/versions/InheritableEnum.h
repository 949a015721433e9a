#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace YARQAssets {

// A class-based enumeration: each class lists its values (name and number) in declaration
// order, its base's first, so a subclass adds values to its base's.
class InheritableEnum {
public:
    struct FieldInfo {
        std::string name;
        int32_t value;
    };
    using FieldInfos = std::vector<FieldInfo>;

    explicit InheritableEnum(int32_t value) : Value(value) {}
    virtual ~InheritableEnum() = default;

    int32_t Value;

    // The values of this enumeration's class, inherited ones included.
    virtual const FieldInfos& GetCurrFieldInfos() const = 0;

    // The position of this value among the values sorted by number; -1 when none matches.
    int NameIndex() const;
    int Max() const { return int(GetCurrFieldInfos().size()); }
    // The number of values of 0 or more.
    int ValidMax() const;
    // The first value, in declaration order, with this number; "" when none.
    std::string ToString() const;
    bool Equals(const InheritableEnum* other) const { return other && other->Value == Value; }
    operator int32_t() const { return Value; }

    // The names sorted by their values' numbers (ties in declaration order).
    static std::vector<std::string> GetNames(const FieldInfos& fields);

protected:
    static FieldInfos Sorted(const FieldInfos& fields);
};

}  // namespace YARQAssets
