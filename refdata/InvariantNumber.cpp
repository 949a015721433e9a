/*
 * Decimal text is checked against a grammar of its own, rewritten into the form std::from_chars
 * takes, and then converted. The rewriting is needed because from_chars refuses a leading plus and
 * stops at commas, while it would accept "inf" and "nan". Float and double share the same path and
 * differ only in range and precision.
 */
#include "refdata/InvariantNumber.h"

#include <string>

namespace YARQ::ReferenceTable {

namespace {

// A fixed list, because std::isspace depends on the locale.
bool IsNumberSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Checks the decimal grammar and returns the text from_chars reads: sign kept when it is a
// minus, plus dropped, commas between integer digits removed. Empty when the text is not a
// decimal number.
std::string NormaliseDecimal(std::string_view text) {
    // For example, " +1,234.5E+3 " becomes "1234.5e3".
    text = TrimNumberSpace(text);
    std::string out;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') out.push_back('-');
        ++i;
    }
    std::size_t integerDigits = 0;
    while (i < text.size() && (IsDigit(text[i]) || text[i] == ',')) {
        if (text[i] == ',') {
            // Commas only between two digits of the integer part.
            if (integerDigits == 0 || i + 1 >= text.size() || !IsDigit(text[i + 1])) return {};
        } else {
            out.push_back(text[i]);
            ++integerDigits;
        }
        ++i;
    }
    std::size_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        out.push_back('.');
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            out.push_back(text[i++]);
            ++fractionDigits;
        }
    }
    // One digit on either side of the point is enough: ".5" and "5." pass, "." and "-" do not.
    if (integerDigits + fractionDigits == 0) return {};
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out.push_back('e');
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-') out.push_back('-');
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            out.push_back(text[i++]);
            ++exponentDigits;
        }
        if (exponentDigits == 0) return {};
    }
    // Leftover text refuses the whole field, so "12px" is not read as 12.
    if (i != text.size()) return {};
    return out;
}

template <class T>
bool ParseDecimal(std::string_view text, T& out) {
    std::string normal = NormaliseDecimal(text);
    if (normal.empty()) return false;
    T value{};
    auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    // A value out of range fails here: "1e39" reads as a double but not as a float.
    if (error != std::errc{} || end != normal.data() + normal.size()) return false;
    out = value;
    return true;
}

}  // namespace

std::string_view TrimNumberSpace(std::string_view text) {
    while (!text.empty() && IsNumberSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool ParseInvariantDecimal(std::string_view text, float& out) { return ParseDecimal(text, out); }
bool ParseInvariantDecimal(std::string_view text, double& out) { return ParseDecimal(text, out); }

}  // namespace YARQ::ReferenceTable
