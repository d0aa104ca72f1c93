// What bounce-record's command line turns into: the choices a Start reads, the deliverable,
// the files. Expected values are the forms' start selections and the item lists of the
// properties dialog, written out here.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "record/arguments.h"

namespace bounce::record {
namespace {

Settings parse(std::vector<std::string_view> arguments) {
    return parseArguments(arguments).settings;
}

TEST(Arguments, StartFromTheSelectionsTheFormsShowAtStartUp) {
    const Settings s = parse({"bounce9", "--out", "frames"});
    EXPECT_EQ(s.profile->version.name, "bounce9");
    EXPECT_EQ(s.outDirectory, "frames");
    EXPECT_EQ(s.steps, 600);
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

TEST(Arguments, NameEachDeliverable) {
    for (const char* name : {"bounce9", "bounce15", "bounce3", "bouncewide"}) {
        EXPECT_EQ(parse({"--out", "x", name}).profile->version.name, name);
    }
}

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

TEST_P(Choice, TakesTheCaptionInAnyCaseOrTheIndex) {
    const ChoiceCase& c = GetParam();
    const Settings s = parse({c.deliverable, "--out", "x", c.option, c.choice});
    EXPECT_EQ(s.choices.item(c.group), c.item);
}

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

TEST(Arguments, TransferTestTakesTheDirectionsIntoTheSecondColumn) {
    const Settings s = parse({"bounce9", "--out", "x", "--transfer-test", "--left", "horizontal",
                              "--right", "vertikal"});
    EXPECT_TRUE(s.choices.transferTestChecked);
    EXPECT_EQ(s.choices.RadioGroup3, 2);
    EXPECT_EQ(s.choices.RadioGroup5, 3);
    EXPECT_EQ(s.choices.RadioGroup2, 0);
    EXPECT_EQ(s.choices.RadioGroup4, 0);
}

TEST(Arguments, BackgroundRrggbbBecomesTheColourDialogsValue) {
    EXPECT_EQ(parse({"bounce9", "--out", "x", "--background", "123456"}).choices.backgroundColour,
              0x563412);
    EXPECT_EQ(parse({"bounce9", "--out", "x", "--background", "ff0000"}).choices.backgroundColour,
              0x0000FF);
}

TEST(Arguments, SpeedStepsDepthAndVideo) {
    const Settings s = parse({"bouncewide", "--out=frames", "--speed=0", "--steps", "99999",
                              "--depth", "16", "--video", "run.mkv", "--refresh", "75"});
    EXPECT_EQ(s.outDirectory, "frames");
    EXPECT_EQ(s.choices.trackBarPosition, 0);
    EXPECT_EQ(s.steps, 99999);
    EXPECT_EQ(s.format, PixelFormat::Rgb565);
    EXPECT_EQ(s.video, std::filesystem::path("run.mkv"));
    EXPECT_EQ(s.refresh, 75);
    EXPECT_EQ(parse({"bounce9", "--out", "x", "--video", "v.mkv"}).refresh, 60);
    EXPECT_EQ(parse({"bounce9", "--out", "x", "--speed", "10"}).choices.trackBarPosition, 10);
    EXPECT_EQ(parse({"bounce9", "--out", "x", "--depth", "32"}).format, PixelFormat::Xrgb8888);
    EXPECT_EQ(parse({"bounce9", "--out", "x", "--depth", "15"}).format, PixelFormat::Rgb555);
}

TEST(Arguments, HelpAsksForTheUsageWhateverElseIsGiven) {
    const std::vector<std::string_view> arguments{"--help", "nonsense"};
    EXPECT_TRUE(parseArguments(arguments).help);
}

}  // namespace
}  // namespace bounce::record
