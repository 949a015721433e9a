/*
 * Formats a number by reducing it to decimal digits and a scale, rounding those, and only then
 * laying them out as text. NumberFormat::Format chooses the route: fixed words for NaN and
 * infinities, Standard for a letter with up to two digits, CustomFormat for other patterns.
 * Because rounding happens on Digits, the writers just place digits and add the culture's signs
 * and separators. Hex is the exception and works directly on the bits.
 */
#include "core/formatting/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// A number as decimal digits: value = 0.d1 d2 d3 ... x 10^scale. `digits` has no trailing
// zeros; empty digits are zero.
struct Digits {
    bool negative = false;
    std::string digits;
    // Number of digits before the point, negative for leading zeros after it: 1234.5 is "12345"
    // with scale 4, and 0.05 is "5" with scale -1.
    int scale = 0;

    // A negative number rounded to zero still has its negative flag, so code that writes a sign
    // must ask this too.
    bool IsZero() const { return digits.empty(); }

    void Trim() {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        // Gives zero a single form, whatever number it was rounded from.
        if (digits.empty()) scale = 0;
    }

    // Keeps `count` significant digits, a dropped half or more rounding away from zero.
    void RoundTo(int count) {
        // The first digit then lies at least one place beyond the rounding digit, so the result is
        // zero. A count of 0 can still round up: 0.05 to one place drops the 5 and becomes "1"
        // with scale 0, which is 0.1.
        if (count < 0) {
            digits.clear();
            scale = 0;
            return;
        }
        if (count >= static_cast<int>(digits.size())) return;
        const bool up = digits[count] >= '5';
        digits.resize(count);
        // The carry runs left over nines, which become trailing zeros and are dropped: "12996" cut
        // to four digits gives "13". If all are nines the number grows a place: 9.996 to three
        // digits becomes "1" with scale 2, which is 10.
        if (up) {
            int i = count;
            while (i > 0 && digits[i - 1] == '9') --i;
            if (i == 0) {
                digits = "1";
                ++scale;
            } else {
                ++digits[i - 1];
                digits.resize(i);
            }
        }
        Trim();
    }

    // Positions outside the stored digits read as zero, on both sides, so writers can ask for
    // places that were trimmed away or that come before the first digit.
    char DigitAt(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
};

Digits FromUnsigned(uint64_t magnitude, bool negative) {
    Digits n;
    n.negative = negative;
    if (magnitude != 0) {
        n.digits = std::to_string(magnitude);
        // Taken before Trim, which shortens the digits but must not change the value: 1200 becomes
        // "12" with scale 4.
        n.scale = static_cast<int>(n.digits.size());
        n.Trim();
    }
    return n;
}

Digits FromInteger(const FormatArg& arg) {
    if (arg.kind() == FormatArg::Kind::Unsigned) return FromUnsigned(arg.unsignedValue(), false);
    const int64_t v = arg.signedValue();
    // Negating as unsigned keeps the magnitude of the smallest int64_t, for which -v would
    // overflow.
    return FromUnsigned(v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v), v < 0);
}

// Parses "[-]d[.ddd]e[+-]x" as printed by printf or to_chars.
Digits FromScientificText(std::string_view text) {
    Digits n;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') n.negative = true, ++i;
    int exponent = 0;
    bool first = true;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') continue;
        if (c == 'e' || c == 'E') {
            // from_chars does not accept a leading "+", so it is stepped over.
            std::from_chars(text.data() + i + 1 + (text[i + 1] == '+'), text.data() + text.size(),
                            exponent);
            break;
        }
        if (first && c == '0') continue;  // only "0e+00" has a leading zero
        first = false;
        n.digits += c;
    }
    // The text has one digit before the point and Digits has none, hence the one: "1.5e+03" is
    // "15" with scale 4.
    n.scale = exponent + 1;
    n.Trim();
    return n;
}

