#include "display/steady_clock.h"

#include <chrono>

namespace bounce {

std::uint32_t SteadyMillisecondClock::now() const {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // Cut to 32 bits on purpose: the frame timer counts in wrapping unsigned differences.
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace bounce
