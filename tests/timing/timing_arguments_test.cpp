// What bounce-timing takes on its command line, and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timing/timing_arguments.h"

namespace bounce {
namespace {

// Takes the arguments without a program path in front, as parseTimingArguments expects them. The
// reason is handed on only when the caller passes a pointer, so tests of accepted lines can leave
// it out.
std::optional<TimingArguments> parse(std::vector<std::string> arguments,
                                     std::string* error = nullptr) {
    std::string reason;
    auto parsed = parseTimingArguments(arguments, reason);
    if (error != nullptr) {
        *error = reason;
    }
    return parsed;
}

// Only the program's name is given, so everything checked after the name is a default. The 600
// steps also stand in the help text, which a test further down checks.
TEST(TimingArguments, DefaultsToSixHundredStepsOnTheBlankClockAsText) {
    const auto parsed = parse({"bouncewide"});
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->profile->version.name, "bouncewide");
    EXPECT_EQ(parsed->steps, 600);
    EXPECT_EQ(parsed->method, PresentMethod::Present);
    EXPECT_FALSE(parsed->json);
    // Left to the choice at start, as the programs leave it.
    EXPECT_FALSE(parsed->displayServer);
    EXPECT_FALSE(parsed->monitor);
}

TEST(TimingArguments, TakesTheMonitorByItsName) {
    const auto parsed = parse({"bounce9", "--monitor", "DP-1", "--json"});
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->monitor, "DP-1");
    EXPECT_TRUE(parsed->json);
    // The display server is chosen as the programs choose it, the monitor named on either.
    EXPECT_FALSE(parsed->displayServer);
}

// The name becomes the last part of the test's name, so it must be unique within the suite and
// hold only characters that GoogleTest allows there.
struct ServerCase {
    const char* name;
    std::vector<std::string> arguments;
    DisplayServer server;
};

class DisplayServerArgument : public ::testing::TestWithParam<ServerCase> {};

// The parsed server is an optional: if the option were accepted but not stored, the empty value
// would compare unequal and the test would fail.
TEST_P(DisplayServerArgument, ChoosesTheServer) {
    const auto parsed = parse(GetParam().arguments);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->displayServer, GetParam().server);
}

// The second case puts the option and its value before the program, so "x11" must be consumed as a
// value and not taken for the program's name. The third shows that --fallback goes with x11; the
// same pair with wayland is among the refused lines below.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayServerArgument,
    ::testing::Values(
        ServerCase{"Wayland", {"bounce9", "--display-server", "wayland"}, DisplayServer::Wayland},
        ServerCase{"X11", {"--display-server", "x11", "bounce9"}, DisplayServer::X11},
        ServerCase{"X11WithFallback",
                   {"bounce9", "--fallback", "--display-server", "x11"},
                   DisplayServer::X11}),
    [](const auto& info) { return std::string(info.param.name); });

// The program's name stands between options here, right after the value of --steps: 3000 must go
// to the option and bounce3 to the profile.
TEST(TimingArguments, TakesItsOptionsInAnyOrder) {
    const auto parsed = parse({"--json", "--steps", "3000", "bounce3", "--fallback"});
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->profile->version.name, "bounce3");
    EXPECT_EQ(parsed->steps, 3000);
    EXPECT_EQ(parsed->method, PresentMethod::Fallback);
    EXPECT_TRUE(parsed->json);
}

// Questions go through timingQuestion, apart from parseTimingArguments, and it gives an answer
// only for a list of exactly one argument.
TEST(TimingArguments, AnswersHelpAndVersionWhenAlone) {
    EXPECT_EQ(timingQuestion(std::vector<std::string>{"--help"}), TimingQuestion::Help);
    EXPECT_EQ(timingQuestion(std::vector<std::string>{"--version"}), TimingQuestion::Version);
}

// An empty list is no question either; parsing that same list gives the refusal "which program's
// fields to test?". Two questions together count as none, whichever comes first.
TEST(TimingArguments, RunsRatherThanAnswerWhenAQuestionIsNotAlone) {
    EXPECT_FALSE(timingQuestion(std::vector<std::string>{"bounce9"}));
    EXPECT_FALSE(timingQuestion(std::vector<std::string>{}));
    EXPECT_FALSE(timingQuestion(std::vector<std::string>{"bounce9", "--help"}));
    EXPECT_FALSE(timingQuestion(std::vector<std::string>{"--version", "--help"}));
}

// The whole text is compared, so a new version number has to be entered here as well.
TEST(TimingArguments, SaysTheVersionOfItsPackage) {
    EXPECT_EQ(timingVersion(), "bounce-timing 1.0.3");
}

