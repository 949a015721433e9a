#pragma once
#include <string_view>

namespace YARQ::WebEngine::NetworkCommon {

// The unqualified name of a type ("CLoginInfo"), for error texts.
template <class T>
constexpr std::string_view TypeNameOf() {
    std::string_view text = __PRETTY_FUNCTION__;
    const size_t start = text.find("T = ") + 4;
    size_t end = text.find_first_of(";]", start);
    std::string_view full = text.substr(start, end - start);
    const size_t angle = full.find('<');
    const size_t colons = full.substr(0, angle).rfind("::");
    return colons == std::string_view::npos ? full : full.substr(colons + 2);
}

}  // namespace YARQ::WebEngine::NetworkCommon
