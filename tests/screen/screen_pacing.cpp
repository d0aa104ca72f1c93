#include "screen_pacing.h"

#include <algorithm>
#include <array>
#include <optional>

#include "late_presents.h"

namespace bounce::screen {

namespace {

using std::chrono::nanoseconds;

// A change placed on the blank clock, where the watcher's looks allowed it.
struct Placed {
    Field field;
    bool timed;
    long long blank;
};

struct Step {
    Placed right;
    Placed left;
};

std::size_t index(Field field) {
    return field == Field::Left ? 0 : 1;
}

long long floorDivide(nanoseconds time, nanoseconds period) {
    const long long quotient = time / period;
    return time % period < nanoseconds(0) ? quotient - 1 : quotient;
}

nanoseconds floorModulo(nanoseconds time, nanoseconds period) {
    return time - floorDivide(time, period) * period;
}

// A field reaches the screen in one copy, but a look can come while the copy is under way and
// see it half done, and the next look the rest. Since a field changes at most once a blank,
// the looks that find it changed again within half a period saw the same change.
std::vector<FieldChange> withoutHalfCopies(const std::vector<FieldChange>& changes,
                                           nanoseconds period) {
    std::vector<FieldChange> whole;
    std::array<std::optional<nanoseconds>, 2> lastSeen;
    for (const FieldChange& change : changes) {
        std::optional<nanoseconds>& last = lastSeen[index(change.field)];
        if (last && change.seen - *last < period / 2) {
            continue;
        }
        last = change.seen;
        whole.push_back(change);
    }
    return whole;
}

// Where in the period the blanks' changes appear: presents on time reach the screen just after
// their blank, so most changes crowd into a short stretch of the period, late ones lie
// anywhere. The stretch of an eighth of a period that holds the most changes begins there. A
// crowd that reaches across the period's end is found by its part after the end; the blank
// begins early enough to hold the part before it too.
nanoseconds crowdedPhase(const std::vector<FieldChange>& changes, nanoseconds period) {
    std::vector<nanoseconds> phases;
    for (const FieldChange& change : changes) {
        phases.push_back(floorModulo(change.seen, period));
    }
    std::sort(phases.begin(), phases.end());
    nanoseconds best{0};
    std::size_t mostChanges = 0;
    std::size_t end = 0;
    for (std::size_t begin = 0; begin < phases.size(); ++begin) {
        while (end < phases.size() && phases[end] - phases[begin] < period / 8) {
            ++end;
        }
        if (end - begin > mostChanges) {
            mostChanges = end - begin;
            best = phases[begin];
        }
    }
    return best;
}

// Each change on its blank. A blank's changes begin where they crowd; the blank is taken to
// begin a quarter period before, so that a crowd drifting a little over a long run, or a change
// seen up to three quarters of a period late, still falls on its own blank. A change whose
// last look before it lies on an earlier blank cannot be placed: the watcher was held up (a
// busy machine), not the program.
std::vector<Placed> placeOnBlanks(const std::vector<FieldChange>& changes, nanoseconds period) {
    const nanoseconds blankStart = crowdedPhase(changes, period) - period / 4;
    std::vector<Placed> placed;
    for (const FieldChange& change : changes) {
        const long long blank = floorDivide(change.seen - blankStart, period);
        placed.push_back(
            {change.field, floorDivide(change.unchangedAt - blankStart, period) == blank, blank});
    }
    return placed;
}

std::string at(const Placed& change) {
    return "blank " + std::to_string(change.blank);
}

class Judge {
  public:
    PacingVerdict verdict;

    void take(const Placed& change) {
        const std::optional<Placed> before = last_;
        last_ = change;
        if (before && before->timed && change.timed && before->field != change.field &&
            before->blank == change.blank) {
            verdict.breaks.push_back("both fields changed on " + at(change));
        }
        if (change.field == Field::Right) {
            if (right_) {
                irregular(*right_, change,
                          "the right field changed twice with no change of the left field between");
            }
            right_ = change;
            return;
        }
        if (!right_) {
            if (!before) {
                if (change.timed) {
                    verdict.breaks.push_back("the run's first change was the left field's, at " +
                                             at(change));
                }
            } else {
                // With no right change waiting, the change before was a left one too.
                irregular(*before, change,
                          "the left field changed twice with no change of the right field between");
            }
            return;
        }
        step({*right_, change});
        right_.reset();
    }

  private:
    // Two changes out of order: a break where the watcher timed both; where it looked away,
    // a change may have hidden another of the same field. Either way the next step is not
    // measured from the last whole one, which lies more than a step before.
    void irregular(const Placed& before, const Placed& after, const std::string& what) {
        if (before.timed && after.timed) {
            verdict.breaks.push_back(what + ", at " + at(before) + " and " + at(after));
        }
        previous_.reset();
    }

    void step(const Step& step) {
        ++verdict.steps;
        if (step.right.timed && step.left.timed) {
            ++verdict.timedSteps;
            if (step.left.blank > step.right.blank + 1) {
                ++verdict.leftNotNext;
            }
        }
        if (previous_) {
            apart(previous_->right, step.right, verdict.rightOffPace);
            apart(previous_->left, step.left, verdict.leftOffPace);
        }
        previous_ = step;
    }

    // One field's changes in consecutive steps: two blanks apart. Fewer than two can only come
    // with both fields on one blank or out of order, which are breaks of their own.
    static void apart(const Placed& before, const Placed& after, long& offPace) {
        if (before.timed && after.timed && after.blank - before.blank != 2) {
            ++offPace;
        }
    }

    std::optional<Placed> last_;
    std::optional<Placed> right_;
    std::optional<Step> previous_;
};

}  // namespace

bool PacingVerdict::holds() const {
    return timedSteps > 0 && breaks.empty() && rightOffPace <= allowance &&
           leftOffPace <= allowance && leftNotNext <= allowance;
}

std::string PacingVerdict::describe() const {
    std::string text =
        std::to_string(steps) + " frame steps, " + std::to_string(timedSteps) +
        " of them timed; right field changes not two blanks apart: " +
        std::to_string(rightOffPace) + ", left: " + std::to_string(leftOffPace) +
        "; left changes not one blank after the right: " + std::to_string(leftNotNext) +
        "; at most " + std::to_string(allowance) + " of each allowed";
    constexpr std::size_t kShown = 5;
    for (std::size_t i = 0; i < std::min(breaks.size(), kShown); ++i) {
        text += "\n  " + breaks[i];
    }
    if (breaks.size() > kShown) {
        text += "\n  and " + std::to_string(breaks.size() - kShown) + " more such";
    }
    if (timedSteps == 0) {
        text += "\n  no frame step was timed";
    }
    return text;
}

PacingVerdict judgePacing(std::vector<FieldChange> changes, std::chrono::nanoseconds period) {
    std::stable_sort(changes.begin(), changes.end(),
                     [](const FieldChange& a, const FieldChange& b) { return a.seen < b.seen; });
    Judge judge;
    for (const Placed& change : placeOnBlanks(withoutHalfCopies(changes, period), period)) {
        judge.take(change);
    }
    judge.verdict.allowance = testing::lateAllowance(judge.verdict.timedSteps);
    return judge.verdict;
}

}  // namespace bounce::screen
