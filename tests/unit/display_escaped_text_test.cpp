// A name from the command line or the environment as the messages show it: on one line, every
// control character escaped, printable UTF-8 as it is.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "display/escaped_text.h"

namespace bounce {
namespace {

struct EscapeCase {
    std::string name;
    std::string given;
    std::string shown;
};

// Failures name the case, not its bytes, which could be the very controls under test.
void PrintTo(const EscapeCase& c, std::ostream* out) {
    *out << c.name;
}

class EscapedText : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapedText, ShowsTheTextOnOneLineWithItsControlsEscaped) {
    EXPECT_EQ(escapedText(GetParam().given), GetParam().shown);
}

// The characters that stay as they are, written as \u escapes, are UTF-8 in the literals; the
// bytes that are escaped are written as they are escaped.
const EscapeCase kCases[] = {
    {"Empty", "", ""},
    {"MonitorName", "DP-1", "DP-1"},
    {"PrintableAscii", " !\"#~/.:=", " !\"#~/.:="},
    {"Newline", "a\nb", "a\\nb"},
    {"Tab", "a\tb", "a\\tb"},
    {"EscapeSequence", "\x1b[31mRED", "\\e[31mRED"},
    {"CarriageReturn", "a\rb", "a\\x0db"},
    {"Nul", std::string("a\0b", 3), "a\\x00b"},
    {"Bell", "\a", "\\x07"},
    {"Backspace", "\b", "\\x08"},
    {"UnitSeparator", "\x1f", "\\x1f"},
    {"Delete", "a\x7f", "a\\x7f"},
    {"Backslash", "a\\nb", "a\\\\nb"},
    {"Umlauts", "zuf\u00e4llig GR\u00d6\u00dfER", "zuf\u00e4llig GR\u00d6\u00dfER"},
    {"NoBreakSpaceAfterTheC1Controls", "a\u00a0b", "a\u00a0b"},
    {"EuroSign", "\u20ac", "\u20ac"},
    {"Emoji", "\U0001f600", "\U0001f600"},
    {"LastCharacter", "\U0010ffff", "\U0010ffff"},
    {"NextLineC1", "a\xc2\x85", "a\\xc2\\x85"},
    {"ControlSequenceIntroducerC1", "\xc2\x9b[31m", "\\xc2\\x9b[31m"},
    {"LoneContinuationByte", "a\x80", "a\\x80"},
    {"RawControlSequenceIntroducerByte", "\x9b[31m", "\\x9b[31m"},
    {"TruncatedCharacter", "a\xc3", "a\\xc3"},
    {"LeadFollowedByNewline", "\xc3\n", "\\xc3\\n"},
    {"OverlongNewline", "\xc0\x8a", "\\xc0\\x8a"},
    {"OverlongSlash", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
    {"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"PastTheLastCharacter", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
};

INSTANTIATE_TEST_SUITE_P(Cases, EscapedText, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EscapeCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace bounce
