// What every built-in picture holds, read back from its stored bytes: the stored form of its
// header, and its pixels through the same decoder the program uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/bmp.h"
#include "profiles/pictures.h"

namespace bounce {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{255, 0, 0};

// Reads four bytes as a little-endian number, lowest byte first, so the stored bytes 00 00 FF 00
// give 0x00FF0000. Each byte is widened to unsigned 32 bits before the shift, because a top byte
// of 0x80 or more would not fit a signed int. The span does not check the index, so the caller
// must make sure that at + 3 lies inside it.
std::uint32_t word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

// The 16-bit counterpart of word: bytes 18 00 give 24. The bytes are promoted to int for the shift
// and the result is at most 0xFFFF, so the cast loses nothing.
std::uint16_t half(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// One stored picture and the shape its file must have. The depth also settles the header: 32-bit
// pictures carry three colour masks after it, 24-bit ones do not.
struct StoredPicture {
    const char* name;
    const EmbeddedFile* file;
    int width;
    int height;
    int bitsPerPixel;
};

const StoredPicture kStored[] = {
    {"random field 240", &pictures::randomField240, 240, 240, 32},
    {"object 9", &pictures::object9, 9, 9, 24},
    {"object 15", &pictures::object15, 15, 15, 24},
    {"object 3", &pictures::object3, 3, 3, 24},
    {"white 200", &pictures::white200, 200, 200, 24},
    {"black 200", &pictures::black200, 200, 200, 24},
    {"dot 5", &pictures::dot5, 5, 5, 24},
    {"dot 10", &pictures::dot10, 10, 10, 24},
    {"dot 15", &pictures::dot15, 15, 15, 24},
    {"square 19", &pictures::square19, 19, 19, 24},
    {"white 500x705", &pictures::white500x705, 500, 705, 24},
    {"object wide 29", &pictures::objectWide29, 29, 29, 24},
    {"random field 511x705", &pictures::randomField511x705, 511, 705, 32},
    {"white 29", &pictures::white29, 29, 29, 24},
};

TEST(StoredForm, EveryPictureHasTheHeadersSizeAndDepthOfItsRole) {
    for (const StoredPicture& stored : kStored) {
        SCOPED_TRACE(stored.name);
        const std::span<const std::uint8_t> bytes = stored.file->bytes;
        // The fixed headers end at byte 54 and the reads below do not check their index, so a
        // shorter file must end the test here.
        ASSERT_GE(bytes.size(), 54u);
        const bool masked = stored.bitsPerPixel == 32;
        // The pixels start after the 14-byte file header and the 40-byte info header, 54 in all;
        // the three 4-byte masks of a 32-bit picture move them to 66.
        const std::uint32_t offset = masked ? 66 : 54;
        // Rows are padded to a multiple of four bytes. For object 9, 9 * 24 / 8 = 27 bytes become
        // (27 + 3) / 4 * 4 = 28; rows of 32-bit pixels are multiples of four already.
        const std::uint32_t rowBytes =
            (static_cast<std::uint32_t>(stored.width * stored.bitsPerPixel / 8) + 3) / 4 * 4;
        const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(stored.height);

        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(word(bytes, 2), bytes.size());
        EXPECT_EQ(word(bytes, 6), 0u);
        EXPECT_EQ(word(bytes, 10), offset);
        // Nothing may follow the pixels: object 9 has 54 + 9 * 28 = 306 bytes.
        EXPECT_EQ(bytes.size(), offset + imageSize);

        EXPECT_EQ(word(bytes, 14), 40u);
        EXPECT_EQ(static_cast<std::int32_t>(word(bytes, 18)), stored.width);
        // The height is read as signed because a bitmap stored from the top down has a negative
        // one; a positive value means that the bottom row comes first.
        EXPECT_EQ(static_cast<std::int32_t>(word(bytes, 22)), stored.height) << "bottom-up";
        EXPECT_EQ(half(bytes, 26), 1);
        EXPECT_EQ(half(bytes, 28), stored.bitsPerPixel);
        // Compression 3 says that colour masks follow the header, 0 says plain uncompressed
        // pixels.
        EXPECT_EQ(word(bytes, 30), masked ? 3u : 0u);
        EXPECT_EQ(word(bytes, 34), imageSize);
        EXPECT_EQ(word(bytes, 38), 0u) << "no resolution";
        EXPECT_EQ(word(bytes, 42), 0u) << "no resolution";
        EXPECT_EQ(word(bytes, 46), 0u) << "no colour table";
        EXPECT_EQ(word(bytes, 50), 0u);
        if (masked) {
            // The masks stand in the order red, green, blue and describe pixels stored as blue,
            // green, red and an unused byte.
            EXPECT_EQ(word(bytes, 54), 0x00FF0000u);
            EXPECT_EQ(word(bytes, 58), 0x0000FF00u);
            EXPECT_EQ(word(bytes, 62), 0x000000FFu);
        }

        // Padding is zero, and so is the top byte of every 32-bit pixel.
        const std::size_t usedBytes = static_cast<std::size_t>(stored.width) *
                                      static_cast<std::size_t>(stored.bitsPerPixel / 8);
        // Bad bytes are counted and checked once, so a damaged picture gives one failure instead
        // of thousands.
        int strayBytes = 0;
        for (std::size_t row = 0; row < static_cast<std::size_t>(stored.height); ++row) {
            const std::size_t start = offset + row * rowBytes;
            // For object 9 this visits only byte 27 of each 28-byte row; where the row needs no
            // padding the loop does not run.
            for (std::size_t i = usedBytes; i < rowBytes; ++i) {
                strayBytes += bytes[start + i] != 0 ? 1 : 0;
            }
            // Steps through bytes 3, 7, 11 and so on, the fourth of each pixel. With masked false
            // the loop ends at once, since in 24-bit rows these bytes are colour.
            for (std::size_t i = 3; masked && i < usedBytes; i += 4) {
                strayBytes += bytes[start + i] != 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(strayBytes, 0);

        const Picture picture = decodeBmp(bytes);
        EXPECT_EQ(picture.width, stored.width);
        EXPECT_EQ(picture.height, stored.height);
    }
}

TEST(PlainPictures, AreUniform) {
    const struct {
        const char* name;
        const EmbeddedFile* file;
        Rgb colour;
    } rows[] = {
        {"white 200", &pictures::white200, kWhite},
        {"black 200", &pictures::black200, kBlack},
        {"square 19", &pictures::square19, kBlack},
        {"white 500x705", &pictures::white500x705, kWhite},
        {"white 29", &pictures::white29, kWhite},
        {"object 3", &pictures::object3, kBlack},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Picture picture = decodeBmp(row.file->bytes);
        int others = 0;
        for (const Rgb pixel : picture.pixels) {
            // Counts the pixels that differ. A picture without pixels would pass here, but the
            // sizes are checked by the test of the stored form.
            others += pixel == row.colour ? 0 : 1;
        }
        EXPECT_EQ(others, 0);
    }
}

// ---- The random dot fields ----

// Cell of a pixel along one axis: the first cell is 1 pixel, then 3 pixels each.
int cellOf(int pixel) {
    // Pixels 1 to 3 give 0 / 3 + 1 = 1 and pixel 4 gives 3 / 3 + 1 = 2. The last pixel of a
    // 240-wide field, 239, gives 238 / 3 + 1 = 80, which makes 81 cells.
    return pixel == 0 ? 0 : (pixel - 1) / 3 + 1;
}

struct FieldExpectation {
    const char* name;
    const EmbeddedFile* file;
    int columns;
    int rows;
    int blackCells;
    int blackPixels;  // -1: not fixed
};

// Cells at the edges are smaller than 3 by 3, so the pixel count is not nine times the cell count:
// 3204 * 9 would be 28836, not 28083. In a side of 240 the first cell has 1 pixel, 79 cells have
// 3, and the last has the 2 that remain. A width of 511 is 1 + 170 * 3 and comes out even.
const FieldExpectation kFields[] = {
    {"random field 240", &pictures::randomField240, 81, 81, 3204, 28083},
    {"random field 511x705", &pictures::randomField511x705, 171, 236, 20154, -1},
};

class RandomField : public ::testing::TestWithParam<FieldExpectation> {
  protected:
    void SetUp() override { picture = decodeBmp(GetParam().file->bytes); }

    // The colour of each cell, from the cell's first pixel.
    std::vector<std::vector<bool>> cells() const {
        std::vector<std::vector<bool>> black(
            static_cast<std::size_t>(GetParam().rows),
            std::vector<bool>(static_cast<std::size_t>(GetParam().columns)));
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Every pixel of a cell writes the same entry, so the one visited last, at the
                // cell's lower right, decides it. This is the colour of the whole cell only
                // because all its pixels agree, which the grid test checks.
                black[static_cast<std::size_t>(cellOf(y))][static_cast<std::size_t>(cellOf(x))] =
                    picture.at(x, y) == kBlack;
            }
        }
        return black;
    }

    Picture picture;
};

TEST_P(RandomField, EveryCellIsOneColourOnAGridStartingOnePixelIn) {
    // The grid size must be right before anything else counts: cells uses these numbers to size
    // its table and indexes it with cellOf unchecked.
    ASSERT_EQ(cellOf(picture.width - 1) + 1, GetParam().columns);
    ASSERT_EQ(cellOf(picture.height - 1) + 1, GetParam().rows);
    int offGrid = 0;
    int neitherBlackNorWhite = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgb pixel = picture.at(x, y);
            neitherBlackNorWhite += pixel == kBlack || pixel == kWhite ? 0 : 1;
            // The first pixel of the pixel's cell, left and up.
            const int firstX = cellOf(x) == 0 ? 0 : (cellOf(x) - 1) * 3 + 1;
            // The inverse of cellOf: pixel 5 lies in cell 2, whose first pixel is (2 - 1) * 3 + 1
            // = 4.
            const int firstY = cellOf(y) == 0 ? 0 : (cellOf(y) - 1) * 3 + 1;
            offGrid += pixel == picture.at(firstX, firstY) ? 0 : 1;
        }
    }
    EXPECT_EQ(neitherBlackNorWhite, 0);
    EXPECT_EQ(offGrid, 0);
}

