// loopback-gameserver --port-file F --log F [--fault reauth|http500|empty|late]
// Serves the game protocol on a free loopback port until SIGINT or SIGTERM; writes the port
// to the port file and one line per request to the log.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "online/gameclient/CWebClientManager.h"
#include "platform/engine/AtomicFile.h"
#include "support/LoopbackGameServer.h"

namespace {

// volatile sig_atomic_t is a type that a signal handler may portably write while the main flow
// reads it.
volatile std::sig_atomic_t s_stop = 0;

// Does nothing but set the flag, as little else is allowed in a handler; the loop in main sees it
// within about 50 ms.
void OnSignal(int) { s_stop = 1; }

// Returns the exit code 2, so that main can report and leave in one statement.
int Usage(const char* message) {
    std::fprintf(stderr, "loopback-gameserver: %s\nusage: loopback-gameserver --port-file F --log F [--fault reauth|http500|empty|late]\n",
                 message);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string portFile, logFile, fault;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        // Advances i past the value, so the loop does not take it for an option. An option at the
        // very end yields an empty string, which the required-option test below catches for the
        // two file options.
        auto value = [&]() -> std::string { return i + 1 < args.size() ? args[++i] : std::string(); };
        if (args[i] == "--port-file") portFile = value();
        else if (args[i] == "--log") logFile = value();
        else if (args[i] == "--fault") fault = value();
        else return Usage(("unknown option " + args[i]).c_str());
    }
    if (portFile.empty() || logFile.empty()) return Usage("--port-file and --log are required");
    LoopbackGameServer::Options options;
    if (fault == "reauth") options.fault = LoopbackGameServer::Fault::Reauth;
    else if (fault == "http500") options.fault = LoopbackGameServer::Fault::Http500;
    else if (fault == "empty") options.fault = LoopbackGameServer::Fault::Empty;
    else if (fault == "late") options.fault = LoopbackGameServer::Fault::Late;
    else if (!fault.empty()) return Usage(("unknown fault " + fault).c_str());

    API::WebClient::CWebClientManager::InitializeProtocols();
    // Append mode keeps the lines of earlier runs.
    std::ofstream log(logFile, std::ios::app);
    if (!log) return Usage(("cannot open the log " + logFile).c_str());
    // The log and its lock are declared before the server and so destroyed after it, because the
    // server's callback refers to both.
    std::mutex logLock;
    LoopbackGameServer server(options);
    server.SetLog([&](const std::string& line) {
        std::lock_guard lock(logLock);
        log << line << '\n' << std::flush;
    });
    std::string error;
    // Written after the log callback is set, so a process that waits for this file finds the
    // server already logging.
    if (!engine::AtomicFile::Write(portFile, std::to_string(server.port()) + "\n", error)) {
        std::fprintf(stderr, "loopback-gameserver: cannot write the port file: %s\n", error.c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!s_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 0;
}