// The exact binary value to `significant` digits (extra digits guard the later rounding).
Digits FromDouble(double v, int significant) {
    // At least one digit keeps the printf precision from going negative; the upper bound keeps
    // sign, point, digits and exponent within the buffer.
    significant = std::clamp(significant, 1, 780);
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, v);
    return FromScientificText(buffer);
}

// The fewest digits that read back as the same value. A Single is narrowed to float first, since
// as a double it would need more digits.
Digits FromShortest(const FormatArg& arg) {
    char buffer[64];
    const double v = arg.doubleValue();
    auto result = arg.kind() == FormatArg::Kind::Single
                      ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(v),
                                      std::chars_format::scientific)
                      : std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific);
    return FromScientificText(std::string_view(buffer, result.ptr - buffer));
}

// Digits fetched beyond the rounding place, so that the rounding sees the stored binary value:
// 2.675 is held as 2.67499999..., and two decimals give 2.67.
constexpr int kGuardDigits = 20;

int ScaleOf(double v) {
    // Estimates Digits::scale from the logarithm: 1234.5 gives 3 + 1 = 4. Zero is handled apart
    // because its logarithm is not finite.
    return v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1;
}

// Digits of a number rounded to `decimals` places after the point.
Digits RoundedToDecimals(const FormatArg& arg, int decimals) {
    Digits n = arg.IsInteger() ? FromInteger(arg)
                               : FromDouble(arg.doubleValue(),
                                            std::max(ScaleOf(arg.doubleValue()) + decimals, 0) +
                                                kGuardDigits);
    // Digits before the point plus the wanted decimals: 1234.5678 to two places keeps 4 + 2 = 6
    // digits, "123457".
    n.RoundTo(n.scale + decimals);
    return n;
}

Digits RoundedToSignificant(const FormatArg& arg, int significant) {
    Digits n = arg.IsInteger() ? FromInteger(arg)
                               : FromDouble(arg.doubleValue(), significant + kGuardDigits);
    n.RoundTo(significant);
    return n;
}

// A value that rounded to zero loses its sign: -0.001 with "F2" is "0.00".
std::string Sign(const Digits& n, const CultureInfo& culture) {
    return n.negative && !n.IsZero() ? culture.negativeSign : std::string();
}

std::string IntegerPart(const Digits& n, bool group, const CultureInfo& culture) {
    std::string out;
    // Numbers below one still get a single "0" before the point.
    const int count = std::max(n.scale, 1);
    for (int i = 0; i < count; ++i) {
        out += n.scale > 0 ? n.DigitAt(i) : '0';
        // Counting the digits still to come places separators from the right: 1234567 gets one
        // with 6 left and one with 3 left, giving 1,234,567.
        const int left = count - 1 - i;
        if (group && culture.numberGroupSize > 0 && left > 0 && left % culture.numberGroupSize == 0)
            out += culture.numberGroupSeparator;
    }
    return out;
}

std::string Fixed(const Digits& n, int decimals, bool group, const CultureInfo& culture) {
    std::string out = Sign(n, culture) + IntegerPart(n, group, culture);
    if (decimals > 0) {
        out += culture.numberDecimalSeparator;
        // Starts at index scale, which is negative for small numbers: 0.05 reads indexes -1 and 0,
        // that is "0" and "5".
        for (int i = 0; i < decimals; ++i) out += n.DigitAt(n.scale + i);
    }
    return out;
}

// A negative exponent shows its sign whatever plusSign says. minDigits pads but does not cut: 5
// with three digits and a plus is "E+005".
std::string Exponent(int value, char letter, int minDigits, bool plusSign, const CultureInfo& culture) {
    std::string out(1, letter);
    if (value < 0)
        out += culture.negativeSign;
    else if (plusSign)
        out += '+';
    std::string digits = std::to_string(value < 0 ? -static_cast<long>(value) : value);
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return out + digits;
}