TEST_P(RandomField, HasExactlyItsCountsOfBlackCellsAndPixels) {
    const auto black = cells();
    int blackCells = 0;
    for (const auto& row : black) {
        for (const bool cell : row) {
            blackCells += cell ? 1 : 0;
        }
    }
    EXPECT_EQ(blackCells, GetParam().blackCells);
    // A count of -1 in the table skips the pixel check; the black cells are checked either way.
    if (GetParam().blackPixels >= 0) {
        int blackPixels = 0;
        for (const Rgb pixel : picture.pixels) {
            blackPixels += pixel == kBlack ? 1 : 0;
        }
        EXPECT_EQ(blackPixels, GetParam().blackPixels);
    }
}

TEST_P(RandomField, NeighbouringCellsAgreeAboutHalfTheTime) {
    const auto black = cells();
    int sameAcross = 0;
    int pairsAcross = 0;
    int sameDown = 0;
    int pairsDown = 0;
    // Runs of one colour along rows: independent cells make long runs rare.
    int longestRun = 0;
    for (std::size_t row = 0; row < black.size(); ++row) {
        // A run starts again with each row, so the end of one row is never joined to the beginning
        // of the next.
        int run = 1;
        for (std::size_t column = 0; column < black[row].size(); ++column) {
            if (column > 0) {
                ++pairsAcross;
                // The first column has no left neighbour and the first row none above, so the 81
                // by 81 field gives 80 * 81 = 6480 pairs in each direction.
                const bool same = black[row][column] == black[row][column - 1];
                sameAcross += same ? 1 : 0;
                run = same ? run + 1 : 1;
                longestRun = std::max(longestRun, run);
            }
            if (row > 0) {
                ++pairsDown;
                sameDown += black[row][column] == black[row - 1][column] ? 1 : 0;
            }
        }
    }
    const double across = static_cast<double>(sameAcross) / pairsAcross;
    const double down = static_cast<double>(sameDown) / pairsDown;
    // Cells that are black or white independently and about equally often agree with a neighbour
    // half the time. In the smaller field 3204 of 6561 cells are black, which gives about 0.50.
    // The limits allow 2916 to 3564 equal pairs out of 6480; stripes or a checkerboard would fall
    // far outside.
    EXPECT_GE(across, 0.45);
    EXPECT_LE(across, 0.55);
    EXPECT_GE(down, 0.45);
    EXPECT_LE(down, 0.55);
    EXPECT_LE(longestRun, 24);
}

