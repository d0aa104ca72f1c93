/*
 * Time stands still for the code under test until advance() or a direct write moves it.
 */
#pragma once

#include <cstdint>

#include "display/frame_timer.h"

namespace bounce::testing {

class FakeClock : public MillisecondClock {
  public:
    std::uint32_t now() const override { return milliseconds; }
    void advance(std::uint32_t by) { milliseconds += by; }

    std::uint32_t milliseconds = 100000;
};

}  // namespace bounce::testing
