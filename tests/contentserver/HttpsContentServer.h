/*
 * Lets tests make real TLS requests without leaving the machine: a shell command makes the
 * certificates, and a server thread answers from a map of paths. The constructor sets the handler
 * and binds the port before the thread starts, so Url is usable once construction ends. Put and
 * Hits are called by the test while Serve runs on the server's threads, with one mutex guarding
 * both maps. A later Put replaces body and fault together, so a path can be broken and mended
 * while the server runs.
 */
#pragma once
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "support/TempFolder.h"

// A throwaway certificate authority and a server certificate for 127.0.0.1 signed by it,
// made with the openssl tool in a temporary folder.
class TestCertificates {
public:
    TestCertificates() {
        const std::string d = m_folder.path().string();
        // The tests connect by address, and clients match an address against the IP entries of
        // subjectAltName.
        m_folder.Write("ext.cnf", "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n");
        // Three steps joined by &&: a self-signed CA, a server key with its signing request, and
        // the signed certificate. A step that fails stops the rest and gives a nonzero status.
        const std::string script =
            "cd '" + d + "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.crt -days 1 "
            "-subj '/CN=whisk test CA' && openssl req -newkey rsa:2048 -nodes -keyout server.key -out server.csr "
            "-subj '/CN=127.0.0.1' && openssl x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial "
            "-out server.crt -days 1 -extfile ext.cnf";
        m_ok = std::system((script + " > /dev/null 2>&1").c_str()) == 0;
    }
    // Check this before using the paths below, which are returned even when the files were not
    // made.
    bool ok() const { return m_ok; }
    std::string ca() const { return (m_folder.path() / "ca.crt").string(); }
    std::string cert() const { return (m_folder.path() / "server.crt").string(); }
    std::string key() const { return (m_folder.path() / "server.key").string(); }

private:
    TempFolder m_folder;
    bool m_ok = false;
};

// An HTTPS server on a free loopback port serving files by path, counting requests per path.
// A path may instead answer 404 or 500, be cut short, or wait before answering.
class HttpsContentServer {
public:
    enum class Fault { None, NotFound, ServerError, CutBody, Slow };

    explicit HttpsContentServer(const TestCertificates& certs)
        : m_server(certs.cert().c_str(), certs.key().c_str()) {
        m_server.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~HttpsContentServer() {
        // stop makes listen_after_bind return, which lets the join finish. Destroying a thread
        // that is still joinable would end the process.
        m_server.stop();
        m_thread.join();
    }

    void Put(const std::string& path, std::string body, Fault fault = Fault::None) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_files[path] = {std::move(body), fault};
    }
    int Hits(const std::string& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A path not yet requested gets an entry of 0. Requests answered with 404 or 500 are
        // counted as well.
        return m_hits[path];
    }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    struct File {
        std::string body;
        Fault fault;
    };
    void Serve(const httplib::Request& req, httplib::Response& res) {
        File file;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_hits[req.path];
            auto it = m_files.find(req.path);
            if (it == m_files.end() || it->second.fault == Fault::NotFound) {
                res.status = 404;
                return;
            }
            // Copied so that the lock is released before the slow wait, and a Put meanwhile cannot
            // change the body being sent.
            file = it->second;
        }
        if (file.fault == Fault::ServerError) {
            res.status = 500;
            return;
        }
        if (file.fault == Fault::Slow) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        if (file.fault == Fault::CutBody) {
            const size_t full = file.body.size();
            // The full length is announced but half is sent. With 1000 bytes, the first call
            // writes 500, and the next comes with offset 500 and returns false. The lambda owns a
            // copy of the body because it runs after Serve has returned.
            res.set_content_provider(full, "application/octet-stream",
                                     [body = file.body](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;  // half the body, then the connection drops
                                         sink.write(body.data(), body.size() / 2);
                                         return true;
                                     });
            return;
        }
        res.set_content(file.body, "application/octet-stream");
    }

    httplib::SSLServer m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::map<std::string, File> m_files;
    std::map<std::string, int> m_hits;
};