TEST_P(RandomField, NoTwoRowsOfCellsAreAlike) {
    const auto black = cells();
    for (std::size_t a = 0; a < black.size(); ++a) {
        // Compares each pair of rows once, also those far apart: 3240 pairs in the smaller field
        // and 27730 in the wide one. A block of rows repeated further down would pass the
        // neighbour shares but fail here.
        for (std::size_t b = a + 1; b < black.size(); ++b) {
            EXPECT_NE(black[a], black[b]) << "rows " << a << " and " << b;
        }
    }
}

// The suffix is chosen by the pixel count because the names in the table contain spaces, which
// GoogleTest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(Both, RandomField, ::testing::ValuesIn(kFields), [](const auto& info) {
    return std::string(info.param.blackPixels >= 0 ? "Field240" : "FieldWide");
});

TEST(RandomFields, TheFullBuildsFieldOccursNowhereInTheWideOne) {
    const Picture small = decodeBmp(pictures::randomField240.bytes);
    const Picture wide = decodeBmp(pictures::randomField511x705.bytes);
    int placements = 0;
    int matches = 0;
    for (int top = 0; top + small.height <= wide.height; ++top) {
        for (int left = 0; left + small.width <= wide.width; ++left) {
            ++placements;
            bool same = true;
            // Both loops stop at the first differing pixel. Without that, each of the 126752
            // placements would compare all 57600 pixels.
            for (int y = 0; y < small.height && same; ++y) {
                for (int x = 0; x < small.width && same; ++x) {
                    same = small.at(x, y) == wide.at(left + x, top + y);
                }
            }
            matches += same ? 1 : 0;
        }
    }
    // Makes sure that the search covered all 272 * 466 placements; if the loops had not run,
    // finding no match would prove nothing.
    EXPECT_EQ(placements, (511 - 240 + 1) * (705 - 240 + 1));
    EXPECT_EQ(matches, 0);
}

