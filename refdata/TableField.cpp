#include "refdata/TableField.h"

#include <chrono>

#include "refdata/InvariantNumber.h"

namespace YARQ::ReferenceTable {

namespace {

// Reads exactly `digits` ASCII digits at the front of text.
bool TakeDigits(std::string_view& text, std::size_t digits, int& out) {
    if (text.size() < digits) return false;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    text.remove_prefix(digits);
    out = value;
    return true;
}

bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

bool ParseTableField(std::string_view field, std::int32_t& out) { return ParseInvariantWhole(field, out); }
bool ParseTableField(std::string_view field, std::int64_t& out) { return ParseInvariantWhole(field, out); }
bool ParseTableField(std::string_view field, std::int16_t& out) { return ParseInvariantWhole(field, out); }
bool ParseTableField(std::string_view field, std::uint8_t& out) { return ParseInvariantWhole(field, out); }

bool ParseTableField(std::string_view field, bool& out) {
    std::int32_t value = 0;
    if (!ParseInvariantWhole(field, value)) return false;
    out = value != 0;
    return true;
}

bool ParseTableField(std::string_view field, std::string& out) {
    out.assign(field);
    return true;
}

bool ParseTableField(std::string_view field, engine::DateTime& out) {
    std::string_view text = TrimNumberSpace(field);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!TakeDigits(text, 4, year)) return false;
    char dateSeparator = text.empty() ? '\0' : text.front();
    if (dateSeparator != '-' && dateSeparator != '/') return false;
    text.remove_prefix(1);
    if (!TakeDigits(text, 2, month) || !TakeChar(text, dateSeparator) || !TakeDigits(text, 2, day)) return false;
    std::int64_t fractionTicks = 0;
    if (TakeChar(text, ' ') || TakeChar(text, 'T')) {
        if (!TakeDigits(text, 2, hour) || !TakeChar(text, ':') || !TakeDigits(text, 2, minute)) return false;
        if (TakeChar(text, ':')) {
            if (!TakeDigits(text, 2, second)) return false;
            if (TakeChar(text, '.')) {
                std::size_t digits = 0;
                while (!text.empty() && text.front() >= '0' && text.front() <= '9' && digits < 7) {
                    fractionTicks = fractionTicks * 10 + (text.front() - '0');
                    text.remove_prefix(1);
                    ++digits;
                }
                if (digits == 0) return false;
                for (; digits < 7; ++digits) fractionTicks *= 10;
            }
        }
    }
    bool utc = TakeChar(text, 'Z');
    if (!text.empty() || year < 1 || hour > 23 || minute > 59 || second > 59) return false;
    std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok()) return false;
    out = engine::DateTime(year, month, day, hour, minute, second,
                           utc ? engine::DateTimeKind::Utc : engine::DateTimeKind::Unspecified)
              .AddTicks(fractionTicks);
    return true;
}

}  // namespace YARQ::ReferenceTable
