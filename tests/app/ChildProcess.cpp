/*
 * Starts a program with posix_spawn, its output tied to a pipe, and collects what it writes in one
 * growing string. Start comes first; WaitForLine, ReadToEnd and Wait then all draw from the pipe
 * through ReadSome, which closes it at the end of the output. Wait stores the exit status, and
 * that stored value marks the process as already collected.
 */
#include "tests/app/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace testing_support {

ChildProcess::~ChildProcess() {
    // A program still uncollected is killed with a signal it cannot ignore, and Wait then collects
    // it so that no zombie stays behind.
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGKILL);
        Wait();
    }
    if (out_ >= 0) close(out_);
}

bool ChildProcess::Start(const std::vector<std::string>& argv,
                         const std::map<std::string, std::optional<std::string>>& environment,
                         bool discardErrors) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // The first '=' splits the entry, so "A=b=c" gives the name A and the value "b=c".
        const size_t eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : environment) {
        if (value)
            env[name] = *value;
        else
            env.erase(name);
    }
    std::vector<std::string> envStrings;
    for (const auto& [name, value] : env) envStrings.push_back(name + "=" + value);
    // These pointers lead into envStrings, which must be complete before they are taken: growing
    // it later could move the texts.
    std::vector<char*> envp;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (auto& s : args) argp.push_back(s.data());
    argp.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    if (discardErrors)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const int rc = posix_spawn(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to give up its writing end, or the pipe would never report its end and
    // ReadToEnd would block for good.
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        // Resetting the pid makes Wait and Signal do nothing after a failed start.
        pid_ = -1;
        return false;
    }
    out_ = pipeFds[0];
    return true;
}

bool ChildProcess::ReadSome() {
    if (out_ < 0) return false;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n > 0) {
            output_.append(buffer, static_cast<size_t>(n));
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        close(out_);
        out_ = -1;
        return false;
    }
}

bool ChildProcess::WaitForLine(const std::string& fragment) {
    for (;;) {
        // The search covers all output since the last match, so a fragment split between two reads
        // is still found. Starting after that match makes a repeated call wait for a new
        // occurrence.
        const size_t found = output_.find(fragment, scanned_);
        if (found != std::string::npos) {
            scanned_ = found + fragment.size();
            return true;
        }
        if (!ReadSome()) return output_.find(fragment, scanned_) != std::string::npos;
    }
}

void ChildProcess::ReadToEnd() {
    while (ReadSome()) {
    }
}

int ChildProcess::Wait() {
    if (status_) return *status_;
    if (pid_ <= 0) return -1;
    // The pipe is drained before waiting: a program blocked on a full pipe could not end while the
    // parent waited for it.
    ReadToEnd();
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by SIGTERM, signal 15 on Linux, gives 143.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    return *status_;
}

void ChildProcess::Signal(int signal) {
    // Once collected, the pid may belong to another process, so it is no longer signalled.
    if (pid_ > 0 && !status_) kill(pid_, signal);
}

}  // namespace testing_support