// ---- The dots ----

struct DotExpectation {
    const char* name;
    const EmbeddedFile* file;
    int size;
    int black;
    int grey;
    int white;
    const char* diameter;  // of a disc of the dot's dark area, to two decimals
};

// Black, grey and white add up to the whole square: 11 + 11 + 3 = 25, 57 + 24 + 19 = 100 and 133 +
// 52 + 40 = 225.
const DotExpectation kDots[] = {
    {"dot 5", &pictures::dot5, 5, 11, 11, 3, "4.65"},
    {"dot 10", &pictures::dot10, 10, 57, 24, 19, "9.35"},
    {"dot 15", &pictures::dot15, 15, 133, 52, 40, "14.04"},
};

TEST(Dots, HaveTheirCountsOfBlackGreyAndWhiteAndTheirDarkArea) {
    for (const DotExpectation& dot : kDots) {
        SCOPED_TRACE(dot.name);
        const Picture picture = decodeBmp(dot.file->bytes);
        ASSERT_EQ(picture.width, dot.size);
        ASSERT_EQ(picture.height, dot.size);
        int black = 0;
        int grey = 0;
        int white = 0;
        int notGrey = 0;
        double area = 0;
        for (const Rgb pixel : picture.pixels) {
            // The counts below look only at red, which is enough as long as the three channels are
            // equal, so this is checked too.
            notGrey += pixel.red == pixel.green && pixel.green == pixel.blue ? 0 : 1;
            black += pixel.red == 0 ? 1 : 0;
            white += pixel.red == 255 ? 1 : 0;
            grey += pixel.red != 0 && pixel.red != 255 ? 1 : 0;
            // A black pixel adds 1, a white one 0 and a grey one its dark share: 124 adds about
            // 0.51. For the smallest dot the sum is about 16.95, and 2 * sqrt(16.95 / pi) gives
            // 4.65.
            area += 1.0 - pixel.red / 255.0;
        }
        EXPECT_EQ(notGrey, 0);
        EXPECT_EQ(black, dot.black);
        EXPECT_EQ(grey, dot.grey);
        EXPECT_EQ(white, dot.white);
        char diameter[16];
        // Formatting to two decimals before comparing lets the table hold the rounded value and
        // needs no tolerance.
        std::snprintf(diameter, sizeof diameter, "%.2f", 2.0 * std::sqrt(area / std::numbers::pi));
        EXPECT_STREQ(diameter, dot.diameter);
    }
}

