#pragma once
#include <cstddef>
#include <string_view>

#include "core/formatting/CultureInfo.h"

// A cursor over number text written in a culture's format: white space, signs, digits and
// the culture's separators, taken one piece at a time.
class NumberTextReader {
public:
    NumberTextReader(std::string_view text, const CultureInfo& culture) : m_text(text), m_culture(culture) {}

    bool AtEnd() const { return m_pos == m_text.size(); }

    void SkipWhite() {
        while (!AtEnd() && (m_text[m_pos] == ' ' || (m_text[m_pos] >= '\t' && m_text[m_pos] <= '\r'))) ++m_pos;
    }

    // The next ASCII digit's value, or -1 (nothing taken).
    int TakeDigit() {
        if (AtEnd() || m_text[m_pos] < '0' || m_text[m_pos] > '9') return -1;
        return m_text[m_pos++] - '0';
    }

    bool Take(std::string_view piece) {
        if (piece.empty() || m_text.substr(m_pos, piece.size()) != piece) return false;
        m_pos += piece.size();
        return true;
    }

    // The culture's minus sign, or the ASCII hyphen-minus, which every culture also reads.
    bool TakeNegativeSign() { return Take(m_culture.negativeSign) || Take("-"); }
    bool TakePositiveSign() { return Take("+"); }
    bool TakeDecimalSeparator() { return Take(m_culture.numberDecimalSeparator); }
    bool TakeGroupSeparator() { return Take(m_culture.numberGroupSeparator); }

private:
    std::string_view m_text;
    const CultureInfo& m_culture;
    size_t m_pos = 0;
};
