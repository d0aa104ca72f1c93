#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "display/colour.h"
#include "display/pixel_format.h"
#include "engine/operator_choices.h"
#include "profiles/build_profile.h"

namespace bounce::record {

// The usage line: "usage: bounce-record <bounce9|...> --out DIR ...".
std::string usage();

// What --help prints: the usage line, and the line of the two questions it answers instead.
std::string help();

// "bounce-record 1.0.3": the tool carries the project's version, as its package does.
std::string version();

// Frame names have five digits, so that they sort in the order of their steps. The manual
// page takes the limits and defaults from here.
inline constexpr int kMaximumSteps = 99999;
inline constexpr int kDefaultSteps = 600;
inline constexpr int kDefaultRefresh = 60;
inline constexpr int kMaximumRefresh = 1000;

// Everything one recording needs.
struct Settings {
    const BuildProfile* profile = nullptr;
    std::filesystem::path outDirectory;
    int steps = kDefaultSteps;
    // The operator's choices as a Start reads them, starting from what the forms show at
    // start-up.
    OperatorChoices choices;
    PixelFormat format = PixelFormat::Xrgb8888;
    std::optional<std::filesystem::path> video;
    int refresh = kDefaultRefresh;
};

// Arguments that do not make a recording; the text says which and why.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the command line asks for. `--help` asks for the help and `--version` for the version,
// whatever else is given; --help where both are.
struct Request {
    bool help = false;
    bool version = false;
    Settings settings;
};

// Reads the arguments after the program's name. Throws UsageError, also where the video would
// be the output folder or lie in it, before anything is written.
Request parseArguments(std::span<const std::string_view> arguments);

}  // namespace bounce::record
