// The picture generator: it still makes exactly the pictures that are built in, and its
// parts do what the pictures rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "display/bmp.h"
#include "profiles/pictures.h"
#include "tools/pictures/bmp_writer.h"
#include "tools/pictures/disc_dot.h"
#include "tools/pictures/picture_files.h"
#include "tools/pictures/random_field.h"
#include "tools/pictures/splitmix64.h"

namespace bounce {
namespace {

using pictures::BitDepth;

// The stored pictures by file name.
const std::map<std::string_view, const EmbeddedFile*>& builtInFiles() {
    // The map is built on the first call and kept for the rest of the run. It holds names and
    // pointers taken from kStoredPictures and copies no picture bytes.
    static const std::map<std::string_view, const EmbeddedFile*> files = [] {
        std::map<std::string_view, const EmbeddedFile*> byName;
        for (const pictures::StoredPicture& stored : pictures::kStoredPictures) {
            // emplace keeps the first entry when a name repeats, so two stored pictures of one
            // name would leave the map shorter than the list.
            byName.emplace(stored.file, stored.bytes);
        }
        return byName;
    }();
    return files;
}

TEST(Generator, MakesEveryBuiltInPictureByteForByte) {
    const auto made = pictures::makePictureFiles();
    // The loop below looks up only what was made, so a built-in picture that is no longer made
    // shows up in this count instead.
    ASSERT_EQ(made.size(), builtInFiles().size());
    for (const pictures::PictureFile& file : made) {
        SCOPED_TRACE(std::string(file.name));
        const auto builtIn = builtInFiles().find(file.name);
        ASSERT_NE(builtIn, builtInFiles().end()) << "a picture the build does not know";
        const std::span<const std::uint8_t> expected = builtIn->second->bytes;
        // The sizes must agree before std::equal runs: it is given no end for the expected bytes
        // and would read past them if the made file were longer.
        ASSERT_EQ(file.bytes.size(), expected.size());
        // EXPECT lets the loop go on to the next file, so one run can name several pictures that
        // differ.
        EXPECT_TRUE(std::equal(file.bytes.begin(), file.bytes.end(), expected.begin()))
            << "run make_pictures profiles/pictures and commit what changed";
    }
}

// Both calls run in one process, so this catches state that the first call leaves behind for the
// second.
TEST(Generator, MakesTheSameBytesEveryTime) {
    const auto first = pictures::makePictureFiles();
    const auto second = pictures::makePictureFiles();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(std::string(first[i].name));
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_EQ(first[i].bytes, second[i].bytes);
    }
}

TEST(SplitMix64, GivesTheReferenceSequence) {
    // The first outputs of the published splitmix64 for the seed 0.
    pictures::SplitMix64 random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(random.next(), 0x06C45D188009454Fu);
}

TEST(SplitMix64, BelowStaysUnderItsBoundAndReachesEveryValue) {
    // The bound is also the seed, so each run draws the same values. For bound 100, 2000 draws
    // come to about 20 a value, which makes a gap very unlikely; bound 1 allows only 0.
    for (const std::uint64_t bound : {1u, 2u, 3u, 7u, 100u}) {
        SCOPED_TRACE(bound);
        pictures::SplitMix64 random(bound);
        std::vector<int> seen(bound);
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t value = random.below(bound);
            // This has to stop the test, as the next line uses the value as an index into a vector
            // of bound elements.
            ASSERT_LT(value, bound);
            ++seen[value];
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0);
    }
}

// A picture whose every pixel differs from its neighbours, so that a swapped row, a lost
// column or a byte out of place shows.
Picture patterned(int width, int height) {
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixels are appended row by row from the top. The casts wrap at 256: x = 8, y = 0
            // gives red 296 - 256 = 40. Green depends on the row alone (1, 54, 107 for the first
            // three), so exchanged rows differ in every pixel.
            picture.pixels.push_back(Rgb{static_cast<std::uint8_t>(x * 37 + y),
                                         static_cast<std::uint8_t>(y * 53 + 1),
                                         static_cast<std::uint8_t>(x * 11 + y * 7 + 2)});
        }
    }
    return picture;
}

