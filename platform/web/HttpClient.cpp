/*
 * Runs HTTP requests through libcurl, on a new worker thread for Start and Send and on the
 * caller's thread for Perform. All three note the current cancel generation and go through
 * PerformTransfer, which checks the scheme, sets up a curl handle and blocks while libcurl calls
 * back into WriteBody, WriteHeader and OnProgress. The outcome returns as an HttpResponse: inside
 * the shared HttpTransfer for Start, through the main-thread queue for Send. The workers, the
 * cancel generation and the extra CA path are shared by the whole process.
 */
#include "platform/web/HttpClient.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/MainThreadQueue.h"

namespace web {
namespace {

// The worker threads, joined when they are reaped or when the process ends.
class Workers {
public:
    ~Workers() { JoinAll(); }

    // Reaps before adding, so threads that have ended do not pile up in the list. A thread raises
    // its flag as its last step, so joining it after that waits only for the thread to exit.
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
            // The list is swapped out under the lock and joined outside it, so Add can go on
            // meanwhile, even from a worker being joined. Threads added after the swap are not
            // waited for.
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

    // Call with m_mutex held, as Add does.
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
    // Start, Send and Perform come here before a curl handle is made; callers racing on the first
    // call wait until the set-up has finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Counts the calls of CancelAll: a transfer started before the latest call is aborted.
std::atomic<uint64_t> s_cancelGeneration{0};

std::mutex s_caMutex;
std::string s_extraCaFile;

// Returns a copy, so a running transfer keeps its path when SetExtraCaFile changes the shared one.
std::string ExtraCaFile() {
    std::lock_guard<std::mutex> lock(s_caMutex);
    return s_extraCaFile;
}

// Adds the extra CA file to the store the TLS library already filled with the system's
// certificates, so that both are trusted.
CURLcode AddExtraCa(CURL*, void* sslContext, void* path) {
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    if (X509_STORE_load_file(store, static_cast<const std::string*>(path)->c_str()) != 1)
        return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

// The lowercase scheme of an address ("http" of "HTTP://host/"); empty when it names none.
std::string SchemeOf(const std::string& url) {
    const size_t end = url.find("://");
    if (end == std::string::npos || end == 0) return {};
    std::string scheme = url.substr(0, end);
    for (char& c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

struct BodyTarget {
    std::string* body;
    size_t limit;
    bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* target = static_cast<BodyTarget*>(user);
    const size_t bytes = size * count;
    // The stored size never passes the limit, since a chunk is appended only when it fits, so the
    // subtraction cannot wrap. With a limit of 100 and 90 bytes stored, 10 more fit and 11 end the
    // transfer.
    if (bytes > target->limit - target->body->size()) {
        target->tooLarge = true;
        return 0;  // ends the transfer
    }
    target->body->append(data, bytes);
    return bytes;
}

struct ProgressTarget {
    std::atomic<float>* progress;
    const std::atomic<bool>* aborted;
    uint64_t generation;                  // s_cancelGeneration when the transfer was asked for
    const std::atomic<bool>* ownerAbort;  // the request's own abort flag, if any
};

// A transfer that noted generation 3 counts as cancelled once CancelAll has made it 4; one started
// after that notes 4 and runs.
bool Cancelled(uint64_t generation) { return s_cancelGeneration.load(std::memory_order_relaxed) != generation; }

int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
    auto* target = static_cast<ProgressTarget*>(user);
    // libcurl gives a total of 0 while the size is unknown; the progress then keeps its last
    // value, and there is no division by zero.
    if (downloadTotal > 0)
        target->progress->store(std::min(1.0f, static_cast<float>(downloaded) / static_cast<float>(downloadTotal)),
                                std::memory_order_relaxed);
    const bool stop = target->aborted->load(std::memory_order_relaxed) || Cancelled(target->generation) ||
                      (target->ownerAbort && target->ownerAbort->load(std::memory_order_relaxed));
    // A nonzero result makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which KindOf turns into
    // Aborted.
    return stop ? 1 : 0;
}

HttpErrorKind KindOf(CURLcode result, bool tooLarge) {
    switch (result) {
        case CURLE_OPERATION_TIMEDOUT: return HttpErrorKind::Timeout;
        case CURLE_COULDNT_CONNECT: return HttpErrorKind::ConnectionRefused;
        case CURLE_ABORTED_BY_CALLBACK: return HttpErrorKind::Aborted;
        case CURLE_FILESIZE_EXCEEDED: return HttpErrorKind::TooLarge;
        case CURLE_UNSUPPORTED_PROTOCOL: return HttpErrorKind::SchemeRefused;
        // libcurl reports a short count from WriteBody as a plain write error, so the flag is
        // needed to tell a passed limit from other causes.
        case CURLE_WRITE_ERROR: return tooLarge ? HttpErrorKind::TooLarge : HttpErrorKind::Other;
        default: return HttpErrorKind::Other;
    }
}

HttpResponse Fail(HttpErrorKind kind, std::string text) {
    HttpResponse response;
    response.errorKind = kind;
    response.error = std::move(text);
    return response;
}

// Header lines of the answer; a new status line (after an interim answer) starts over.
size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    auto* headers = static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
        headers->clear();
    } else if (const size_t colon = line.find(':'); colon != std::string::npos && colon > 0) {
        // "Content-Type: text/html" becomes the pair "Content-Type" and "text/html". The blank
        // line that ends the headers has no colon and is dropped.
        size_t start = colon + 1;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
        headers->emplace_back(line.substr(0, colon), line.substr(start));
    }
    // The full count must be returned even for skipped lines, or libcurl fails the transfer.
    return size * count;
}

HttpResponse PerformTransfer(const HttpRequest& request, std::atomic<float>& progress, const std::atomic<bool>& aborted,
                             uint64_t generation) {
    // Catches a CancelAll that came between the request and the start of its worker, before any
    // connection is made.
    if (Cancelled(generation)) return Fail(HttpErrorKind::Aborted, "cancelled before it started");
    const std::string scheme = SchemeOf(request.url);
    // SchemeOf answers in lowercase and the comparison is exact, so allowedSchemes must be
    // lowercase too.
    if (std::find(request.allowedSchemes.begin(), request.allowedSchemes.end(), scheme) == request.allowedSchemes.end())
        return Fail(HttpErrorKind::SchemeRefused,
                    scheme.empty() ? "the address names no scheme" : "the scheme \"" + scheme + "\" is not allowed here");
    std::string protocols;
    // Builds libcurl's comma-separated form: {"http", "https"} gives "http,https".
    for (const std::string& allowed : request.allowedSchemes) protocols += (protocols.empty() ? "" : ",") + allowed;

    CURL* curl = curl_easy_init();
    if (!curl) return Fail(HttpErrorKind::Other, "the HTTP client could not be started");
    HttpResponse response;
    curl_slist* headers = nullptr;
    // "Name:" with nothing after it keeps libcurl from sending a header of its own.
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, (name + ":" + (value.empty() ? "" : " " + value)).c_str());
    // libcurl keeps only pointers to target, body, extraCa and the request's body, so these must
    // stay alive until curl_easy_perform returns.
    ProgressTarget target{&progress, &aborted, generation, request.abort.get()};
    BodyTarget body{&response.body, request.maxResponseBytes};
    const std::string extraCa = ExtraCaFile();
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols.c_str());
    // Redirects are not followed: a 302 comes back as the response itself, without an error, and
    // its Location is among the headers.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for time-outs, which is not workable with transfers on
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // libcurl takes 0 as "no time-out", so zero and negative values become 1 ms.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, request.timeoutMs)));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, WriteHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response.headers);
    // Refuses an answer whose announced size is too large before its body is read; WriteBody
    // enforces the same limit when no size is announced.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &target);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!extraCa.empty()) {
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, AddExtraCa);
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &extraCa);
    }
    if (headers) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        // With the size given explicitly, the body may contain zero bytes; otherwise libcurl would
        // measure it with strlen.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    } else if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    CURLcode result = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    if (result != CURLE_OK) {
        response.errorKind = KindOf(result, body.tooLarge);
        // The detailed text in errorText is preferred; libcurl may leave it empty, and then the
        // general text for the code is used. The error must not be empty, because ok() tests just
        // that.
        response.error = response.errorKind == HttpErrorKind::TooLarge
                             ? "the answer is larger than " + std::to_string(request.maxResponseBytes) + " bytes"
                         : errorText[0] ? errorText
                                        : curl_easy_strerror(result);
        // A partial body is dropped here, while an answer with status 400 or more keeps its body
        // for the caller to read.
        response.body.clear();
    } else if (response.status >= 400) {
        response.errorKind = HttpErrorKind::HttpStatus;
        response.error = "HTTP status " + std::to_string(response.status);
    }
    // Covers answers of unknown size, whose progress would otherwise stay at 0 after success.
    if (response.ok()) progress.store(1.0f, std::memory_order_relaxed);

    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace

std::shared_ptr<HttpTransfer> HttpClient::Start(HttpRequest request) {
    InitCurlOnce();
    auto transfer = std::make_shared<HttpTransfer>();
    // Read on the caller's thread, not in the worker, so that a CancelAll right after Start also
    // reaches a worker that is not yet running.
    const uint64_t generation = s_cancelGeneration.load();
    TheWorkers().Add([transfer, request = std::move(request), generation] {
        transfer->m_response = PerformTransfer(request, transfer->m_progress, transfer->m_aborted, generation);
        // Must come after the response is stored: this release pairs with the acquire in isDone(),
        // so an owner that sees true also sees the whole response.
        transfer->m_done.store(true, std::memory_order_release);
    });
    return transfer;
}

void HttpClient::Send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    InitCurlOnce();
    const uint64_t generation = s_cancelGeneration.load();
    TheWorkers().Add([request = std::move(request), done = std::move(done), generation] {
        // No one else can reach these two, so a sent request is stopped only through its own abort
        // flag or CancelAll.
        std::atomic<float> progress{0.0f};
        std::atomic<bool> aborted{false};
        auto response = std::make_shared<HttpResponse>(PerformTransfer(request, progress, aborted, generation));
        // Failures are posted too, so done also hears of refused, timed-out and cancelled
        // requests. Copies of the posted function share one response.
        engine::MainThreadQueue::Post([done, response] { done(*response); });
    });
}

HttpResponse HttpClient::Perform(const HttpRequest& request) {
    InitCurlOnce();
    std::atomic<float> progress{0.0f};
    std::atomic<bool> aborted{false};
    return PerformTransfer(request, progress, aborted, s_cancelGeneration.load());
}

// On return, the completions of the awaited Send calls are queued but run only when the
// main-thread queue is drained. A worker must not call this, since it would join itself.
void HttpClient::WaitForAll() { TheWorkers().JoinAll(); }

// Only raises the count and does not wait: running transfers end at their next OnProgress call.
void HttpClient::CancelAll() { s_cancelGeneration.fetch_add(1); }

void HttpClient::SetExtraCaFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(s_caMutex);
    s_extraCaFile = path;
}

}  // namespace web
