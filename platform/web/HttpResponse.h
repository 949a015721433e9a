#pragma once
#include <string>

namespace web {

// What came back: the status (0 for schemes without one, such as file://), the body, and an
// error text when the transfer failed, timed out, was aborted or answered an HTTP error status.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;

    bool ok() const { return error.empty(); }
};

}  // namespace web
