/*
 * Keeps a fixed table of cultures and the program-wide choice of the current one. Lookups return
 * references into that table, which is built on first use and not changed afterwards, so the
 * pointer stored by SetCurrent stays valid while the program runs.
 */
#include "core/formatting/CultureInfo.h"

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

CultureInfo WithDates(CultureInfo c, std::string shortDate, std::string longTime, std::string dateSeparator,
                      std::string am, std::string pm) {
    c.shortDatePattern = std::move(shortDate);
    c.longTimePattern = std::move(longTime);
    c.dateSeparator = std::move(dateSeparator);
    c.amDesignator = std::move(am);
    c.pmDesignator = std::move(pm);
    return c;
}

// The invariant culture must stay first, because Invariant() returns element 0. Order also decides
// which culture a bare language name finds.
const std::array<CultureInfo, 7>& Known() {
    static const std::array<CultureInfo, 7> cultures = {
        WithDates(Make("", ".", ",", "-"), "MM/dd/yyyy", "HH:mm:ss", "/", "AM", "PM"),
        WithDates(Make("en-US", ".", ",", "-"), "M/d/yyyy", "h:mm:ss tt", "/", "AM", "PM"),
        WithDates(Make("ko-KR", ".", ",", "-"), "yyyy-MM-dd", "tt h:mm:ss", "-", "\uC624\uC804", "\uC624\uD6C4"),
        WithDates(Make("de-DE", ",", ".", "-"), "dd.MM.yyyy", "HH:mm:ss", ".", "", ""),
        WithDates(Make("fr-FR", ",", "\u202F", "-"), "dd/MM/yyyy", "HH:mm:ss", "/", "", ""),
        WithDates(Make("ja-JP", ".", ",", "-"), "yyyy/MM/dd", "H:mm:ss", "/", "\u5348\u524D", "\u5348\u5F8C"),
        // Swedish writes the minus sign as U+2212.
        WithDates(Make("sv-SE", ",", "\u00A0", "\u2212"), "yyyy-MM-dd", "HH:mm:ss", "-", "fm", "em"),
    };
    return cultures;
}

// Null until SetCurrent is called; until then Current() answers with en-US, not with the invariant
// culture.
const CultureInfo* s_current = nullptr;

}  // namespace

const CultureInfo& CultureInfo::Invariant() { return Known()[0]; }

const CultureInfo& CultureInfo::Get(std::string_view name) {
    for (const CultureInfo& c : Known()) {
        // An empty name ends here, on the invariant entry.
        if (c.name == name) return c;
        // A bare language ("en") matches the first culture of that language ("en-US").
        if (!c.name.empty() && name.size() == 2 && c.name.compare(0, 2, name) == 0) return c;
    }
    return Invariant();
}

const CultureInfo& CultureInfo::Current() { return s_current ? *s_current : Get("en-US"); }

// An unknown name selects the invariant culture; it does not keep the previous choice.
void CultureInfo::SetCurrent(std::string_view name) { s_current = &Get(name); }
