// The judge of what the screen showed, on written sequences of field changes: a paced run, runs
// on a busy machine and under a watcher that was held up, and runs of a wrongly paced program,
// each of which breaks a rule once or on every step.
#include "screen_pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bounce::screen {
namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;

constexpr nanoseconds kPeriod = 16'666'667ns;
constexpr int kSteps = 300;  // a quarter of them is 75

// A present on a blank, by its number.
struct Present {
    Field field;
    long long blank;
};
using Presents = std::vector<Present>;

// The presents of a program that paces as it should: the right field and then the left one of
// each step, each on the blank after the previous present's, and the presents numbered in
// `late` (counting from 0) a blank later than that.
Presents paced(int steps, const std::set<int>& late = {}) {
    Presents presents;
    long long blank = 0;
    for (int i = 0; i < 2 * steps; ++i) {
        blank += 1 + (late.contains(i) ? 1 : 0);
        presents.push_back({i % 2 == 0 ? Field::Right : Field::Left, blank});
    }
    return presents;
}

// The presents numbered as `paced` numbers them of `count` steps, the first `first`, then every
// `apart`-th: each step's right present (`side` 0) or its left one (1).
std::set<int> presentsOfSteps(int first, int apart, int count, int side) {
    std::set<int> presents;
    for (int i = 0; i < count; ++i) {
        presents.insert(2 * (first + i * apart) + side);
    }
    return presents;
}

// What a watcher that looks every 200 µs sees: each present a little after its blank (the
// server's copy and the next look), the blanks beginning at `phase` in each period, the
// period `period` long.
std::vector<FieldChange> seen(const Presents& presents, nanoseconds phase = 5ms,
                              nanoseconds period = kPeriod) {
    std::vector<FieldChange> changes;
    for (std::size_t i = 0; i < presents.size(); ++i) {
        const nanoseconds when = presents[i].blank * period + phase + (i * 37 % 7) * 100us;
        changes.push_back({presents[i].field, when - 200us, when + 50us});
    }
    return changes;
}

// The watcher held up from `from` for `held`: it sees what changed meanwhile only afterwards.
std::vector<FieldChange> heldUp(std::vector<FieldChange> changes,
                                const std::vector<nanoseconds>& from, nanoseconds held) {
    for (nanoseconds start : from) {
        for (FieldChange& change : changes) {
            if (change.seen > start && change.unchangedAt < start + held) {
                change.unchangedAt = start;
                change.seen = start + held;
            }
        }
    }
    return changes;
}

std::vector<nanoseconds> every(nanoseconds first, nanoseconds apart, int count) {
    std::vector<nanoseconds> times;
    for (int i = 0; i < count; ++i) {
        times.push_back(first + i * apart);
    }
    return times;
}

struct PacingCase {
    const char* name;
    std::function<std::vector<FieldChange>()> changes;
    bool holds;
    std::string breakSaying;  // part of the words of one break; empty where none is expected
};

std::ostream& operator<<(std::ostream& out, const PacingCase& c) {
    return out << c.name;
}

class JudgePacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(JudgePacing, PassesWhatThePresentsPromiseAndFailsEveryBreak) {
    const PacingCase& c = GetParam();
    const PacingVerdict verdict = judgePacing(c.changes(), kPeriod);
    EXPECT_EQ(verdict.holds(), c.holds) << verdict.describe();
    if (c.breakSaying.empty()) {
        EXPECT_TRUE(verdict.breaks.empty()) << verdict.describe();
    } else {
        EXPECT_TRUE(std::ranges::any_of(verdict.breaks, [&](const std::string& words) {
            return words.find(c.breakSaying) != std::string::npos;
        })) << verdict.describe();
    }
}

// Each present's blank changed by `change`, the others left as they are.
Presents with(Presents presents, const std::function<void(Presents&)>& change) {
    change(presents);
    return presents;
}

