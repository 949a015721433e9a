#pragma once
#include <string>
#include <string_view>

namespace engine {

// Appends text as a JSON string: in quotes, with the escapes JSON requires (quote, backslash,
// \b \f \n \r \t, other control characters as \u00xx) and every other byte, UTF-8 included, as
// it is; the same bytes as the library's writer makes of valid UTF-8. The one writer of JSON
// strings for the hand-laid JSON texts (the saves' keys, the plain JSON requests).
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace engine