std::string Scientific(const Digits& n, int decimals, char letter, int minExponentDigits,
                       const CultureInfo& culture) {
    std::string out = Sign(n, culture);
    out += n.DigitAt(0);
    if (decimals > 0) {
        out += culture.numberDecimalSeparator;
        for (int i = 1; i <= decimals; ++i) out += n.DigitAt(i);
    }
    // The exponent counts from the digit before the point, one less than the scale: 1234.5 with
    // "E2" is 1.23E+003.
    return out + Exponent(n.IsZero() ? 0 : n.scale - 1, letter, minExponentDigits, true, culture);
}

// "G": fixed notation unless the exponent is beyond `maxDigits` or below -5.
std::string General(const Digits& n, int maxDigits, char letter, const CultureInfo& culture) {
    const int count = static_cast<int>(n.digits.size());
    // 0.0001 has scale -3 and stays fixed; 0.00001234 has scale -4 and becomes 1.234E-05.
    if (!n.IsZero() && (n.scale > maxDigits || n.scale < -3)) {
        std::string out = Sign(n, culture) + n.digits.substr(0, 1);
        if (count > 1) out += culture.numberDecimalSeparator + n.digits.substr(1);
        return out + Exponent(n.scale - 1, letter, 2, true, culture);
    }
    // Zero decimals when trimmed zeros stand before the point: 1200 holds two digits but has scale
    // 4.
    const int decimals = std::max(count - n.scale, 0);
    return Fixed(n, decimals, false, culture);
}

std::string Hex(const FormatArg& arg, bool upper, int minDigits) {
    uint64_t bits = arg.kind() == FormatArg::Kind::Unsigned ? arg.unsignedValue()
                                                             : static_cast<uint64_t>(arg.signedValue());
    // Cuts the sign extension back to the caller's width. 64 bits are left alone, since shifting
    // by 64 is undefined.
    if (arg.bits() < 64) bits &= (uint64_t{1} << arg.bits()) - 1;
    std::string out;
    // Runs at least once, so that zero gives "0".
    do {
        out.insert(out.begin(), (upper ? "0123456789ABCDEF" : "0123456789abcdef")[bits & 15]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(out.size()) < minDigits) out.insert(0, minDigits - out.size(), '0');
    return out;
}

// A precision of -1 means that none was given; it also fails the padding comparisons, so nothing
// is padded. The result is nullopt for an unknown letter and for "D" or "X" on a non-integer.
std::optional<std::string> Standard(const FormatArg& arg, char letter, int precision,
                                    const CultureInfo& culture) {
    const bool hasPrecision = precision >= 0;
    switch (letter) {
        case 'D':
        case 'd': {
            if (!arg.IsInteger()) return std::nullopt;
            Digits n = FromInteger(arg);
            std::string digits = IntegerPart(n, false, culture);
            // Padding goes in before the sign and does not count it: -5 with "D3" is "-005".
            if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
            return Sign(n, culture) + digits;
        }
        case 'X':
        case 'x':
            if (!arg.IsInteger()) return std::nullopt;
            return Hex(arg, letter == 'X', precision);
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            const int decimals = hasPrecision ? precision : 2;
            return Fixed(RoundedToDecimals(arg, decimals), decimals, letter == 'N' || letter == 'n', culture);
        }
        case 'E':
        case 'e': {
            const int decimals = hasPrecision ? precision : 6;
            // One more significant digit than decimals, for the digit before the point.
            return Scientific(RoundedToSignificant(arg, decimals + 1), decimals, letter, 3, culture);
        }
        case 'G':
        case 'g':
        case 'R':
        case 'r': {
            const char exponentLetter = (letter == 'g' || letter == 'r') ? 'e' : 'E';
            // "G0" is treated like "G", and "R" ignores its precision.
            if (hasPrecision && precision > 0 && letter != 'R' && letter != 'r')
                return General(RoundedToSignificant(arg, precision), precision, exponentLetter, culture);
            // With this limit an integer is not written with an exponent, however long it is.
            if (arg.IsInteger()) return General(FromInteger(arg), std::numeric_limits<int>::max(), 'E', culture);
            Digits n = FromShortest(arg);
            // The limit must not drop to the number of stored digits: 100000.0 is just "1" with
            // scale 6 and would turn into 1E+05. With 15 it stays 100000, while 1e15, with scale
            // 16, becomes 1E+15.
            const int floor = arg.kind() == FormatArg::Kind::Single ? 7 : 15;
            return General(n, std::max(static_cast<int>(n.digits.size()), floor), exponentLetter, culture);
        }
        default:
            return std::nullopt;
    }
}