// A disc, however cut by the picture's edge, meets every row and column in one piece, and its
// black core does too; grey lies only between the core and the white surround.
TEST(Dots, AreOneRoundBlobWithGreyOnlyAtItsEdge) {
    for (const DotExpectation& dot : kDots) {
        SCOPED_TRACE(dot.name);
        const Picture picture = decodeBmp(dot.file->bytes);
        // Counts how often a line enters the area that belongs asks for. One entry or none passes,
        // so rows without any black, such as the top row of the smallest dot, are fine; a gap
        // inside the area makes a second entry and fails.
        auto onePiece = [&](bool byRow, int line, auto belongs) {
            int pieces = 0;
            bool inside = false;
            for (int i = 0; i < dot.size; ++i) {
                const Rgb pixel = byRow ? picture.at(i, line) : picture.at(line, i);
                const bool now = belongs(pixel.red);
                pieces += now && !inside ? 1 : 0;
                inside = now;
            }
            return pieces <= 1;
        };
        // Anything short of full white counts as part of the disc, even a grey of 253.
        const auto dark = [](int grey) { return grey < 255; };
        const auto core = [](int grey) { return grey == 0; };
        for (int line = 0; line < dot.size; ++line) {
            SCOPED_TRACE(line);
            EXPECT_TRUE(onePiece(true, line, dark));
            EXPECT_TRUE(onePiece(false, line, dark));
            EXPECT_TRUE(onePiece(true, line, core));
            EXPECT_TRUE(onePiece(false, line, core));
        }
        // No black pixel touches a white one across or down.
        int blackNextToWhite = 0;
        for (int y = 0; y < dot.size; ++y) {
            for (int x = 0; x < dot.size; ++x) {
                if (picture.at(x, y).red != 0) {
                    continue;
                }
                const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto& n : neighbours) {
                    // Neighbours beyond the picture's edge are skipped; the smallest dot has black
                    // pixels right at its left edge.
                    if (n[0] >= 0 && n[0] < dot.size && n[1] >= 0 && n[1] < dot.size) {
                        blackNextToWhite += picture.at(n[0], n[1]).red == 255 ? 1 : 0;
                    }
                }
            }
        }
        EXPECT_EQ(blackNextToWhite, 0);
    }
}

TEST(Dots, TheSmallestIsExactlyAsListed) {
    // Indexed by row and then column, top row first, while the file stores the bottom row first.
    // The top and bottom rows differ, so a decoder that turned the picture upside down would fail.
    const int greys[5][5] = {
        {255, 124, 66, 157, 255}, {101, 0, 0, 0, 155},    {0, 0, 0, 0, 56},
        {73, 0, 0, 0, 115},       {253, 83, 0, 105, 255},
    };
    const Picture picture = decodeBmp(pictures::dot5.bytes);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            SCOPED_TRACE(::testing::Message() << "(" << x << ", " << y << ")");
            const auto grey = static_cast<std::uint8_t>(greys[y][x]);
            EXPECT_EQ(picture.at(x, y), (Rgb{grey, grey, grey}));
        }
    }
}

// ---- The objects ----

char letterOf(Rgb pixel) {
    // Only pure black, white and red have a letter. Any other colour becomes a question mark,
    // which stands in none of the expected maps and so makes the comparison fail.
    if (pixel == kBlack) {
        return 'K';
    }
    if (pixel == kWhite) {
        return 'W';
    }
    return pixel == kRed ? 'R' : '?';
}

// Writes the picture as one string per row, top row first, so that a failed comparison prints
// something that can be read as a picture.
std::vector<std::string> mapOf(const Picture& picture) {
    std::vector<std::string> rows;
    for (int y = 0; y < picture.height; ++y) {
        std::string row;
        for (int x = 0; x < picture.width; ++x) {
            row += letterOf(picture.at(x, y));
        }
        rows.push_back(row);
    }
    return rows;
}

struct LetterCounts {
    int red = 0;
    int black = 0;
    int white = 0;
};

// Question marks are counted nowhere, so with an unexpected colour the three counts add up to less
// than the number of pixels.
LetterCounts countLetters(const std::vector<std::string>& rows) {
    LetterCounts counts;
    for (const std::string& row : rows) {
        for (const char letter : row) {
            counts.red += letter == 'R' ? 1 : 0;
            counts.black += letter == 'K' ? 1 : 0;
            counts.white += letter == 'W' ? 1 : 0;
        }
    }
    return counts;
}

