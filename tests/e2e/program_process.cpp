/*
 * Runs a program under test as a child process and tracks how it ends. The constructor forks and
 * executes it; the waiting calls then poll through ended(), which collects the exit status and
 * keeps it in ending_. The destructor relies on that record to decide whether a child is left to
 * kill.
 */
#include "program_process.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace bounce::e2e {

namespace {

std::string contents(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::string describe(const Ending& ending) {
    return ending.signalled ? "killed by signal " + std::to_string(ending.signal)
                            : "exit code " + std::to_string(ending.code);
}

Program::Program(const std::string& path, std::vector<std::string> arguments,
                 const Environment& environment, Output output) {
    int out = -1;
    int err = -1;
    if (output == Output::Kept) {
        char outName[] = "/tmp/program_out.XXXXXX";
        char errName[] = "/tmp/program_err.XXXXXX";
        // mkstemp replaces the X's in the array itself, so the names are copied to the members
        // only after both calls.
        out = mkstemp(outName);
        err = mkstemp(errName);
        outPath_ = outName;
        errPath_ = errName;
    }
    std::string program = path;
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        if (output == Output::Kept) {
            dup2(out, STDOUT_FILENO);
            dup2(err, STDERR_FILENO);
        }
        for (const auto& [name, value] : environment) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process, and the parent sees code 127.
        _exit(127);
    }
    if (output == Output::Kept) {
        close(out);
        close(err);
    }
}

Program::~Program() {
    if (pid_ > 0 && !ending_) {
        kill(pid_, SIGKILL);
        // Reaps the killed child, which would otherwise stay a zombie.
        waitpid(pid_, nullptr, 0);
    }
    if (!outPath_.empty()) {
        unlink(outPath_.c_str());
        unlink(errPath_.c_str());
    }
}

bool Program::ended() {
    int status = 0;
    // The system hands out a child's status only once, so a stored ending stops further waits.
    // With WNOHANG a running child gives 0, not its pid.
    if (!ending_ && waitpid(pid_, &status, WNOHANG) == pid_) {
        // Exit code 3 is stored as {false, 3, 0}, signal 9 as {true, -1, 9}.
        ending_ = Ending{WIFSIGNALED(status), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                         WIFSIGNALED(status) ? WTERMSIG(status) : 0};
    }
    return ending_.has_value();
}

bool Program::running() {
    return !ended();
}

std::optional<Ending> Program::waitForEnd(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!ended() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ending_;
}

std::optional<int> Program::waitForExit(double seconds) {
    const std::optional<Ending> ending = waitForEnd(seconds);
    if (!ending) {
        return std::nullopt;
    }
    return ending->code;
}

std::string Program::out() const {
    return contents(outPath_);
}

std::string Program::err() const {
    return contents(errPath_);
}

}  // namespace bounce::e2e
