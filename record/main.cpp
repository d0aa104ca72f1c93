// bounce-record: the frames of a run of any deliverable, written without a display.
#include <signal.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "record/arguments.h"
#include "record/recorder.h"

namespace {

constexpr int kFailed = 1;
constexpr int kBadArguments = 2;
// Every signal that would end the recording where it stands, leaving its hidden files behind:
// those a user, a session or a script sends to end a program, and those with no meaning here.
constexpr std::array kStopSignals{SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,
                                  SIGALRM, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void noteStop(int signal) {
    stopSignal = signal;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Called without a word, it says how it is called, and nothing else.
    if (arguments.empty()) {
        std::fprintf(stderr, "%s\n", bounce::record::usage().c_str());
        return kBadArguments;
    }
    bounce::record::Request request;
    try {
        request = bounce::record::parseArguments(arguments);
    } catch (const bounce::record::UsageError& error) {
        std::fprintf(stderr, "bounce-record: %s\n%s\n", error.what(),
                     bounce::record::usage().c_str());
        return kBadArguments;
    }
    if (request.help || request.version) {
        std::printf("%s\n",
                    (request.help ? bounce::record::help() : bounce::record::version()).c_str());
        return 0;
    }

    // A stop from outside ends the recording between two steps, so that what was written
    // can be taken away again.
    for (const int signal : kStopSignals) {
        std::signal(signal, noteStop);
    }
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        std::signal(signal, noteStop);
    }
    // A closed pipe on standard error means nothing to the recording: a write to it fails.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        bounce::record::record(request.settings, [] { return stopSignal != 0; });
    } catch (const bounce::record::Stopped& stopped) {
        std::fprintf(stderr, "bounce-record: %s; nothing was kept\n", stopped.what());
        // End as the signal would have ended the program, so that the caller can tell.
        std::signal(stopSignal, SIG_DFL);
        std::raise(stopSignal);
        return kFailed;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bounce-record: %s\n", error.what());
        return kFailed;
    }
    return 0;
}
