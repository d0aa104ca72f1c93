/*
 * Turns the command line into a Request, or throws UsageError at the first thing it cannot accept.
 * The arguments are first split, against the table of known options, into one program name and a
 * map of options. The options are then read in a fixed order, whatever order they were typed in:
 * help and version, then the program, whose switches decide which options and captions are valid,
 * then the folder, the choices and the video. The map holds views and no copies, so the text
 * behind the arguments must stay alive until parsing ends.
 */
#include "record/arguments.h"

#include <array>
#include <charconv>
#include <map>
#include <string>

#include "display/escaped_text.h"
#include "engine/option_tables.h"
#include "engine/start_selections.h"
#include "profiles/deliverables.h"
#include "record/choice.h"
#include "record/output_overlap.h"

namespace bounce::record {

namespace {

// `takesValue` decides whether the argument after the name is consumed as its value, so a wrong
// entry would shift the reading of everything behind it.
struct Option {
    std::string_view name;
    bool takesValue;
};

// A name listed here is accepted by collect, but takes effect only where parseArguments looks it
// up under the same spelling. A new option therefore needs both, or it would be accepted and
// silently ignored.
constexpr std::array<Option, 15> kOptions{{
    {"--out", true},
    {"--steps", true},
    {"--kind", true},
    {"--left", true},
    {"--right", true},
    {"--left-dot", true},
    {"--right-dot", true},
    {"--speed", true},
    {"--background", true},
    {"--transfer-test", false},
    {"--depth", true},
    {"--video", true},
    {"--refresh", true},
    {"--help", false},
    {"--version", false},
}};

// The items of the radio groups by their captions, as the choices name them.
constexpr auto kStimulusKindCaptions = itemCaptions(kStimulusKinds);
constexpr auto kDirectionCaptions = itemCaptions(kDirections);
constexpr auto kReducedDirectionCaptions = itemCaptions(kReducedDirections);
constexpr auto kDotSizeCaptions = itemCaptions(kDotSizes);

// The options given, each at most once, with their values.
using Given = std::map<std::string_view, std::string_view>;

// Never returns, so callers may use a pointer or optional straight after the check that leads
// here.
[[noreturn]] void refuse(const std::string& why) {
    throw UsageError(why);
}

// A value in quotes, escaped so that one from the command line keeps the message on one line.
std::string inQuotes(std::string_view text) {
    std::string out(1, '"');
    out += escapedText(text);
    out += '"';
    return out;
}

// The result points into the constant table, so its name can serve as a map key for as long as the
// program runs. Names must match in full; an abbreviation gives null.
const Option* findOption(std::string_view name) {
    for (const Option& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// Splits the arguments into the one deliverable and the options, "--name value" or
// "--name=value".
std::string_view collect(std::span<const std::string_view> arguments, Given& given) {
    std::string_view deliverable;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        // Only two dashes mark an option. An argument such as "-x" is taken as the program's name.
        if (!argument.starts_with("--")) {
            if (!deliverable.empty()) {
                refuse("more than one program named: " + inQuotes(deliverable) + " and " +
                       inQuotes(argument));
            }
            deliverable = argument;
            continue;
        }
        std::optional<std::string_view> value;
        // Cut at the first equals sign, so "--out=a=b" has the value "a=b". "--out=" has a value
        // too, an empty one, and so does not reach for the next argument.
        if (const auto equals = argument.find('='); equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        const Option* option = findOption(argument);
        if (option == nullptr) {
            refuse("unknown option " + escapedText(argument));
        }
        if (option->takesValue && !value) {
            if (i + 1 == arguments.size()) {
                refuse(std::string(argument) + " needs a value");
            }
            // Advancing the index here keeps the loop from reading the value again as an argument
            // of its own. The value is taken as it stands, even where it begins with dashes.
            value = arguments[++i];
        }
        if (!option->takesValue && value) {
            refuse(std::string(argument) + " takes no value");
        }
        // emplace leaves an existing entry alone and reports it, which catches "--speed 3
        // --speed=4" in either spelling. An option without a value is stored with an empty one;
        // only its presence counts.
        if (!given.emplace(option->name, value.value_or("")).second) {
            refuse(std::string(argument) + " is given twice");
        }
    }
    return deliverable;
}

int item(std::span<const std::string_view> captions, std::string_view option,
         std::string_view choice) {
    const auto found = findItem(captions, choice);
    if (!found) {
        // The message lists each item as its index and caption, so that the operator sees the
        // whole selection at once.
        std::string items;
        for (std::size_t i = 0; i < captions.size(); ++i) {
            items += (i == 0 ? "" : ", ") + std::to_string(i) + " " + inQuotes(captions[i]);
        }
        refuse(std::string(option) + " " + inQuotes(choice) + " is none of: " + items);
    }
    return *found;
}

int number(std::string_view option, std::string_view text, int lowest, int highest) {
    const auto value = parseNumber(text, lowest, highest);
    if (!value) {
        refuse(std::string(option) + " " + inQuotes(text) + " is not a whole number from " +
               std::to_string(lowest) + " to " + std::to_string(highest));
    }
    return *value;
}

// RRGGBB as a colour value 0x00BBGGRR, the form the colour dialogs deliver.
Colour colour(std::string_view text) {
    unsigned int rgb = 0;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, rgb, 16);
    // The length is tested first, so front() is never called on an empty text. The comparison with
    // the end catches digits that stop early: "12345G" and "0x1234" both have six characters but
    // are refused.
    if (text.size() != 6 || text.front() == '-' || text.front() == '+' || error != std::errc{} ||
        rest != end) {
        refuse("--background " + inQuotes(text) + " is not six hexadecimal digits RRGGBB");
    }
    // For FF8000 red is FF, green 80 and blue 00, which gives 0x000080FF.
    const unsigned int red = rgb >> 16 & 0xFFu;
    const unsigned int green = rgb >> 8 & 0xFFu;
    const unsigned int blue = rgb & 0xFFu;
    return static_cast<Colour>(blue << 16 | green << 8 | red);
}

// The video must lie apart from the folder, whose files the recording makes and, where it fails,
// takes away again: refused before anything is written.
void refuseOverlap(const Settings& settings) {
    // The caller must have set the video, as the optional is dereferenced here without a test.
    const std::string folder = inQuotes(settings.outDirectory.string());
    const std::string video = inQuotes(settings.video->string());
    switch (outputOverlap(settings.outDirectory, *settings.video)) {
        case Overlap::None:
            return;
        case Overlap::Same:
            refuse("--out " + folder + " and --video " + video +
                   " name the same place; give the video a name outside the folder");
        case Overlap::VideoInFolder:
            refuse("--video " + video + " lies inside the folder --out " + folder +
                   "; give the video a name outside it");
        case Overlap::FolderInVideo:
            refuse("--out " + folder + " lies inside --video " + video +
                   "; give the video a name outside the folder");
    }
}

}  // namespace

std::string usage() {
    return "usage: bounce-record <" + std::string(kDeliverableChoice) +
           "> --out DIR [--steps N] [--kind K] [--left D] [--right D] [--left-dot S] "
           "[--right-dot S] [--speed V] [--background RRGGBB] [--transfer-test] [--depth 32|16|15] "
           "[--video FILE.mkv [--refresh HZ]]";
}

std::string help() {
    return usage() + "\n       bounce-record --help | --version";
}

std::string version() {
    return std::string("bounce-record ") + BOUNCE_PROJECT_VERSION;
}

Request parseArguments(std::span<const std::string_view> arguments) {
    Given given;
    const std::string_view deliverable = collect(arguments, given);
    const auto has = [&](std::string_view name) { return given.contains(name); };
    Request request;
    // Help goes before version, and both before the program and folder are required, so either
    // works alone. The splitting has already run, so an unknown or repeated option is refused even
    // beside "--help".
    if (has("--help")) {
        request.help = true;
        return request;
    }
    if (has("--version")) {
        request.version = true;
        return request;
    }
    if (deliverable.empty()) {
        refuse("which program's frames to record?");
    }
    // A reference into the request, so what is filled in below is what the function returns.
    Settings& settings = request.settings;
    settings.profile = findDeliverable(deliverable);
    if (settings.profile == nullptr) {
        refuse("unknown program " + inQuotes(deliverable));
    }
    const bool full = settings.profile->switches.directionSet == DirectionSet::Full;
    // What a deliverable's forms do not offer cannot be chosen.
    const struct {
        std::string_view option;
        bool offered;
    } offers[] = {{"--kind", full},
                  {"--left-dot", full},
                  {"--right-dot", full},
                  {"--background", settings.profile->switches.hasColourDialogs},
                  {"--transfer-test", settings.profile->switches.hasTransferTest}};
    // Such an option is refused rather than ignored, so that nobody takes a recording for one made
    // with it. "--left" and "--right" are not in the list, because each deliverable has
    // directions, though from a shorter set where it is not full.
    for (const auto& offer : offers) {
        if (!offer.offered && has(offer.option)) {
            refuse(std::string(deliverable) + " offers no " + std::string(offer.option));
        }
    }
    if (!has("--out") || given.at("--out").empty()) {
        refuse("--out DIR is missing");
    }
    settings.outDirectory = std::filesystem::path(given.at("--out"));
    if (has("--steps")) {
        settings.steps = number("--steps", given.at("--steps"), 1, kMaximumSteps);
    }

    // The start selections must come first: the options below overwrite single choices, and
    // whatever is not given keeps its start value. The transfer test is the exception, being set
    // from the option's presence either way.
    OperatorChoices& choices = settings.choices = start_selections::startChoices();
    choices.transferTestChecked = has("--transfer-test");
    const std::span<const std::string_view> directions =
        full ? std::span<const std::string_view>(kDirectionCaptions)
             : std::span<const std::string_view>(kReducedDirectionCaptions);
    const DirectionGroups sides = directionGroups(settings.profile->switches, choices);
    // The directions go to the groups that directionGroups names for this deliverable, the others
    // to fixed groups. Where the direction set is not full, the rows for the kind and the dots are
    // never used, as those options were refused above.
    const struct {
        std::string_view option;
        RadioGroup group;
        std::span<const std::string_view> captions;
    } groups[] = {{"--kind", RadioGroup::RadioGroup1, kStimulusKindCaptions},
                  {"--left", sides.left, directions},
                  {"--right", sides.right, directions},
                  {"--left-dot", RadioGroup::RadioGroup7, kDotSizeCaptions},
                  {"--right-dot", RadioGroup::RadioGroup8, kDotSizeCaptions}};
    for (const auto& group : groups) {
        if (has(group.option)) {
            choices.item(group.group) = item(group.captions, group.option, given.at(group.option));
        }
    }
    if (has("--speed")) {
        choices.trackBarPosition =
            number("--speed", given.at("--speed"), start_selections::kSpeedMinimum,
                   start_selections::kSpeedMaximum);
    }
    if (has("--background")) {
        choices.backgroundColour = colour(given.at("--background"));
    }

    // Without this option the format keeps the default that Settings gives it. The value is
    // compared as text, so "032" is refused.
    if (has("--depth")) {
        const std::string_view depth = given.at("--depth");
        // A 30-bit desktop is not offered: its pixels narrow back to exactly the 32-bit ones in
        // the frames' 8 bits a channel.
        if (depth == "32") {
            settings.format = PixelFormat::Xrgb8888;
        } else if (depth == "16") {
            settings.format = PixelFormat::Rgb565;
        } else if (depth == "15") {
            settings.format = PixelFormat::Rgb555;
        } else {
            refuse("--depth " + inQuotes(depth) + " is not 32, 16 or 15");
        }
    }
    if (has("--video")) {
        if (given.at("--video").empty()) {
            refuse("--video FILE is empty");
        }
        settings.video = std::filesystem::path(given.at("--video"));
    }
    // Read after "--video", since it tests whether a video was set; the order on the command line
    // does not matter.
    if (has("--refresh")) {
        if (!settings.video) {
            refuse("--refresh is only for --video");
        }
        settings.refresh = number("--refresh", given.at("--refresh"), 1, kMaximumRefresh);
    }
    // Comes last because it compares both paths, and the folder is certain to be set by now.
    // Without a video there is nothing to compare.
    if (settings.video) {
        refuseOverlap(settings);
    }
    return request;
}

}  // namespace bounce::record