// Custom formats, section by section.
class CustomFormat {
public:
    // Keeps a view and a reference, so format and culture must outlive this object.
    CustomFormat(std::string_view format, const CultureInfo& culture) : format_(format), culture_(culture) {}

    // Sections are chosen by sign, but rounding can turn the number into zero, and then the zero
    // section is analysed instead: -0.04 with "0.0;(0.0);zero" starts in the second section,
    // rounds to nothing and gives "zero". Zero skips the scaling and rounding, so the second round
    // is the last.
    std::string Apply(Digits n) {
        std::size_t section = FindSection(n.IsZero() ? 2 : n.negative ? 1 : 0);
        while (true) {
            Analyse(section);
            if (!n.IsZero()) {
                // Percent, per mille and scaling commas just move the point: 0.256 with "0%" goes
                // from scale 0 to 2 and rounds to 26.
                n.scale += scaleAdjust_;
                n.RoundTo(scientific_ ? digitCount_ : n.scale + digitCount_ - decimalPos_);
                if (n.IsZero()) {
                    const std::size_t zeroSection = FindSection(2);
                    if (zeroSection != section) {
                        section = zeroSection;
                        continue;
                    }
                }
            }
            break;
        }
        return Write(n, section);
    }

private:
    static bool IsQuote(char c) { return c == '\'' || c == '"'; }

    // Offset of section 0, 1 or 2; a missing or empty section falls back to the first one.
    std::size_t FindSection(int section) const {
        if (section == 0) return 0;
        std::size_t i = 0;
        while (i < format_.size()) {
            const char c = format_[i++];
            // Quoted and escaped characters are skipped, so a ";" among them does not end a
            // section.
            if (IsQuote(c)) {
                while (i < format_.size() && format_[i++] != c) {
                }
            } else if (c == '\\') {
                if (i < format_.size()) ++i;
            } else if (c == ';') {
                if (--section != 0) continue;
                if (i < format_.size() && format_[i] != ';') return i;
                return 0;
            }
        }
        return 0;
    }

    // Write needs to know the whole section before its first digit, so this pass measures it.
    // "#,##0.00" gives six digit places, the point after four, the first zero at 3, the last zero
    // ending at 6, and grouping.
    void Analyse(std::size_t start) {
        digitCount_ = 0;
        decimalPos_ = -1;
        firstZero_ = std::numeric_limits<int>::max();
        lastZero_ = 0;
        scientific_ = false;
        grouping_ = false;
        scaleAdjust_ = 0;
        int commaPos = -1;
        int commaCount = 0;
        for (std::size_t i = start; i < format_.size() && format_[i] != ';'; ++i) {
            const char c = format_[i];
            if (c == '#') {
                ++digitCount_;
            } else if (c == '0') {
                if (firstZero_ == std::numeric_limits<int>::max()) firstZero_ = digitCount_;
                lastZero_ = ++digitCount_;
            } else if (c == '.') {
                if (decimalPos_ < 0) decimalPos_ = digitCount_;
            } else if (c == ',') {
                // A comma between digit places asks for grouping; commas directly before the
                // point, or after the last digit place, divide by 1000 each. "0,," thus shows
                // 5000000 as 5. If another comma comes at a later place, the earlier one must have
                // meant grouping, so "#,##0," does both and shows 1234567 as 1,235.
                if (digitCount_ > 0 && decimalPos_ < 0) {
                    if (commaPos >= 0) {
                        if (commaPos == digitCount_) {
                            ++commaCount;
                            continue;
                        }
                        grouping_ = true;
                    }
                    commaPos = digitCount_;
                    commaCount = 1;
                }
            } else if (c == '%') {
                scaleAdjust_ += 2;
            } else if (format_.substr(i, 3) == "\u2030") {
                scaleAdjust_ += 3;
                // The sign takes three bytes in UTF-8; the loop itself steps over the last one.
                i += 2;
            } else if (IsQuote(c)) {
                while (i + 1 < format_.size() && format_[++i] != c) {
                }
            } else if (c == '\\') {
                ++i;
            } else if ((c == 'E' || c == 'e') && ExponentZeros(i + 1) >= 0) {
                scientific_ = true;
                // Stops one short because the loop adds one.
                i = ExponentEnd(i + 1) - 1;
            }
        }
        if (decimalPos_ < 0) decimalPos_ = digitCount_;
        if (commaPos >= 0) {
            if (commaPos == decimalPos_)
                scaleAdjust_ -= commaCount * 3;
            else
                grouping_ = true;
        }
    }

