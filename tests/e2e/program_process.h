#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bounce::e2e {

// Variables set in the program's environment, or with nothing, taken out of it.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

// How a program ended: by itself with an exit code, or by a signal.
struct Ending {
    bool signalled = false;
    int code = 0;
    int signal = 0;
};

// "exit code 0", "killed by signal 9".
std::string describe(const Ending& ending);

// Where the program's standard output and error go: to the test's own, where a failing test
// shows them, or each into a file of its own for the test to read.
enum class Output { Shared, Kept };

// A program under test, started with the arguments and environment given and ended, if it
// still runs, when this object goes.
class Program {
  public:
    explicit Program(const std::string& path, std::vector<std::string> arguments = {},
                     const Environment& environment = {}, Output output = Output::Shared);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return pid_; }
    // Whether it is still running now.
    bool running();
    // How it ended, once it has within `seconds`, or nothing.
    std::optional<Ending> waitForEnd(double seconds = 10);
    // Its exit status once it has ended within `seconds` (-1 when a signal ended it), or nothing.
    std::optional<int> waitForExit(double seconds);

    // What it wrote to standard output and error, with Output::Kept.
    std::string out() const;
    std::string err() const;

  private:
    // Takes its ending if it has ended by now.
    bool ended();

    pid_t pid_ = -1;
    std::optional<Ending> ending_;
    std::string outPath_;
    std::string errPath_;
};

}  // namespace bounce::e2e
