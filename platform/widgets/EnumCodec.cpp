/*
 * Converts between an enumeration's JSON form and its index in a list of names; input that matches
 * no value is reported to the load context.
 */
#include "platform/widgets/EnumCodec.h"

#include <string>

#include "platform/engine/Json.h"
#include "platform/engine/LoadContext.h"

namespace widgets::detail {

bool ReadEnumIndex(const engine::Json& j, std::span<const std::string_view> names, std::size_t& index,
                   engine::LoadContext& ctx) {
    if (j.is_number_integer()) {
        long long n = j.get<long long>();
        // With three names, 0 to 2 pass while -1 and 3 are errors. On failure index is not
        // written, and NamedEnumCodec leaves the field as it was.
        if (n >= 0 && static_cast<std::size_t>(n) < names.size()) {
            index = static_cast<std::size_t>(n);
            return true;
        }
        ctx.Error("enumeration value out of range: " + std::to_string(n));
        return false;
    }
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // The match is exact, including case; if a name occurred twice, the lower index would win.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == s) {
                index = i;
                return true;
            }
        ctx.Error("unknown enumeration name: " + s);
        return false;
    }
    ctx.Error("expected an enumeration name");
    return false;
}

engine::Json WriteEnumName(std::size_t index, std::span<const std::string_view> names) {
    return index < names.size() ? engine::Json(std::string(names[index])) : engine::Json(static_cast<long long>(index));
}

}  // namespace widgets::detail