    // After an "E": the number of exponent zeros when "0", "+0" or "-0" follows, else -1.
    int ExponentZeros(std::size_t i) const {
        if (i < format_.size() && (format_[i] == '+' || format_[i] == '-')) ++i;
        int zeros = 0;
        while (i < format_.size() && format_[i] == '0') ++i, ++zeros;
        return zeros > 0 ? zeros : -1;
    }
    // Call only after ExponentZeros found an exponent at the same place, which guarantees a
    // character at i.
    std::size_t ExponentEnd(std::size_t i) const {
        if (format_[i] == '+' || format_[i] == '-') ++i;
        while (i < format_.size() && format_[i] == '0') ++i;
        return i;
    }

    // Walks the section again and fills its places. digPos numbers them: 1 is the last digit
    // before the point, and 0 and below are decimals.
    std::string Write(const Digits& n, std::size_t start) {
        // The zero range in digPos terms: for "#,##0.00" these are 1 and -2, so places 1, 0 and -1
        // show a zero when they have no digit.
        const int firstZero = firstZero_ < decimalPos_ ? decimalPos_ - firstZero_ : 0;
        const int lastZero = lastZero_ > decimalPos_ ? decimalPos_ - lastZero_ : 0;
        int digPos;
        int adjust;
        if (scientific_) {
            digPos = decimalPos_;
            adjust = 0;
        } else {
            digPos = std::max(n.scale, decimalPos_);
            // Above zero, the number has more integer digits than the pattern has places; below
            // zero, that many places come before its first digit. Scientific output fills the
            // places from the first digit on and needs neither.
            adjust = n.scale - decimalPos_;
        }
        const int groupSize = culture_.numberGroupSize;
        std::size_t next = 0;  // next digit of n
        std::string out;
        const auto emit = [&](char digit) {
            out += digit;
            // Runs before digPos is lowered: at 7 and 4 the digits of 1234567 are each followed by
            // a separator. Decimals have digPos 0 or less and get none.
            if (grouping_ && groupSize > 0 && digPos > 1 && (digPos - 1) % groupSize == 0)
                out += culture_.numberGroupSeparator;
        };
        // The null character marks the end of the digits, to tell it from a real "0".
        const auto nextDigit = [&]() -> char { return next < n.digits.size() ? n.digits[next++] : '\0'; };
        bool decimalWritten = false;
        for (std::size_t i = start; i < format_.size() && format_[i] != ';'; ++i) {
            const char c = format_[i];
            if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
                // Surplus integer digits all go before the first place: 1234 with "0" writes 1, 2
                // and 3 here and leaves 4 for the place. Trimmed zeros are put back.
                for (; adjust > 0; --adjust, --digPos) {
                    const char d = nextDigit();
                    emit(d ? d : '0');
                }
            }
            if (c == '#' || c == '0') {
                char d;
                if (adjust < 0) {
                    ++adjust;
                    // Places before the first digit: 5 with "000" writes two zeros here, while "#"
                    // would write nothing.
                    d = digPos <= firstZero ? '0' : '\0';
                } else {
                    d = nextDigit();
                    // Places after the last digit: 1.5 is "1.50" with "0.00" but "1.5" with
                    // "0.0#".
                    if (!d) d = digPos > lastZero ? '0' : '\0';
                }
                if (d) emit(d);
                --digPos;
            } else if (c == '.') {
                // The point appears only if a decimal will follow, either a forced zero or a digit
                // still unused: 5 with "0.##" is "5".
                if (digPos == 0 && !decimalWritten &&
                    (lastZero < 0 || (decimalPos_ < digitCount_ && next < n.digits.size()))) {
                    out += culture_.numberDecimalSeparator;
                    decimalWritten = true;
                }
            } else if (c == ',') {
            } else if (c == '%') {
                out += '%';
            } else if (IsQuote(c)) {
                while (i + 1 < format_.size() && format_[++i] != c) out += format_[i];
            } else if (c == '\\') {
                if (i + 1 < format_.size()) out += format_[++i];
            } else if ((c == 'E' || c == 'e') && scientific_ && ExponentZeros(i + 1) >= 0) {
                const bool plus = format_[i + 1] == '+';
                const int zeros = std::min(ExponentZeros(i + 1), 10);
                // The places before the point take up part of the scale: 1234.5 with "0.00E+00"
                // has scale 4 and one such place, so it gives 1.23E+03.
                out += Exponent(n.IsZero() ? 0 : n.scale - decimalPos_, c, zeros, plus, culture_);
                i = ExponentEnd(i + 1) - 1;
                // A second exponent in the same section is then copied as plain text.
                scientific_ = false;
            } else {
                out += c;
            }
        }
        // Only the first section gets an automatic minus; a negative section writes its own marks,
        // so -5 with "0;(0)" is "(5)".
        if (n.negative && !n.IsZero() && start == 0) out.insert(0, culture_.negativeSign);
        return out;
    }

    std::string_view format_;
    const CultureInfo& culture_;
    int digitCount_ = 0;
    int decimalPos_ = -1;
    int firstZero_ = 0;
    int lastZero_ = 0;
    bool scientific_ = false;
    bool grouping_ = false;
    int scaleAdjust_ = 0;
};

