/*
 * Percent-encodes text through libcurl and copies the result into a std::string before freeing
 * libcurl's buffer.
 */
#include "platform/web/UrlEscape.h"

#include <curl/curl.h>

namespace web {

std::string UrlEscape(std::string_view text) {
    // libcurl takes length 0 as a request to use strlen, and a view need not be null-terminated.
    if (text.empty()) return {};
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

}  // namespace web