TEST(BmpWriter, WhatItWritesDecodesToTheSamePictureAtEveryRowPadding) {
    for (const BitDepth depth : {BitDepth::Bgr24, BitDepth::Masked32}) {
        // A 24-bit row takes 3 bytes a pixel and is filled up to a multiple of 4, so widths 1 to 5
        // need 1, 2, 3, 0 and 1 bytes of padding. 32-bit rows need none.
        for (int width = 1; width <= 5; ++width) {
            for (const int height : {1, 2, 3}) {
                SCOPED_TRACE(::testing::Message()
                             << static_cast<int>(depth) << " bits, " << width << " x " << height);
                const Picture picture = patterned(width, height);
                const auto bytes = pictures::encodeBmp(picture, depth);
                const Picture decoded = decodeBmp(bytes);
                EXPECT_EQ(decoded.width, width);
                EXPECT_EQ(decoded.height, height);
                EXPECT_EQ(decoded.pixels, picture.pixels);
            }
        }
    }
}

TEST(BmpWriter, StoresRowsBottomUpAsBlueGreenRed) {
    // 2 x 2: top row red, white; bottom row black, (1, 2, 3).
    const Picture picture{2, 2, {{255, 0, 0}, {255, 255, 255}, {0, 0, 0}, {1, 2, 3}}};
    const auto bytes = pictures::encodeBmp(picture, BitDepth::Bgr24);
    // The pixels start after the 14-byte file header and the 40-byte info header. Taking
    // everything up to the end also shows up stray bytes after the last row.
    const std::vector<std::uint8_t> pixels(bytes.begin() + 54, bytes.end());
    const std::vector<std::uint8_t> expected{0, 0, 0,   3,   2,   1,   0, 0,  // bottom row, padded
                                             0, 0, 255, 255, 255, 255, 0, 0};
    EXPECT_EQ(pixels, expected);
}

TEST(DiscDot, NudgingReachesTheDarknessAndTouchesOnlyGreys) {
    const struct {
        std::vector<std::uint8_t> greys;
        // A positive change asks for a darker picture: with a single grey of 2, +1 takes it to 1,
        // while +2 would take it to 0 and turn it into a black pixel.
        int change;
        bool possible;
    } rows[] = {
        {{0, 128, 255, 200}, +5, true},
        {{0, 128, 255, 200}, -7, true},
        {{0, 2, 255}, +1, true},     // a grey may darken to 1
        {{0, 2, 255}, +2, false},    // ... but never to black
        {{0, 253, 255}, -1, true},   // and lighten to 254
        {{0, 253, 255}, -2, false},  // ... but never to white
        {{0, 255}, 0, true},
        {{0, 255}, +1, false},  // no grey to take it up
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "change " << row.change);
        Picture picture{static_cast<int>(row.greys.size()), 1, {}};
        for (const std::uint8_t grey : row.greys) {
            picture.pixels.push_back(Rgb{grey, grey, grey});
        }
        const pictures::GreyCounts before = pictures::countGreys(picture);
        // nudgeDarkness takes the total to reach, not the difference, and changes the picture in
        // place, so the counts and the target are worked out before the call.
        const int target = pictures::darkness(picture) + row.change;
        ASSERT_EQ(pictures::nudgeDarkness(picture, target), row.possible);
        const pictures::GreyCounts after = pictures::countGreys(picture);
        // The three counts are compared for the impossible rows too: a refused nudge may not turn
        // a grey black or white either.
        EXPECT_EQ(after.black, before.black);
        EXPECT_EQ(after.grey, before.grey);
        EXPECT_EQ(after.white, before.white);
        if (row.possible) {
            EXPECT_EQ(pictures::darkness(picture), target);
        }
    }
}

TEST(DiscDot, DarknessOfDiameterRoundsAreaTimes255) {
    // The area is pi / 4 times the diameter squared. For 9.35 the product with 255 is about
    // 17508.7 and for 14.04 about 39478.8, so cutting off the fraction would miss both values by
    // one.
    EXPECT_EQ(pictures::darknessOfDiameter(9.35), 17509);   // 255 * 68.660
    EXPECT_EQ(pictures::darknessOfDiameter(14.04), 39479);  // 255 * 154.818
}

