#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace web {

// One HTTP (or file://) request. The time-out covers the whole transfer, connection included.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutMs = 15000;
    // Schemes this request may use; a request lists "file" only where a local file may be read.
    std::vector<std::string> allowedSchemes{"http", "https"};
    // A response body longer than this ends the transfer with TooLarge.
    size_t maxResponseBytes = 16u * 1024u * 1024u;
};

}  // namespace web
