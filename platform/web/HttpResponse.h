#pragma once
#include <string>
#include <utility>
#include <vector>

namespace web {

// Why a transfer failed, for logs and for callers that treat causes differently.
enum class HttpErrorKind {
    None,               // the transfer succeeded
    Timeout,            // no complete answer within the request's time-out
    ConnectionRefused,  // the peer could not be reached
    HttpStatus,         // the server answered with a status of 400 or more
    TooLarge,           // the answer passed the request's maxResponseBytes
    SchemeRefused,      // the address's scheme is not among the request's allowedSchemes
    Aborted,            // aborted by its owner or by HttpClient::CancelAll
    Other,              // anything else (name resolution, TLS, a malformed answer, ...)
};

// A short lowercase name of the kind, for log lines ("timeout", "connection refused", ...).
const char* ToString(HttpErrorKind kind);

// What came back: the status (0 for schemes without one, such as file://), the body, and an
// error text with its kind when the transfer failed, timed out, was aborted or answered an
// HTTP error status.
struct HttpResponse {
    long status = 0;
    std::string body;
    std::string error;
    HttpErrorKind errorKind = HttpErrorKind::None;
    // The header lines of the final answer, in order, names as sent.
    std::vector<std::pair<std::string, std::string>> headers;

    bool ok() const { return error.empty(); }
};

}  // namespace web
