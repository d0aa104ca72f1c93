#pragma once

#include <QWidget>
#include <cstdint>

namespace bounce::testing {

// Waits, on a connection of the test's own, until the X server's blank clock for `window` has
// reached blank `msc`, as the server itself reports it (Present's NotifyMSC); false where no
// such report came within ten seconds. So a test that needs blanks to have passed waits for
// the blanks, not for a time that a busy machine may not turn into blanks.
bool waitForBlank(WId window, std::uint64_t msc);

}  // namespace bounce::testing
