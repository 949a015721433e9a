#pragma once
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
};

}  // namespace web
