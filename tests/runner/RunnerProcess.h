#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/DataFolders.h"

// The game runner of this build, started as a child process with its output in files.
class RunnerProcess {
public:
    RunnerProcess(const std::vector<std::string>& args, const std::filesystem::path& outputFolder)
        : m_out(outputFolder / "stdout.txt"), m_err(outputFolder / "stderr.txt") {
        const std::string program = (engine::DataFolders::BuildRoot() / "app" / "whisk").string();
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        const int out = ::open(m_out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err = ::open(m_err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only calls that are safe between fork and exec.
            if (::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) _exit(125);
            ::execv(program.c_str(), argv.data());
            _exit(127);
        }
        ::close(out);
        ::close(err);
    }
    ~RunnerProcess() {
        if (!m_finished) {
            ::kill(m_pid, SIGKILL);
            Wait();
        }
    }
    RunnerProcess(const RunnerProcess&) = delete;
    RunnerProcess& operator=(const RunnerProcess&) = delete;

    void Signal(int signal) const { ::kill(m_pid, signal); }

    // The raw wait status once the process ended.
    int Wait() {
        if (!m_finished) {
            ::waitpid(m_pid, &m_status, 0);
            m_finished = true;
        }
        return m_status;
    }
    // The exit code, or -1 when a signal ended the process.
    int ExitCode() {
        const int status = Wait();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The signal that ended the process, or 0.
    int EndingSignal() {
        const int status = Wait();
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

    std::string Output() const { return Read(m_out); }
    std::string Errors() const { return Read(m_err); }

    // Polls until done() holds or the time is up; answers done().
    static bool WaitFor(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private:
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::filesystem::path m_out, m_err;
    pid_t m_pid = -1;
    int m_status = 0;
    bool m_finished = false;
};
