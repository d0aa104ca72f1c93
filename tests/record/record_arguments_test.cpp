// What bounce-record's command line turns into: the choices a Start reads, the deliverable,
// the files. Expected values are the forms' start selections and the item lists of the
// properties dialog, written out here.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "record/arguments.h"
#include "record/output_overlap.h"

namespace bounce::record {
namespace {

// Keeps only the settings of the result; the help and version tests call parseArguments directly
// because they need its other fields. A command line that is refused throws, which fails the
// calling test.
Settings parse(std::vector<std::string_view> arguments) {
    return parseArguments(arguments).settings;
}

// Gives just the deliverable and the folder, so everything else checked here is a default.
TEST(Arguments, StartFromTheSelectionsTheFormsShowAtStartUp) {
    const Settings s = parse({"bounce9", "--out", "frames"});
    EXPECT_EQ(s.profile->version.name, "bounce9");
    EXPECT_EQ(s.outDirectory, "frames");
    EXPECT_EQ(s.steps, 600);
    // Compared as a whole, so a wrong default in one group fails the test even if no option for
    // that group is tested elsewhere.
    const OperatorChoices expected{
        .RadioGroup1 = 0,
        .RadioGroup2 = 0,
        .RadioGroup3 = 0,
        .RadioGroup4 = 0,
        .RadioGroup5 = 0,
        .RadioGroup7 = 3,
        .RadioGroup8 = 3,
        .trackBarPosition = 5,
        .transferTestChecked = false,
        .backgroundColour = 0xFFFFFF,
        .startButtonCaption = "&Start",
    };
    EXPECT_EQ(s.choices, expected);
    EXPECT_EQ(s.format, PixelFormat::Xrgb8888);
    EXPECT_FALSE(s.video.has_value());
}

// The name comes after the options here and before them in the other tests: both places must work.
TEST(Arguments, NameEachDeliverable) {
    for (const char* name : {"bounce9", "bounce15", "bounce3", "bouncewide"}) {
        EXPECT_EQ(parse({"--out", "x", name}).profile->version.name, name);
    }
}

// One option with one value, and the item it must select. `choice` is a caption or an index
// written as text, and `group` says which radio group of the choices is read back. `name` becomes
// part of the test's name, so it must be unique and consist of letters, digits and underscores.
struct ChoiceCase {
    std::string name;
    std::string deliverable;
    std::string option;
    std::string choice;
    RadioGroup group;
    int item;
};

// Failures name the case, not its bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

// Reads the item back through its group, so an option that sets the wrong group fails as well,
// unless that group's start value happens to equal the expected item.
TEST_P(Choice, TakesTheCaptionInAnyCaseOrTheIndex) {
    const ChoiceCase& c = GetParam();
    const Settings s = parse({c.deliverable, "--out", "x", c.option, c.choice});
    EXPECT_EQ(s.choices.item(c.group), c.item);
}

// The index belonging to a caption depends on the deliverable: the white window is item 7 in
// bounce9 but item 4 in bouncewide. Captions are UTF-8, and case folding must reach beyond ASCII:
// C3 84 has to match C3 A4. Some literals are split after \x9F because a hex escape takes in every
// hex digit that follows; without the split, the "e" of "es" would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Captions, Choice,
    ::testing::Values(
        ChoiceCase{"kind_caption", "bounce9", "--kind", "einzelner Punkt mit Hintergrundpunkten",
                   RadioGroup::RadioGroup1, 1},
        ChoiceCase{"kind_upper_case", "bounce15", "--kind", "PUNKTQUADRAT", RadioGroup::RadioGroup1,
                   3},
        ChoiceCase{"kind_index", "bounce3", "--kind", "2", RadioGroup::RadioGroup1, 2},
        ChoiceCase{"left_diagonal", "bounce9", "--left", "diagonal (links unten nach rechts oben)",
                   RadioGroup::RadioGroup2, 4},
        ChoiceCase{"right_umlaut_lower", "bounce9", "--right", "zuf\xC3\xA4llig",
                   RadioGroup::RadioGroup4, 6},
        ChoiceCase{"right_umlaut_upper", "bounce9", "--right", "ZUF\xC3\x84LLIG",
                   RadioGroup::RadioGroup4, 6},
        ChoiceCase{"right_sharp_s", "bounce9", "--right",
                   "Wei\xC3\x9F"
                   "es Fenster",
                   RadioGroup::RadioGroup4, 7},
        ChoiceCase{"left_index_last", "bounce9", "--left", "7", RadioGroup::RadioGroup2, 7},
        ChoiceCase{"dot_umlaut_upper", "bounce9", "--left-dot",
                   "GR\xC3\x96\xC3\x9F"
                   "ER",
                   RadioGroup::RadioGroup7, 1},
        ChoiceCase{"dot_caption", "bounce9", "--right-dot",
                   "am gr\xC3\xB6\xC3\x9F"
                   "ten",
                   RadioGroup::RadioGroup8, 3},
        ChoiceCase{"dot_index", "bounce9", "--right-dot", "0", RadioGroup::RadioGroup8, 0},
        // bouncewide's five directions, in its own order.
        ChoiceCase{"wide_black", "bouncewide", "--left", "Schwarzes Fenster",
                   RadioGroup::RadioGroup2, 0},
        ChoiceCase{"wide_horizontal", "bouncewide", "--right", "horizontal",
                   RadioGroup::RadioGroup4, 2},
        ChoiceCase{"wide_white", "bouncewide", "--left",
                   "wei\xC3\x9F"
                   "es fenster",
                   RadioGroup::RadioGroup2, 4},
        ChoiceCase{"wide_index", "bouncewide", "--right", "3", RadioGroup::RadioGroup4, 3},
        // An "&" marks an accelerator in a caption; it is not part of what the item says.
        ChoiceCase{"accelerator_ignored", "bounce9", "--left", "&keine", RadioGroup::RadioGroup2,
                   1}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// With the transfer test on, --left and --right land in RadioGroup3 and RadioGroup5 instead of
// RadioGroup2 and RadioGroup4. Horizontal is item 2 and vertikal item 3, both different from the
// start value 0, so a direction that went to the wrong column would show.
TEST(Arguments, TransferTestTakesTheDirectionsIntoTheSecondColumn) {
    const Settings s = parse({"bounce9", "--out", "x", "--transfer-test", "--left", "horizontal",
                              "--right", "vertikal"});
    EXPECT_TRUE(s.choices.transferTestChecked);
    EXPECT_EQ(s.choices.RadioGroup3, 2);
    EXPECT_EQ(s.choices.RadioGroup5, 3);
    // The first column must keep its start values.
    EXPECT_EQ(s.choices.RadioGroup2, 0);
    EXPECT_EQ(s.choices.RadioGroup4, 0);
}

// The option is written red first, while the stored value holds red in its lowest byte: 12 34 56
// becomes 0x563412. The white start value reads the same in both orders, so only colours like
// these can reveal a missing swap.
TEST(Arguments, BackgroundRrggbbBecomesTheColourDialogsValue) {
    EXPECT_EQ(parse({"bounce9", "--out", "x", "--background", "123456"}).choices.backgroundColour,
              0x563412);
    EXPECT_EQ(parse({"bounce9", "--out", "x", "--background", "ff0000"}).choices.backgroundColour,
              0x0000FF);
}

// Covers both spellings of an option with a value, "--out=frames" and "--steps 99999". The
// single-option lines below add the refresh rate of 60 that a video gets when none is given, and
// the two other depths.
TEST(Arguments, SpeedStepsDepthAndVideo) {
    const Settings s = parse({"bouncewide", "--out=frames", "--speed=0", "--steps", "99999",
                              "--depth", "16", "--video", "run.mkv", "--refresh", "75"});
    EXPECT_EQ(s.outDirectory, "frames");
    EXPECT_EQ(s.choices.trackBarPosition, 0);
    EXPECT_EQ(s.steps, 99999);
    EXPECT_EQ(s.format, PixelFormat::Rgb565);
    // An empty optional is unequal to every path, so this checks at once that a video was asked
    // for and which one.
    EXPECT_EQ(s.video, std::filesystem::path("run.mkv"));
    EXPECT_EQ(s.refresh, 75);
    EXPECT_EQ(parse({"bounce9", "--out", "x", "--video", "v.mkv"}).refresh, 60);
    EXPECT_EQ(parse({"bounce9", "--out", "x", "--speed", "10"}).choices.trackBarPosition, 10);
    EXPECT_EQ(parse({"bounce9", "--out", "x", "--depth", "32"}).format, PixelFormat::Xrgb8888);
    EXPECT_EQ(parse({"bounce9", "--out", "x", "--depth", "15"}).format, PixelFormat::Rgb555);
}

// "nonsense" names no deliverable and --out is absent, yet nothing may be thrown: the request for
// help outranks the errors.
TEST(Arguments, HelpAsksForTheUsageWhateverElseIsGiven) {
    const std::vector<std::string_view> arguments{"--help", "nonsense"};
    EXPECT_TRUE(parseArguments(arguments).help);
}

// Alone, the option must work without a deliverable or a folder; among others, it must be found
// after the first argument too.
TEST(Arguments, VersionAsksForTheVersionWhateverElseIsGiven) {
    const std::vector<std::string_view> alone{"--version"};
    EXPECT_TRUE(parseArguments(alone).version);
    const std::vector<std::string_view> withOthers{"bounce9", "--version", "--out", "x"};
    EXPECT_TRUE(parseArguments(withOthers).version);
    // The help names the version; both given, the help answers.
    const std::vector<std::string_view> both{"--version", "--help"};
    EXPECT_TRUE(parseArguments(both).help);
    // At most one of the two flags is set here, although --version comes first, so a caller need
    // not check them in a particular order.
    EXPECT_FALSE(parseArguments(both).version);
}

// Both texts are compared to the letter, so a new version number or a new option has to be entered
// here as well.
TEST(Arguments, SayTheVersionOfThePackageAndTheQuestionsInTheHelp) {
    EXPECT_EQ(version(), "bounce-record 1.0.3");
    EXPECT_EQ(help(),
              "usage: bounce-record <bounce9|bounce15|bounce3|bouncewide> --out DIR [--steps N] "
              "[--kind K] [--left D] [--right D] [--left-dot S] [--right-dot S] [--speed V] "
              "[--background RRGGBB] [--transfer-test] [--depth 32|16|15] [--video FILE.mkv "
              "[--refresh HZ]]\n"
              "       bounce-record --help | --version");
}

// The folder stands for --out and the video for --video; `overlap` is the expected relation
// between them. As above, `name` ends up in the test's name.
struct OverlapCase {
    std::string name;
    std::string folder;
    std::string video;
    Overlap overlap;
};

// Failures name the case, not its bytes.
void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

class VideoBesideFolder : public ::testing::TestWithParam<OverlapCase> {};

// None of the paths exists: they are compared as given, made absolute and normal.
TEST_P(VideoBesideFolder, IsTheSameInsideOrApart) {
    // The folder goes first. Swapping the arguments would turn VideoInFolder into FolderInVideo.
    EXPECT_EQ(outputOverlap(GetParam().folder, GetParam().video), GetParam().overlap);
}

// Paths must be compared component by component after "." and ".." are resolved. "run/../run.mkv"
// passes through the folder but ends beside it, and "run2/x.mkv" shares only its first letters
// with "run", so neither overlaps. A relative path is taken from the current directory, which
// makes "run" the same as its absolute form. A folder inside the video's path is a relation of its
// own.
INSTANTIATE_TEST_SUITE_P(
    Paths, VideoBesideFolder,
    ::testing::Values(
        OverlapCase{"same", "v2", "v2", Overlap::Same},
        OverlapCase{"same_with_trailing_separator", "v2/", "v2", Overlap::Same},
        OverlapCase{"same_through_dot_dot", "run", "run/../run/.", Overlap::Same},
        OverlapCase{"same_relative_and_absolute", "run",
                    (std::filesystem::current_path() / "run").string(), Overlap::Same},
        OverlapCase{"positions_file", "d", "d/positions.csv", Overlap::VideoInFolder},
        OverlapCase{"growing_positions_file", "d", "d/.positions.csv.partial",
                    Overlap::VideoInFolder},
        OverlapCase{"frame", "d", "./d//frame-00001.png", Overlap::VideoInFolder},
        OverlapCase{"any_name_in_the_folder", "d", "d/run.mkv", Overlap::VideoInFolder},
        OverlapCase{"deeper_in_the_folder", "d", "d/e/run.mkv", Overlap::VideoInFolder},
        OverlapCase{"folder_in_the_video", "v/d", "v", Overlap::FolderInVideo},
        OverlapCase{"beside", "run", "run.mkv", Overlap::None},
        OverlapCase{"beside_through_the_folder", "run", "run/../run.mkv", Overlap::None},
        OverlapCase{"name_that_starts_as_the_folders", "run", "run2/x.mkv", Overlap::None},
        OverlapCase{"elsewhere", "/tmp/a/frames", "/tmp/b/frames", Overlap::None}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

// Here the overlap is tested through the command line: parsing itself must refuse it by throwing
// UsageError, before any recording begins.
TEST(Arguments, AVideoInTheFolderIsRefusedWithTheReason) {
    const std::vector<std::string_view> arguments{"bounce9", "--out", "d", "--video",
                                                  "d/positions.csv"};
    try {
        parseArguments(arguments);
        // Reached only if nothing was thrown; FAIL records the failure and leaves the test. An
        // exception of another type is not caught below and fails the test too.
        FAIL() << "not refused";
    } catch (const UsageError& error) {
        // The message quotes both paths as they were typed, not in the absolute form used for
        // comparing them.
        EXPECT_STREQ(error.what(),
                     "--video \"d/positions.csv\" lies inside the folder --out \"d\"; give the "
                     "video a name outside it");
    }
}

}  // namespace
}  // namespace bounce::record
