#pragma once

#include <cstdint>

#include "display/frame_timer.h"

namespace bounce {

// The millisecond clock of the running program. A steady clock, so that a change of the
// system time during a run neither stalls the frame timer nor makes it race.
class SteadyMillisecondClock : public MillisecondClock {
  public:
    std::uint32_t now() const override;
};

}  // namespace bounce
