#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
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
    // The address schemes this request may use, lowercase. An address given by a server is
    // fetched over http or https only; a request lists "file" only where a local file may be read.
    std::vector<std::string> allowedSchemes{"http", "https"};
    // An answer larger than this ends the transfer with HttpErrorKind::TooLarge. Each kind of
    // request sets the size it expects, with room to spare.
    size_t maxResponseBytes = 16u << 20;
    // When set, raising it from another thread aborts the transfer (HttpErrorKind::Aborted),
    // within about a second.
    std::shared_ptr<const std::atomic<bool>> abort;
};

}  // namespace web
