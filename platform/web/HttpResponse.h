#pragma once
#include <string>

namespace web {

// Why a transfer failed; None when it succeeded.
enum class HttpErrorKind { None, Timeout, ConnectionRefused, HttpStatus, TooLarge, SchemeRefused, Aborted, Other };

// What came back: the status (0 for schemes without one, such as file://), the body, and an
// error text when the transfer failed, timed out, was aborted or answered an HTTP error status.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;
    HttpErrorKind errorKind = HttpErrorKind::None;

    bool ok() const { return error.empty(); }
};

}  // namespace web
