#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace bounce::e2e {

// A program under test, started without arguments and ended, if it still runs, when this
// object goes.
class Program {
  public:
    explicit Program(const std::string& path);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Whether it is still running now.
    bool running();
    // The exit status once it has ended within `seconds`, or nothing.
    std::optional<int> waitForExit(double seconds);

  private:
    pid_t pid_ = -1;
    bool exited_ = false;
};

}  // namespace bounce::e2e
