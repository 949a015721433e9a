#pragma once
#include <functional>
#include <memory>

#include "platform/web/HttpRequest.h"
#include "platform/web/HttpResponse.h"
#include "platform/web/HttpTransfer.h"

namespace web {

// The HTTP client of the platform (libcurl). Every request started with Start or Send runs on
// a worker thread of its own; secure connections are always verified, against the system's
// certificates plus an optional extra CA file. Game code never waits on a worker: it polls a
// transfer from its frame step, or takes the completion that Send hands to the main thread
// through the engine's main-thread queue.
//
// Each request is held to its allowedSchemes (checked before anything is fetched; redirects
// are not followed) and to its maxResponseBytes.
class HttpClient {
public:
    static std::shared_ptr<HttpTransfer> Start(HttpRequest request);
    // `done` runs exactly once, on the main thread, at a drain of the main-thread queue.
    static void Send(HttpRequest request, std::function<void(const HttpResponse&)> done);
    // Runs the request on the caller's thread and answers when it has ended.
    static HttpResponse Perform(const HttpRequest& request);
    // Blocks until every worker started so far has finished (tests, shutdown).
    static void WaitForAll();
    // Aborts every transfer started before this call, running or not yet running (they end
    // with HttpErrorKind::Aborted within about a second); requests started later run
    // normally. Used at quit.
    static void CancelAll();
    // Trusts the certificate authorities in this PEM file in addition to the system's, for
    // requests started from now on; an empty path trusts the system's alone.
    static void SetExtraCaFile(const std::string& path);
};

}  // namespace web
