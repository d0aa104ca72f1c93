#pragma once

#include <chrono>
#include <thread>

namespace bounce::testing {

// Asks until the answer is yes or `seconds` have passed, looking again every 20 ms, so that a
// slow machine makes a test slower, never wrong. Answers whether it became yes.
template <typename Condition>
bool eventually(Condition condition, double seconds = 10) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace bounce::testing
