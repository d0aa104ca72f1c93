// The refresh period that both the software blank clock and the frame timer's idle pacing use.
#include <gtest/gtest.h>

#include <chrono>

#include "display/refresh_period.h"

namespace bounce {
namespace {

using namespace std::chrono_literals;

TEST(RefreshPeriod, FollowsTheRateAndIsSixtyHertzWhenUnknown) {
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(refreshPeriod(100.0)), 10000us);
    EXPECT_EQ(refreshPeriod(0.0), refreshPeriod(60.0));
    EXPECT_EQ(refreshPeriod(-1.0), refreshPeriod(60.0));
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(refreshPeriod(60.0)), 16666us);
}

}  // namespace
}  // namespace bounce
