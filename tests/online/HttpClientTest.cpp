/*
 * Checks how HttpClient classifies the end of a transfer, using a loopback server whose paths each
 * behave in one particular way. Perform runs a request to its end and returns the response, while
 * Start hands back a transfer that CancelAll can end. Size cap, timeout and allowed schemes belong
 * to each request and are varied by the cases.
 */
#include "platform/web/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/ClosedPort.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

using web::HttpClient;
using web::HttpErrorKind;
using web::HttpRequest;

namespace {

// Answers /ok, /missing (404), /big (2000 bytes with a length), /stream (2000 bytes in
// chunks, no length) and /slow (nothing until the test releases it).
struct Peer {
    // Declared before server, so it is destroyed after it: the /slow handler may still read the
    // flag while the server shuts down.
    std::atomic<bool> released{false};
    LoopbackServer server{[this](httplib::Server& s) {
        s.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2000, 'x'), "text/plain");
        });
        // Sends 20 pieces of 100 bytes. Without an announced length, a client learns the size only
        // by counting what arrives.
        s.Get("/stream", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                for (int i = 0; i < 20; ++i) sink.write(std::string(100, 'y').data(), 100);
                sink.done();
                return true;
            });
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
    }};
    // The destructor body runs before the members are destroyed. Raising the flag here lets a
    // waiting /slow handler return; otherwise its loop would never end and would hold up the
    // server's shutdown.
    ~Peer() { released = true; }
};

// Defaults to a cap of 16 MiB and a timeout of 5000 ms, so a case states only the limit it is
// about.
HttpRequest Get(const std::string& url, size_t maxBytes = 16u << 20, int timeoutMs = 5000) {
    HttpRequest request;
    request.url = url;
    request.maxResponseBytes = maxBytes;
    request.timeoutMs = timeoutMs;
    return request;
}

}  // namespace

TEST(HttpClient, EachFailureNamesItsCause) {
    Peer peer;
    TempFolder folder;
    folder.Write("local.txt", "on disk");
    const std::string fileUrl = "file://" + (folder.path() / "local.txt").string();
    struct Case {
        const char* name;
        HttpRequest request;
        HttpErrorKind kind;
    };
    // The cap is inclusive: 2000 streamed bytes pass with a cap of 2000 and fail with 1000. The
    // silent server gets 300 ms, so the case ends quickly. A file address is refused although the
    // file exists, because local files have to be allowed by the request.
    const Case cases[] = {
        {"answered", Get(peer.server.Url("/ok")), HttpErrorKind::None},
        {"not found", Get(peer.server.Url("/missing")), HttpErrorKind::HttpStatus},
        {"nobody listens", Get(ClosedPortUrl()), HttpErrorKind::ConnectionRefused},
        {"silent server", Get(peer.server.Url("/slow"), 1000, 300), HttpErrorKind::Timeout},
        {"announced too large", Get(peer.server.Url("/big"), 1000), HttpErrorKind::TooLarge},
        {"streamed too large", Get(peer.server.Url("/stream"), 1000), HttpErrorKind::TooLarge},
        {"within its cap", Get(peer.server.Url("/stream"), 2000), HttpErrorKind::None},
        {"local file by default", Get(fileUrl), HttpErrorKind::SchemeRefused},
        {"no scheme", Get("127.0.0.1/ok"), HttpErrorKind::SchemeRefused},
        {"unknown scheme", Get("gopher://127.0.0.1/"), HttpErrorKind::SchemeRefused},
    };
    for (const Case& c : cases) {
        const web::HttpResponse response = HttpClient::Perform(c.request);
        EXPECT_EQ(response.errorKind, c.kind) << c.name << ": " << response.error;
        EXPECT_EQ(response.ok(), c.kind == HttpErrorKind::None) << c.name;
        // Part of the stream may have arrived before the cap was passed; it must not be handed out
        // as if it were the answer.
        if (c.kind == HttpErrorKind::TooLarge) {
            EXPECT_TRUE(response.body.empty()) << c.name;
        }
    }
}

TEST(HttpClient, ReadsALocalFileOnlyWhereTheRequestAllowsIt) {
    TempFolder folder;
    folder.Write("local.txt", "on disk");
    HttpRequest request = Get("file://" + (folder.path() / "local.txt").string());
    // This list replaces the default schemes instead of adding to them, which is why http is
    // refused below.
    request.allowedSchemes = {"file"};
    const web::HttpResponse response = HttpClient::Perform(request);
    ASSERT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body, "on disk");

    request.url = "http://127.0.0.1:1/";
    // SchemeRefused, not ConnectionRefused, shows that the scheme is checked before a connection
    // is tried.
    EXPECT_EQ(HttpClient::Perform(request).errorKind, HttpErrorKind::SchemeRefused);
}

TEST(HttpClient, CancelAllEndsPendingTransfersWithoutWaitingForTheirTimeOut) {
    Peer peer;
    const auto start = std::chrono::steady_clock::now();
    auto transfer = HttpClient::Start(Get(peer.server.Url("/slow"), 1000, 60000));
    // Gives the transfer time to reach the silent handler, so that a running request is cancelled
    // and not one still waiting to start.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    HttpClient::CancelAll();
    // CancelAll only asks for the end; waiting here makes sure that the transfer is done before
    // its response is read.
    HttpClient::WaitForAll();
    ASSERT_TRUE(transfer->isDone());
    EXPECT_EQ(transfer->response().errorKind, HttpErrorKind::Aborted);
    // Far below the request's own 60 s timeout, so only the cancellation can explain the early
    // end.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));

    // Later requests run normally.
    EXPECT_TRUE(HttpClient::Perform(Get(peer.server.Url("/ok"))).ok());
}