// Custom patterns see at most 7 digits of a float and 15 of a double, which hides binary noise:
// 0.1f with ten decimals is 0.1000000000.
Digits CustomDigits(const FormatArg& arg) {
    if (arg.IsInteger()) return FromInteger(arg);
    return FromDouble(arg.doubleValue(), arg.kind() == FormatArg::Kind::Single ? 7 : 15);
}

std::optional<std::string> NonFinite(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::optional<std::string> NumberFormat::Format(const FormatArg& number, std::string_view format,
                                                const CultureInfo& culture) {
    if (!number.IsNumber()) return std::nullopt;
    const bool floating = !number.IsInteger();
    // Must come before the digit code, which cannot read the words printf gives for these values.
    if (floating && !std::isfinite(number.doubleValue())) return NonFinite(number.doubleValue());

    if (format.empty()) return Standard(number, 'G', -1, culture);
    const char letter = format[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    // At most two digits, so the precision ends at 99 and a longer run is treated as a custom
    // pattern. "n2" goes to Standard, "0.00" does not start with a letter and goes to
    // CustomFormat.
    if (isLetter && format.size() <= 3 &&
        std::all_of(format.begin() + 1, format.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int precision = -1;
        if (format.size() > 1) std::from_chars(format.data() + 1, format.data() + format.size(), precision);
        return Standard(number, letter, precision, culture);
    }
    return CustomFormat(format, culture).Apply(CustomDigits(number));
}
