#pragma once

#include <optional>
#include <span>
#include <string>

#include "display/present_log.h"
#include "profiles/build_profile.h"

namespace bounce {

// What bounce-timing was asked to do.
struct TimingArguments {
    const BuildProfile* profile = nullptr;
    int steps = 600;
    PresentMethod method = PresentMethod::Present;
    bool json = false;
};

// "usage: bounce-timing <bounce9|...> [--steps N] [--fallback] [--json]".
std::string timingUsage();

// The arguments after the program's name; nullopt, with the reason in `error`, when they
// don't make sense.
std::optional<TimingArguments> parseTimingArguments(std::span<const std::string> arguments,
                                                    std::string& error);

}  // namespace bounce