const PacingCase kCases[] = {
    // Paced, as an idle machine shows it.
    {"Paced", [] { return seen(paced(kSteps)); }, true, ""},
    {"PacedWithTheBlanksLateInThePeriod", [] { return seen(paced(kSteps), kPeriod - 4500us); },
     true, ""},
    {"PacedWithTheBlanksAcrossThePeriodsEnd", [] { return seen(paced(kSteps), kPeriod - 300us); },
     true, ""},
    {"PacedWithTheFirstChangeSeenLate",
     [] {
         std::vector<FieldChange> changes = seen(paced(kSteps));
         changes.front().unchangedAt += 10ms;
         changes.front().seen += 10ms;
         return changes;
     },
     true, ""},
    {"PacedOnAClockALittleFasterThanSixtyHertz", [] { return seen(paced(kSteps), 5ms, 16'663us); },
     true, ""},
    {"PacedWithEveryCopySeenHalfDoneFirst",
     [] {
         std::vector<FieldChange> changes;
         for (const FieldChange& change : seen(paced(kSteps))) {
             changes.push_back(change);
             changes.push_back({change.field, change.seen, change.seen + 250us});
         }
         return changes;
     },
     true, ""},
    {"PacedWithTheServersTimerAFewMillisecondsLate",
     [] {
         std::vector<FieldChange> changes = seen(paced(kSteps));
         for (int i : {10, 99, 100, 301, 302, 303, 550}) {
             changes[i].unchangedAt += 6ms;
             changes[i].seen += 6ms;
         }
         return changes;
     },
     true, ""},
    {"PacedWithTheBlanksLateInThePeriodAndTheServersTimerLateAcrossItsEnd",
     [] {
         std::vector<FieldChange> changes = seen(paced(kSteps), kPeriod - 4500us);
         for (int i : {10, 99, 100, 301, 302, 303, 550}) {
             changes[i].unchangedAt += 6ms;
             changes[i].seen += 6ms;
         }
         return changes;
     },
     true, ""},
    // A busy machine: presents a blank late, or the watcher held up a few times. Up to a quarter
    // of the steps late is still paced.
    {"BusyMachineSixLatePresents",
     [] {
         return seen(paced(kSteps, {1, 100, 201, 333, 450, 599}));
     },
     true, ""},
    {"BusyMachineAQuarterOfTheLeftFieldsLate",
     [] { return seen(paced(kSteps, presentsOfSteps(0, 4, 75, 1))); }, true, ""},
    {"BusyMachineAQuarterOfTheRightFieldsLate",
     [] { return seen(paced(kSteps, presentsOfSteps(1, 4, 75, 0))); }, true, ""},
    {"WatcherHeldUpTwice", [] { return heldUp(seen(paced(kSteps)), every(1s, 3s, 2), 40ms); }, true,
     ""},
    {"WatcherHeldUpFortyTimes",
     [] { return heldUp(seen(paced(kSteps)), every(1s, 200ms, 40), 40ms); }, true, ""},
    {"WatcherHeldUpOftenBetweenBlanks",
     [] { return heldUp(seen(paced(kSteps)), every(6ms, 10 * kPeriod, 50), 9ms); }, true, ""},
    // More than a quarter late: the pacing is broken, whatever the machine.
    {"MoreThanAQuarterOfTheLeftFieldsLate",
     [] {
         std::set<int> late = presentsOfSteps(0, 4, 75, 1);
         late.insert(2 * 299 + 1);
         return seen(paced(kSteps, late));
     },
     false, ""},
    {"MoreThanAQuarterOfTheRightFieldsLate",
     [] {
         std::set<int> late = presentsOfSteps(1, 4, 75, 0);
         late.insert(2 * 299);
         return seen(paced(kSteps, late));
     },
     false, ""},
    {"AQuarterOfAllStepsLateButMoreThanAQuarterOfTheTimedOnes",
     [] {
         return heldUp(seen(paced(kSteps, presentsOfSteps(150, 2, 75, 1))), every(500ms, 100ms, 30),
                       40ms);
     },
     false, ""},
    {"NoChangeTimed",
     [] {
         std::vector<FieldChange> changes = seen(paced(kSteps));
         for (FieldChange& change : changes) {
             change.unchangedAt -= kPeriod;
         }
         return changes;
     },
     false, ""},
    // Paced wrongly once.
    {"BothFieldsOnOneBlankOnce",
     [] {
         return seen(with(paced(kSteps), [](Presents& p) {
             for (std::size_t i = 201; i < p.size(); ++i) {
                 --p[i].blank;
             }
         }));
     },
     false, "both fields changed on"},
    {"AFrameStepOneBlankAfterTheOneBefore",
     [] {
         return seen(with(paced(kSteps), [](Presents& p) {
             for (std::size_t i = 200; i < p.size(); ++i) {
                 --p[i].blank;
             }
         }));
     },
     false, "both fields changed on"},
    {"LeftBeforeRightInTheFirstStep",
     [] {
         return seen(with(paced(kSteps), [](Presents& p) { std::swap(p[0].blank, p[1].blank); }));
     },
     false, "the run's first change was the left field's"},
    {"LeftBeforeRightInOneStep",
     [] {
         return seen(
             with(paced(kSteps), [](Presents& p) { std::swap(p[200].blank, p[201].blank); }));
     },
     false, "the left field changed twice"},
    {"TheLeftFieldThreeTimesInARow",
     [] {
         return seen(with(paced(kSteps), [](Presents& p) {
             p[202].field = Field::Left;
             p[204].field = Field::Left;
         }));
     },
     false,
     "the left field changed twice with no change of the right field between, at blank 203 and "
     "blank 204"},
    {"ALeftFieldMissing",
     [] { return seen(with(paced(kSteps), [](Presents& p) { p.erase(p.begin() + 201); })); }, false,
     "the right field changed twice"},
    // Paced wrongly on every step.
    {"LeftBeforeRightOnEveryStep",
     [] {
         return seen(with(paced(kSteps), [](Presents& p) {
             for (Present& present : p) {
                 present.field = present.field == Field::Left ? Field::Right : Field::Left;
             }
         }));
     },
     false, "the run's first change was the left field's"},
    {"BothFieldsOnEveryBlank",
     [] {
         return seen(with(paced(kSteps), [](Presents& p) {
             for (std::size_t i = 0; i < p.size(); ++i) {
                 p[i].blank = static_cast<long long>(i / 2);
             }
         }));
     },
     false, "both fields changed on"},
    {"EachFieldEveryFourBlanks",
     [] {
         return seen(with(paced(kSteps), [](Presents& p) {
             for (Present& present : p) {
                 present.blank *= 2;
             }
         }));
     },
     false, ""},
    {"OnlyTheRightFieldChanges",
     [] {
         return seen(with(paced(kSteps), [](Presents& p) {
             std::erase_if(p, [](const Present& present) { return present.field == Field::Left; });
         }));
     },
     false, "the right field changed twice"},
    {"NothingChanges", [] { return std::vector<FieldChange>{}; }, false, ""},
};

// A change that the held-up watcher never saw on its own leaves a step unmeasured, not two
// steps that look four blanks apart.
TEST(JudgePacingOfAHeldUpWatcher, CountsTheStepsItCouldNotTimeAndNoFieldOffPace) {
    const PacingVerdict verdict =
        judgePacing(heldUp(seen(paced(kSteps)), every(1s, 3s, 2), 40ms), kPeriod);
    EXPECT_LT(verdict.timedSteps, verdict.steps);
    EXPECT_EQ(verdict.rightOffPace, 0);
    EXPECT_EQ(verdict.leftOffPace, 0);
    EXPECT_EQ(verdict.leftNotNext, 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, JudgePacing, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PacingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace bounce::screen
