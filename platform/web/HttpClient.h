#pragma once
#include <functional>
#include <memory>

#include "platform/web/HttpRequest.h"
#include "platform/web/HttpResponse.h"
#include "platform/web/HttpTransfer.h"

namespace web {

// The HTTP client of the platform (libcurl). Every request runs on a worker thread of its own;
// secure connections use the system's normal certificate validation. Game code never waits on
// a worker: it polls a transfer from its frame step, or takes the completion that Send hands
// to the main thread through the engine's main-thread queue.
class HttpClient {
public:
    static std::shared_ptr<HttpTransfer> Start(HttpRequest request);
    // `done` runs exactly once, on the main thread, at a drain of the main-thread queue.
    static void Send(HttpRequest request, std::function<void(const HttpResponse&)> done);
    // Runs the request on the caller's thread and answers when it has ended.
    static HttpResponse Perform(const HttpRequest& request);
    // Blocks until every worker started so far has finished (tests, shutdown).
    static void WaitForAll();
};

}  // namespace web
