#pragma once

// How many late presents the pacing tests accept before they call a run's pacing broken.
//
// A present that misses the blank it aimed at says little about the program: the host can
// hold the processors, or fire the server's blank timer, some milliseconds late, however early
// the program sent the present. How often that happens is a figure of the machine, and the
// benchmarks measure it on an idle one. What the program alone decides is checked on every
// frame step instead. Only a run with more than a quarter of its presents or steps late has
// lost its pacing, whatever the machine was doing.
namespace bounce::testing {

// More late ones than one in this many is broken pacing.
inline constexpr long kLateAtMostOneIn = 4;

// The most late presents, or late frame steps, that a run of `count` of them may have.
inline constexpr long lateAllowance(long count) {
    return count / kLateAtMostOneIn;
}

}  // namespace bounce::testing
