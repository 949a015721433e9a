/*
 * Carries one format argument as a kind plus the member that holds its value. The implicit
 * constructors choose the kind from the caller's type, and the members of other kinds keep their
 * defaults. Accessors neither check nor convert, so a formatter has to look at kind(), IsNumber()
 * or IsInteger() before it reads a value.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/DateTime.h"
#include "platform/engine/TimeSpan.h"

// One argument of a composite format ("{0}", "{1:n0}"): a number, a flag, a text, a
// date-time, a time span, or nothing (shown as empty text). Integers keep their width so that hex shows the bits of
// the caller's type.
class FormatArg {
public:
    enum class Kind { Null, Bool, Signed, Unsigned, Single, Double, Text, DateTime, TimeSpan };

    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    // A flag is kept in signed_ as 0 or 1, where boolValue() reads it.
    FormatArg(bool v) : kind_(Kind::Bool), signed_(v) {}
    // Types narrower than four bytes count as 32 bits, so an int8_t of -1 is FFFFFFFF in hex, not
    // FF.
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T v) : bits_(sizeof(T) < 4 ? 32 : static_cast<int>(sizeof(T) * 8)) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = v;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = v;
        }
    }
    // The value is widened, but the kind remembers that it was a float, so 0.1f can print as 0.1
    // and not as 0.10000000149011612.
    FormatArg(float v) : kind_(Kind::Single), double_(v) {}
    FormatArg(double v) : kind_(Kind::Double), double_(v) {}
    FormatArg(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    // A null pointer becomes the Null kind, because a std::string cannot be built from it.
    FormatArg(const char* v) : kind_(v ? Kind::Text : Kind::Null), text_(v ? v : "") {}
    FormatArg(engine::DateTime v) : kind_(Kind::DateTime), dateTime_(v) {}
    FormatArg(engine::TimeSpan v) : kind_(Kind::TimeSpan), timeSpan_(v) {}

    Kind kind() const { return kind_; }
    bool IsNumber() const {
        return kind_ == Kind::Signed || kind_ == Kind::Unsigned || kind_ == Kind::Single ||
               kind_ == Kind::Double;
    }
    bool IsInteger() const { return kind_ == Kind::Signed || kind_ == Kind::Unsigned; }
    int bits() const { return bits_; }
    int64_t signedValue() const { return signed_; }
    uint64_t unsignedValue() const { return unsigned_; }
    double doubleValue() const { return double_; }
    const std::string& text() const { return text_; }
    bool boolValue() const { return signed_ != 0; }
    engine::DateTime dateTimeValue() const { return dateTime_; }
    engine::TimeSpan timeSpanValue() const { return timeSpan_; }

private:
    Kind kind_ = Kind::Null;
    int bits_ = 64;
    int64_t signed_ = 0;
    uint64_t unsigned_ = 0;
    double double_ = 0;
    std::string text_;
    engine::DateTime dateTime_;
    engine::TimeSpan timeSpan_;
};
