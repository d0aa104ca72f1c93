// How a run's pauses read in the stop line and in bounce-timing's reports.
#include <gtest/gtest.h>

#include <string>

#include "display/decimal_text.h"
#include "display/pause_report.h"

namespace bounce {
namespace {

// Checks the wording of a run's pauses in three renderings made from the same RunPauses: a clause
// for the stop line, text lines and JSON fields. Each table row pairs pauses in milliseconds with
// the three strings expected, and one parameterised test compares them whole, so spacing and line
// ends count too. A separate test pins the rounding of the decimal helper.
struct PauseReportCase {
    const char* name;
    RunPauses pauses;
    std::string clause;
    std::string textLines;
    std::string jsonFields;
};

class PauseReport : public ::testing::TestWithParam<PauseReportCase> {};

TEST_P(PauseReport, SaysHowLongAndWhy) {
    const PauseReportCase& c = GetParam();
    EXPECT_EQ(pauseClause(c.pauses), c.clause);
    EXPECT_EQ(pauseTextLines(c.pauses), c.textLines);
    EXPECT_EQ(pauseJsonFields(c.pauses), c.jsonFields);
}

// A reason is named as soon as its pause is above zero, even if it rounds away: 1 ms still reads
// as 0.0 s. JSON keeps the milliseconds and adds both reasons, 12000 + 1 giving 12.001. 950 ms
// reads as 0.9 because 0.95 as a double lies just under the tie.
INSTANTIATE_TEST_SUITE_P(
    Runs, PauseReport,
    ::testing::Values(
        PauseReportCase{"NoPause", RunPauses{}, "", "paused:                0.0 s\n",
                        "\"paused_s\": 0.000, \"paused_another_program_active_s\": 0.000, "
                        "\"paused_dialog_open_s\": 0.000"},
        PauseReportCase{"AnotherProgram", RunPauses{.anotherProgramActive = 3240},
                        ", paused 3.2 s: another program was active",
                        "paused:                3.2 s: another program was active\n",
                        "\"paused_s\": 3.240, \"paused_another_program_active_s\": 3.240, "
                        "\"paused_dialog_open_s\": 0.000"},
        PauseReportCase{"Dialog", RunPauses{.dialogOpen = 950}, ", paused 0.9 s: a dialog was open",
                        "paused:                0.9 s: a dialog was open\n",
                        "\"paused_s\": 0.950, \"paused_another_program_active_s\": 0.000, "
                        "\"paused_dialog_open_s\": 0.950"},
        PauseReportCase{"Both", RunPauses{.anotherProgramActive = 12000, .dialogOpen = 1},
                        ", paused 12.0 s: another program was active, paused 0.0 s: a dialog "
                        "was open",
                        "paused:                12.0 s: another program was active\n"
                        "paused:                0.0 s: a dialog was open\n",
                        "\"paused_s\": 12.001, \"paused_another_program_active_s\": 12.000, "
                        "\"paused_dialog_open_s\": 0.001"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DecimalText, HasAPointAndTheDigitsAsked) {
    EXPECT_EQ(decimalText(60.0431, 3), "60.043");
    EXPECT_EQ(decimalText(60.0, 2), "60.00");
    // Rounding may carry through every digit into the whole part.
    EXPECT_EQ(decimalText(59.9999, 3), "60.000");
    EXPECT_EQ(decimalText(0.0, 1), "0.0");
    // The value .25 is exact in binary, so this is a true tie and goes to the even digit, 2.
    EXPECT_EQ(decimalText(1234567.25, 1), "1234567.2");
}

}  // namespace
}  // namespace bounce