TEST(TimingArguments, HelpStartsWithTheUsageAndNamesEveryOption) {
    const std::string help = timingHelp();
    // The match runs through the line break, so an option added to the usage line, or a change in
    // its order, must be repeated here.
    EXPECT_TRUE(help.starts_with(
        "usage: bounce-timing <bounce9|bounce15|bounce3|bouncewide> [--steps N] [--fallback] "
        "[--json] [--display-server wayland|x11] [--monitor NAME]\n"));
    // The line break and two spaces before each option make it match only at the start of its own
    // line in the list; its mention in the usage line is not enough.
    for (const char* option :
         {"\n  --steps N", "\n  --fallback", "\n  --json", "\n  --display-server wayland|x11",
          "\n  --monitor NAME", "\n  --help", "\n  --version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    // These limits also stand in the parser's refusals of a bad step count, and the 600 in the
    // test of the defaults; a change to one has to reach them all.
    EXPECT_NE(help.find("from 1 to 100000 (600 when not given)"), std::string::npos);
    // The line break inside the text is part of the match, so wrapping the help differently fails
    // here even with the same words.
    EXPECT_NE(help.find(", 5 the report could not be written\nto standard output."),
              std::string::npos);
}

struct BadCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* reason;
};

class BadTimingArguments : public ::testing::TestWithParam<BadCase> {};

// The reason is compared in full, so a change to a message's wording needs the same change in its
// case.
TEST_P(BadTimingArguments, AreRefusedWithTheReason) {
    std::string error;
    EXPECT_FALSE(parse(GetParam().arguments, &error));
    EXPECT_EQ(error, GetParam().reason);
}

// Unprintable characters are quoted back in escaped form: a line break in the name comes out as a
// backslash and an n, which keeps the message on one line. "12x" is refused whole instead of being
// read as 12, and 0 lies just below the range. A repeated option is refused even when both values
// agree, as with --steps 3 twice. A second program, though valid by itself, is reported as an
// unknown argument, and an empty monitor name gives the same reason as a missing one.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTimingArguments,
    ::testing::Values(
        BadCase{"NoProgram", {}, "which program's fields to test?"},
        BadCase{"UnknownProgram", {"bounce7"}, "no program named \"bounce7\""},
        BadCase{"UnknownProgramWithNewline", {"bounce\n7"}, "no program named \"bounce\\n7\""},
        BadCase{
            "UnknownOptionWithEscape", {"bounce9", "--\x1b[2J"}, "unknown argument \"--\\e[2J\""},
        BadCase{"TwoPrograms", {"bounce9", "bounce3"}, "unknown argument \"bounce3\""},
        BadCase{"UnknownOption", {"bounce9", "--fast"}, "unknown argument \"--fast\""},
        BadCase{"StepsWithoutNumber", {"bounce9", "--steps"}, "--steps needs a number"},
        BadCase{"ZeroSteps",
                {"bounce9", "--steps", "0"},
                "--steps takes a whole number from 1 to 100000, not \"0\""},
        BadCase{"StepsNotANumber",
                {"bounce9", "--steps", "12x"},
                "--steps takes a whole number from 1 to 100000, not \"12x\""},
        BadCase{
            "StepsTwice", {"--steps", "3", "bounce9", "--steps", "7"}, "--steps is given twice"},
        BadCase{"StepsTwiceWithTheSameNumber",
                {"bounce9", "--steps", "3", "--steps", "3"},
                "--steps is given twice"},
        BadCase{"JsonTwice", {"bounce9", "--json", "--json"}, "--json is given twice"},
        BadCase{
            "FallbackTwice", {"--fallback", "bounce9", "--fallback"}, "--fallback is given twice"},
        BadCase{"DisplayServerWithoutName",
                {"bounce9", "--display-server"},
                "--display-server takes wayland or x11"},
        BadCase{"UnknownDisplayServer",
                {"bounce9", "--display-server", "mir"},
                "--display-server takes wayland or x11"},
        BadCase{"DisplayServerTwice",
                {"bounce9", "--display-server", "x11", "--display-server", "wayland"},
                "--display-server is given twice"},
        BadCase{"FallbackOnWayland",
                {"bounce9", "--fallback", "--display-server", "wayland"},
                "--fallback is for an X server, not --display-server wayland"},
        BadCase{"MonitorWithoutName",
                {"bounce9", "--monitor"},
                "--monitor needs the name of a monitor"},
        BadCase{"MonitorWithEmptyName",
                {"bounce9", "--monitor", ""},
                "--monitor needs the name of a monitor"},
        BadCase{"MonitorTwice",
                {"--monitor", "DUMMY0", "bounce9", "--monitor", "DUMMY1"},
                "--monitor is given twice"},
        BadCase{"MonitorTwiceOnWayland",
                {"bounce9", "--monitor", "A", "--display-server", "wayland", "--monitor", "B"},
                "--monitor is given twice"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bounce
