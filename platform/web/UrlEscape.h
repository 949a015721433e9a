#pragma once
#include <string>
#include <string_view>

namespace web {

// The text percent-encoded for a URL component: every byte but letters, digits and "-._~"
// becomes %XX (libcurl's escape).
std::string UrlEscape(std::string_view text);

}  // namespace web
