// The arithmetic of the software vertical blank.
#include <gtest/gtest.h>

#include <chrono>

#include "display/vertical_blank.h"

namespace bounce {
namespace {

using namespace std::chrono_literals;

constexpr BlankClock::duration kPeriod = 16ms;
const BlankClock::time_point kOrigin = BlankClock::time_point(1000s);

struct NextBlankCase {
    const char* name;
    BlankClock::duration sinceOrigin;
    BlankClock::duration expected;
};

class NextBlank : public ::testing::TestWithParam<NextBlankCase> {};

TEST_P(NextBlank, IsTheFirstGridPointStrictlyAfterNow) {
    const NextBlankCase& c = GetParam();
    EXPECT_EQ(nextBlank(kOrigin, kPeriod, kOrigin + c.sinceOrigin), kOrigin + c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Grid, NextBlank,
    ::testing::Values(NextBlankCase{"AtTheOrigin", 0ms, 16ms},
                      NextBlankCase{"JustAfterTheOrigin", 1ns, 16ms},
                      NextBlankCase{"JustBeforeABlank", 32ms - 1ns, 32ms},
                      // A wait that ends right at a blank goes on to the next one, so two
                      // presents in a row are a whole period apart.
                      NextBlankCase{"RightAtABlank", 32ms, 48ms},
                      NextBlankCase{"LongAfter", 10s + 5ms, 10s + 16ms}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NextBlank, TwoWaitsInARowAreAPeriodApart) {
    const auto first = nextBlank(kOrigin, kPeriod, kOrigin + 3ms);
    const auto second = nextBlank(kOrigin, kPeriod, first);
    EXPECT_EQ(second - first, kPeriod);
}

TEST(SoftwareVerticalBlank, NumbersEachBlankFromItsStart) {
    const SoftwareVerticalBlank blank(kPeriod);
    for (const std::uint64_t number : {1u, 2u, 600u}) {
        EXPECT_EQ(blank.blankAt(blank.startOf(number)), number);
        EXPECT_EQ(blank.blankAt(blank.startOf(number) - 1ns), number - 1);
        EXPECT_EQ(blank.startOf(number) - blank.startOf(number - 1), kPeriod);
    }
}

}  // namespace
}  // namespace bounce
