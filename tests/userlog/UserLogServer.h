/*
 * Runs an HTTP or HTTPS server on a thread of the test process, so a test can steer the answers
 * and read back what was posted. The request handler and the test share the answer, the refusal
 * rule and the list of posts under one mutex; the switch for failing requests is atomic instead.
 * The constructor returns once the server is running, so Url() can be used at once.
 */
#pragma once
#include <httplib.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A loopback user-log server: records every POST (path, content type, body) and answers with
// what the test sets (status and body), or, failing every other request, with 500.
class UserLogServer {
public:
    struct Post {
        std::string path;
        std::string contentType;
        std::string body;
    };

    UserLogServer() : UserLogServer(std::make_unique<httplib::Server>()) {}
    UserLogServer(const std::string& cert, const std::string& key)
        : UserLogServer(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str())) {}
    ~UserLogServer() {
        // stop() makes the listening call return; without it the join would wait forever.
        m_server->stop();
        m_thread.join();
    }

    void Answer(int status, std::string body) {
        std::lock_guard lock(m_mutex);
        m_status = status;
        m_body = std::move(body);
    }
    void FailEveryOther(bool on) { m_failEveryOther = on; }
    // Answers 500 to the bodies for which refuse is true.
    void Refuse(std::function<bool(const std::string& body)> refuse) {
        std::lock_guard lock(m_mutex);
        m_refuse = std::move(refuse);
    }
    std::vector<Post> posts() {
        std::lock_guard lock(m_mutex);
        // Returns a copy, which the test can walk through while further requests arrive.
        return m_posts;
    }
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_posts.clear();
    }
    // The base address (without the record's kind).
    std::string Url() const { return m_scheme + "://127.0.0.1:" + std::to_string(m_port); }

private:
    explicit UserLogServer(std::unique_ptr<httplib::Server> server)
        : m_server(std::move(server)),
          m_scheme(dynamic_cast<httplib::SSLServer*>(m_server.get()) ? "https" : "http") {
        m_server->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            // The count moves only while the switch is on: requests 0, 2 and 4 pass, 1 and 3 fail.
            // A request failed here is not recorded, whereas one answered with a 500 set through
            // Answer is.
            if ((m_failEveryOther && (m_count++ % 2 == 1)) || (m_refuse && m_refuse(req.body))) {
                res.status = 500;
                return;
            }
            m_posts.push_back({req.path, req.get_header_value("Content-Type"), req.body});
            res.status = m_status;
            res.set_content(m_body, "application/json");
        });
        // Binding comes before the thread starts, so the port is known and fixed from then on.
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Declared before m_scheme, whose initialiser inspects the server already stored here.
    std::unique_ptr<httplib::Server> m_server;
    std::string m_scheme;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<Post> m_posts;
    int m_status = 200;
    std::string m_body = "{\"PID\":0,\"ErrorCode\":0}";
    std::atomic<bool> m_failEveryOther{false};
    long m_count = 0;
    // Called with m_mutex held, so it must not call Answer, Refuse, posts or Clear on this server.
    std::function<bool(const std::string&)> m_refuse;
};
