#pragma once
#include <atomic>

#include "platform/web/HttpResponse.h"

namespace web {

// A request running on a worker thread, polled by its owner (for example once per frame by a
// routine): whether it is done, how far the download is, and its response once done.
class HttpTransfer {
public:
    bool isDone() const { return m_done.load(std::memory_order_acquire); }
    // Received bytes over the announced size, 0 to 1; 0 while the size is unknown.
    float progress() const { return m_progress.load(std::memory_order_relaxed); }
    // Valid once isDone() holds.
    const HttpResponse& response() const { return m_response; }
    // Asks the worker to stop; the transfer then ends with an error.
    void Abort() { m_aborted.store(true, std::memory_order_relaxed); }
    bool aborted() const { return m_aborted.load(std::memory_order_relaxed); }

private:
    friend class HttpClient;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_aborted{false};
    std::atomic<float> m_progress{0.0f};
    HttpResponse m_response;
};

}  // namespace web