TEST(DiscDot, ACoveredPixelIsBlackAnUntouchedOneWhiteAndAnEdgeOneGrey) {
    // A circle of radius 2 pixels around the centre of a 6 x 6 picture.
    const Picture disc = pictures::drawDisc({6, 96, 96, 64, 64});
    // The centre is at (3, 3), where four pixels meet. The far corner of pixel (2, 2) is 1.41
    // pixels away, inside the radius of 2, so the pixel is wholly covered.
    EXPECT_EQ(disc.at(2, 2).red, 0);
    EXPECT_EQ(disc.at(3, 3).red, 0);
    // The nearest corner of this pixel, (1, 1), is 2.83 pixels from the centre, so the circle does
    // not reach it.
    EXPECT_EQ(disc.at(0, 0).red, 255);
    EXPECT_EQ(disc.at(5, 5).red, 255);
    const int edge = disc.at(1, 1).red;  // the circle cuts this one about in half
    EXPECT_GT(edge, 64);
    EXPECT_LT(edge, 192);
    // The dark area is the circle's, 4 pi pixels, to within the sampling.
    EXPECT_NEAR(pictures::darkness(disc) / 255.0, 4 * 3.14159265, 0.1);
}

TEST(RandomFieldSearch, MeetsASmallRequestExactly) {
    const pictures::FieldRequest requests[] = {
        {31, 31, 55, 435, 7},
        {20, 14, 30, pictures::kAnyPixelCount, 8},
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(::testing::Message() << request.width << " x " << request.height);
        const pictures::FoundField found = pictures::findField(request);
        EXPECT_EQ(found.field.blackCells(), request.blackCells);
        // kAnyPixelCount marks a request that leaves the number of black pixels open, so there is
        // nothing to compare it with.
        if (request.blackPixels != pictures::kAnyPixelCount) {
            EXPECT_EQ(found.field.blackPixels(), request.blackPixels);
        }
        const Picture picture = found.field.picture();
        EXPECT_EQ(picture.width, request.width);
        EXPECT_EQ(picture.height, request.height);
        // The black pixels are counted again in the drawn picture, so that the field's own count
        // is held against what is really drawn.
        int blackPixels = 0;
        for (const Rgb pixel : picture.pixels) {
            blackPixels += pixel == Rgb{0, 0, 0} ? 1 : 0;
        }
        EXPECT_EQ(blackPixels, found.field.blackPixels());
    }
}

// Each cell has an odd number of pixels, and 55 odd numbers add up to an odd sum, so the even 450
// is out of reach. The 435 of the test above can be made, for instance from 45 cells of 9 and 10
// of 3.
TEST(RandomFieldSearch, GivesUpOnACountTheCellsCannotMake) {
    // 11 x 11 cells of 1, 3 and 9 pixels: 55 of them make 450 black pixels in no way.
    EXPECT_THROW(pictures::findField({31, 31, 55, 450, 7}), std::runtime_error);
}

TEST(RandomFieldSearch, OccursWithinFindsACutOutAndNothingElse) {
    const Picture whole = patterned(9, 7);
    Picture part{3, 2, {}};
    // The cut-out is taken away from the top left corner, so a search that tries only the first
    // position fails.
    for (int y = 4; y < 6; ++y) {
        for (int x = 5; x < 8; ++x) {
            part.pixels.push_back(whole.at(x, y));
        }
    }
    EXPECT_TRUE(pictures::occursWithin(part, whole));
    // One bit in the last pixel is the smallest difference there is, and a comparison that stops a
    // pixel early would miss it.
    part.pixels.back().blue ^= 1;
    EXPECT_FALSE(pictures::occursWithin(part, whole));
    EXPECT_FALSE(pictures::occursWithin(whole, part)) << "larger than the picture it is sought in";
}

}  // namespace
}  // namespace bounce
