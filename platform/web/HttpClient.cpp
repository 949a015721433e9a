#include "platform/web/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <mutex>
#include <thread>

#include "platform/engine/MainThreadQueue.h"

namespace web {
namespace {

// The worker threads, joined when they are reaped or when the process ends.
class Workers {
public:
    ~Workers() { JoinAll(); }

    void Add(std::function<void()> work) {
        std::lock_guard<std::mutex> lock(m_mutex);
        ReapFinished();
        auto& entry = m_workers.emplace_back();
        entry.finished = std::make_shared<std::atomic<bool>>(false);
        entry.thread = std::thread([work = std::move(work), finished = entry.finished] {
            work();
            finished->store(true, std::memory_order_release);
        });
    }

    void JoinAll() {
        std::list<Worker> workers;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            workers.swap(m_workers);
        }
        for (Worker& w : workers) w.thread.join();
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    void ReapFinished() {
        for (auto it = m_workers.begin(); it != m_workers.end();) {
            if (it->finished->load(std::memory_order_acquire)) {
                it->thread.join();
                it = m_workers.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::mutex m_mutex;
    std::list<Worker> m_workers;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::mutex& CaFileMutex() {
    static std::mutex mutex;
    return mutex;
}
std::string& CaFile() {
    static std::string path;
    return path;
}

struct BodyTarget {
    std::string* body;
    size_t limit;
    bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* target = static_cast<BodyTarget*>(user);
    if (target->body->size() + size * count > target->limit) {
        target->tooLarge = true;
        return 0;  // ends the transfer
    }
    target->body->append(data, size * count);
    return size * count;
}

std::string SchemeOf(const std::string& url) {
    size_t colon = url.find("://");
    if (colon == std::string::npos) return "";
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

HttpErrorKind KindOf(CURLcode result) {
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT: return HttpErrorKind::Timeout;
        case CURLE_COULDNT_CONNECT: return HttpErrorKind::ConnectionRefused;
        case CURLE_ABORTED_BY_CALLBACK: return HttpErrorKind::Aborted;
        default: return HttpErrorKind::Other;
    }
}

struct ProgressTarget {
    std::atomic<float>* progress;
    const std::atomic<bool>* aborted;
};

int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
    auto* target = static_cast<ProgressTarget*>(user);
    if (downloadTotal > 0)
        target->progress->store(std::min(1.0f, static_cast<float>(downloaded) / static_cast<float>(downloadTotal)),
                                std::memory_order_relaxed);
    return target->aborted->load(std::memory_order_relaxed) ? 1 : 0;
}

HttpResponse Perform(const HttpRequest& request, std::atomic<float>& progress, const std::atomic<bool>& aborted) {
    HttpResponse response;
    const std::string scheme = SchemeOf(request.url);
    if (scheme.empty() ||
        std::find(request.allowedSchemes.begin(), request.allowedSchemes.end(), scheme) == request.allowedSchemes.end()) {
        response.error = "scheme not allowed: " + (scheme.empty() ? std::string("(none)") : scheme);
        response.errorKind = HttpErrorKind::SchemeRefused;
        return response;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "the HTTP client could not be started";
        response.errorKind = HttpErrorKind::Other;
        return response;
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    ProgressTarget target{&progress, &aborted};
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, request.timeoutMs)));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    BodyTarget body{&response.body, request.maxResponseBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, scheme.c_str());
    {
        std::lock_guard<std::mutex> lock(CaFileMutex());
        if (!CaFile().empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, CaFile().c_str());
    }
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &target);
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    if (body.tooLarge) {
        response.error = "response larger than " + std::to_string(request.maxResponseBytes) + " bytes";
        response.errorKind = HttpErrorKind::TooLarge;
        response.body.clear();
    } else if (result != CURLE_OK) {
        response.error = errorText[0] ? errorText : curl_easy_strerror(result);
        response.errorKind = KindOf(result);
    } else if (response.status >= 400) {
        response.error = "HTTP status " + std::to_string(response.status);
        response.errorKind = HttpErrorKind::HttpStatus;
    }
    if (response.ok()) progress.store(1.0f, std::memory_order_relaxed);

    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace

std::shared_ptr<HttpTransfer> HttpClient::Start(HttpRequest request) {
    InitCurlOnce();
    auto transfer = std::make_shared<HttpTransfer>();
    TheWorkers().Add([transfer, request = std::move(request)] {
        transfer->m_response = Perform(request, transfer->m_progress, transfer->m_aborted);
        transfer->m_done.store(true, std::memory_order_release);
    });
    return transfer;
}

void HttpClient::Send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    InitCurlOnce();
    TheWorkers().Add([request = std::move(request), done = std::move(done)] {
        std::atomic<float> progress{0.0f};
        std::atomic<bool> aborted{false};
        auto response = std::make_shared<HttpResponse>(Perform(request, progress, aborted));
        engine::MainThreadQueue::Post([done, response] { done(*response); });
    });
}

void HttpClient::WaitForAll() { TheWorkers().JoinAll(); }

void HttpClient::SetExtraCaFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(CaFileMutex());
    CaFile() = path;
}

}  // namespace web
