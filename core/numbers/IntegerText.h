#pragma once
#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <system_error>

// The one reader of whole numbers written as text: command-line values, numbers in file
// names, version parts, wire and table fields. It reads exactly an optional sign and ASCII
// digits that make a value of T, nothing before or after (a caller that allows white space
// trims it first, with its own rule of what white space is):
//   IntegerText::Read<int32_t>("-12")                       -> -12
//   IntegerText::Read<int32_t>("+12", IntegerText::PlusOrMinus) -> 12 ("+-1" is refused)
//   IntegerText::Read<uint8_t>("300")                       -> IntegerText::Error::OutOfRange
// Describe() names the failure for a log or an exception.
class IntegerText {
public:
    enum class Sign { MinusOnly, PlusOrMinus };
    enum class Error { None, Empty, NotAWholeNumber, OutOfRange };

    template <class T>
    struct Result {
        T value{};
        Error error = Error::None;
        explicit operator bool() const { return error == Error::None; }
    };

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static Result<T> Read(std::string_view text, Sign sign = MinusOnly) {
        if (sign == PlusOrMinus && !text.empty() && text.front() == '+') {
            text.remove_prefix(1);
            if (!text.empty() && (text.front() == '-' || text.front() == '+')) return {T{}, Error::NotAWholeNumber};
        }
        if (text.empty()) return {T{}, Error::Empty};
        Result<T> result;
        const char* end = text.data() + text.size();
        const auto [stop, ec] = std::from_chars(text.data(), end, result.value);
        if (ec == std::errc::result_out_of_range) return {T{}, Error::OutOfRange};
        if (ec != std::errc() || stop != end) return {T{}, Error::NotAWholeNumber};
        return result;
    }

    // Reads into `out` and answers whether it read; `out` is unchanged on failure.
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    static bool TryRead(std::string_view text, T& out, Sign sign = MinusOnly) {
        const Result<T> result = Read<T>(text, sign);
        if (result) out = result.value;
        return static_cast<bool>(result);
    }

    // "\"<text>\" is not a whole number", "... is out of range", "no number (empty text)";
    // empty for Error::None.
    static std::string Describe(Error error, std::string_view text);

    static constexpr Sign MinusOnly = Sign::MinusOnly;
    static constexpr Sign PlusOrMinus = Sign::PlusOrMinus;
};
