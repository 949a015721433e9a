/*
 * Maps each error kind to a fixed text; the results are string literals, so callers may keep the
 * pointer and must not free it.
 */
#include "platform/web/HttpResponse.h"

namespace web {

const char* ToString(HttpErrorKind kind) {
    switch (kind) {
        case HttpErrorKind::None: return "none";
        case HttpErrorKind::Timeout: return "timeout";
        case HttpErrorKind::ConnectionRefused: return "connection refused";
        case HttpErrorKind::HttpStatus: return "HTTP status";
        case HttpErrorKind::TooLarge: return "answer too large";
        case HttpErrorKind::SchemeRefused: return "scheme refused";
        case HttpErrorKind::Aborted: return "aborted";
        // Leaves the switch to share the final return with values outside the enum.
        case HttpErrorKind::Other: break;
    }
    return "other";
}

}  // namespace web
