#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bounce::screen {

enum class Field { Left, Right };

// One change of a stimulus field's pixels as a watcher of the screen saw it. The change
// happened after `unchangedAt`, the last look that still found the field as before, and at
// the latest at `seen`, the first look that found it changed. Both count from any fixed moment
// before the run.
struct FieldChange {
    Field field;
    std::chrono::nanoseconds unchangedAt;
    std::chrono::nanoseconds seen;
};

// How the changes of a run kept the pacing that the presents promise.
struct PacingVerdict {
    long steps = 0;  // a right field's change followed by the left field's
    // The steps whose changes the watcher could place on their blanks; the others, where it
    // looked away too long, say nothing of the program, and only these are judged.
    long timedSteps = 0;
    long rightOffPace = 0;  // right field changes not two blanks after the one before
    long leftOffPace = 0;   // the same for the left field
    long leftNotNext = 0;   // left field changes not on the blank after the step's right one
    long allowance = 0;     // how many of each of the three counts still leave the pacing whole
    std::vector<std::string> breaks;  // what no busy machine explains, in words

    bool holds() const;
    // The counts and every break, in words.
    std::string describe() const;
};

// Judges the changes of a run, from its start to some moment before its stop, in the order
// they were seen: each frame step changes the right field and one blank later the left one;
// each field changes every two blanks; the two never change on the same blank; and the run's
// first change is the right field's. The blanks are those of a clock of `period`, whose phase
// is found from the changes themselves.
//
// Rules that the program alone decides hold for every step: the right field first, never both
// fields on one blank, never one field twice within two blanks. A blank late is what a busy
// machine can cost a present, and how often it does is a figure of the machine: each of the
// off-pace counts may reach the coarse bound of tests/support/late_presents.h, a quarter of the
// timed steps, beyond which the pacing itself is broken.
PacingVerdict judgePacing(std::vector<FieldChange> changes, std::chrono::nanoseconds period);

}  // namespace bounce::screen
