/*
 * One list of pairs serves both directions, so a kind added to it is known to both lookups.
 */
#include "refdata/CatType.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<CatType, std::string_view>, 5> kNames{{{CatType::None, "None"},
                                                                      {CatType::Master, "Master"},
                                                                      {CatType::Chef, "Chef"},
                                                                      {CatType::Waiter, "Waiter"},
                                                                      {CatType::Customer, "Customer"}}};
}

std::string_view CatTypeName(CatType type) {
    for (auto [value, name] : kNames)
        if (value == type) return name;
    // A value outside the list, such as 9, is also named "None".
    return "None";
}

// The match is exact: "Chef" is found, "chef" gives nothing.
std::optional<CatType> CatTypeFromName(std::string_view name) {
    for (auto [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}
