/*
 * Supplies number formatting symbols from a fixed table of cultures and remembers which one is
 * current. Lookups hand out references into that table, which lives until the program ends, so
 * s_current can point into it without owning anything.
 */
#include "core/CultureInfo.h"

#include <array>

namespace {

CultureInfo Make(std::string name, std::string decimal, std::string group, std::string negative) {
    CultureInfo c;
    c.name = std::move(name);
    c.numberDecimalSeparator = std::move(decimal);
    c.numberGroupSeparator = std::move(group);
    c.negativeSign = std::move(negative);
    return c;
}

// The order matters: Invariant returns the first entry, and a bare language takes the first
// culture that begins with it.
const std::array<CultureInfo, 7>& Known() {
    static const std::array<CultureInfo, 7> cultures = {
        Make("", ".", ",", "-"),
        Make("en-US", ".", ",", "-"),
        Make("ko-KR", ".", ",", "-"),
        Make("de-DE", ",", ".", "-"),
        Make("fr-FR", ",", "\u202F", "-"),
        Make("ja-JP", ".", ",", "-"),
        // Swedish writes the minus sign as U+2212.
        Make("sv-SE", ",", "\u00A0", "\u2212"),
    };
    return cultures;
}

const CultureInfo* s_current = nullptr;

}  // namespace

const CultureInfo& CultureInfo::Invariant() { return Known()[0]; }

const CultureInfo& CultureInfo::Get(std::string_view name) {
    for (const CultureInfo& c : Known()) {
        if (c.name == name) return c;
        // A bare language ("en") matches the first culture of that language ("en-US").
        if (!c.name.empty() && name.size() == 2 && c.name.compare(0, 2, name) == 0) return c;
    }
    // Names are compared exactly, so "fr" finds "fr-FR", but "en-GB" matches nothing and gets the
    // invariant culture.
    return Invariant();
}

// Until SetCurrent is called, "en-US" is in force; an unknown name given to SetCurrent selects the
// invariant culture.
const CultureInfo& CultureInfo::Current() { return s_current ? *s_current : Get("en-US"); }

void CultureInfo::SetCurrent(std::string_view name) { s_current = &Get(name); }