TEST(Objects, FullBuildObjectsFollowTheirPixelMaps) {
    const struct {
        const char* name;
        const EmbeddedFile* file;
        std::vector<std::string> map;
        LetterCounts counts;
    } rows[] = {
        {"object 9",
         &pictures::object9,
         {"RRKKWWWRR", "RRKKWWWRR", "WKKKWWWKK", "WKKKWWWKK", "KWWWWWWKK", "KWWWWWWKK", "KWWWWWWKK",
          "RRKKWWWRR", "RRKKWWWRR"},
         {16, 27, 38}},
        {"object 15",
         &pictures::object15,
         {"RRRRWWWWWWWRRRR", "RRRRWWWKKKKRRRR", "RRKKWWWKKKKKKRR", "RRKKWWWKKKKKKRR",
          "WWWWWWWKKKKKKKK", "WWWWWWWKKKKKKKK", "WWWWWWWKKKKKKKK", "WKKKWWWWWWKKKKK",
          "WKKKWWWWWWKKKKK", "WKKKWWWWWWKKKKK", "WWWWWWWKKKWWWKK", "RRWWWWWKKKWWWRR",
          "RRWWWWWKKKWWWRR", "RRRRWWWWWWKRRRR", "RRRRWWWWWWKRRRR"},
         {48, 81, 96}},
        {"object 3", &pictures::object3, {"KKK", "KKK", "KKK"}, {0, 9, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto map = mapOf(decodeBmp(row.file->bytes));
        EXPECT_EQ(map, row.map);
        // The counts come from the decoded map, so they also guard against a slip in the map as
        // typed above. They fill the square: 16 + 27 + 38 = 81 and 48 + 81 + 96 = 225.
        const LetterCounts counts = countLetters(map);
        EXPECT_EQ(counts.red, row.counts.red);
        EXPECT_EQ(counts.black, row.counts.black);
        EXPECT_EQ(counts.white, row.counts.white);
    }
}

TEST(Objects, WideObjectIsABlackDiscWithTwelveWhiteSquaresInRed) {
    // Red pixels coming in from the left and the right of each row.
    const int red[29][2] = {
        {12, 12}, {9, 8}, {7, 7}, {6, 5}, {4, 4}, {4, 3}, {3, 3}, {2, 2}, {2, 1},   {1, 1},
        {1, 1},   {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, {1, 1},   {1, 1},
        {2, 1},   {2, 2}, {3, 3}, {4, 3}, {4, 4}, {6, 6}, {7, 7}, {9, 9}, {12, 12},
    };
    // Left column and top row of each white square, 3 pixels to a side.
    const int squares[12][2] = {{12, 2},  {18, 3},  {7, 7},  {23, 7},  {14, 8},  {3, 12},
                                {20, 13}, {11, 14}, {6, 18}, {15, 19}, {20, 19}, {12, 24}};
    std::vector<std::string> expected;
    for (const auto& margins : red) {
        // Builds the disc without its squares: the top row is 12 red, 29 - 12 - 12 = 5 black and
        // 12 red.
        expected.push_back(
            std::string(static_cast<std::size_t>(margins[0]), 'R') +
            std::string(static_cast<std::size_t>(29 - margins[0] - margins[1]), 'K') +
            std::string(static_cast<std::size_t>(margins[1]), 'R'));
    }
    for (const auto& square : squares) {
        for (int y = square[1]; y < square[1] + 3; ++y) {
            for (int x = square[0]; x < square[0] + 3; ++x) {
                // This also catches two squares that overlap, since the first one has already
                // turned the shared pixel into W.
                ASSERT_EQ(expected[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], 'K')
                    << "every square lies on black";
                expected[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = 'W';
            }
        }
    }
    const auto map = mapOf(decodeBmp(pictures::objectWide29.bytes));
    EXPECT_EQ(map, expected);
    const LetterCounts counts = countLetters(map);
    // The numbers fit together: twelve squares of 9 pixels make 108 white, and 202 + 531 + 108 =
    // 841 = 29 * 29.
    EXPECT_EQ(counts.red, 202);
    EXPECT_EQ(counts.black, 531);
    EXPECT_EQ(counts.white, 108);
}

}  // namespace
}  // namespace bounce
