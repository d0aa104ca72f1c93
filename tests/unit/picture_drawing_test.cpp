// How each deliverable's pictures come out on the stimulus fields: the real picture lists,
// drawn by real drawing controls onto recorded screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/drawing_control.h"
#include "display/pixel_format.h"
#include "profiles/bounce15.h"
#include "profiles/bounce3.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"
#include "profiles/picture_lists.h"
#include "recording_output.h"

namespace bounce {
namespace {

using testing::RecordingOutput;

// A colour no picture has, so that whatever a picture leaves alone stays recognisable.
constexpr Colour kMarker = 0x00406080;  // 0x00BBGGRR

// One stimulus field of a deliverable: its own list, control and screen, set up.
struct Field {
    // Sets the control up at once, so a test can fill and draw as soon as the object exists. The
    // format is that of the simulated screen.
    Field(const BuildProfile& profile, const ControlGeometry& geometry,
          PixelFormat format = PixelFormat::Xrgb8888)
        : screen(format),
          pictures(makePictureList(profile.fields)),
          control(screen, pictures, geometry) {
        control.setUp();
    }

    // Encodes a colour in the format of this field's surface, so that expected values can be
    // compared directly with what pixel returns, whatever the format.
    DeviceColour device(Rgb rgb) const { return encodePixel(control.surface().format(), rgb); }
    DeviceColour pixel(int x, int y) const { return control.surface().pixel(x, y); }
    const Picture& picture(int index) const { return pictures.item(index).picture; }
    void fill(Colour colour) { FillSurface(control, ToDeviceColor(control, colour)); }
    void draw(int index, int x, int y) { DrawPicture(pictures, index, control, x, y, 0); }

    // Copies the surface row by row, so pixel (x, y) is at index y * width + x. Being a copy, it
    // keeps the earlier picture while drawing goes on.
    std::vector<DeviceColour> snapshot() const {
        std::vector<DeviceColour> pixels;
        for (int y = 0; y < control.height(); ++y) {
            for (int x = 0; x < control.width(); ++x) {
                pixels.push_back(pixel(x, y));
            }
        }
        return pixels;
    }

    // Members are built in the order they are declared, not in that of the initialiser list. The
    // control is built from the screen and the pictures, so it has to come after both.
    RecordingOutput screen;
    PictureList pictures;
    DrawingControl control;
};

struct Deliverable {
    const char* name;
    const BuildProfile* profile;
};

const Deliverable kDeliverables[] = {
    {"bounce9", &bounce9Profile},
    {"bounce15", &bounce15Profile},
    {"bounce3", &bounce3Profile},
    {"bouncewide", &bouncewideProfile},
};

struct FullBuild {
    const char* name;
    const BuildProfile* profile;
    int keyedObjectPixels;  // bounce9 and bounce15 cut their corners in red; bounce3 has no key
};

// The numbers are the red pixels of each object's map: four corners of 4 pixels in object 9 and
// four of 12 in object 15. The object of bounce3 is black all over.
const FullBuild kFullBuilds[] = {
    {"bounce9", &bounce9Profile, 16},
    {"bounce15", &bounce15Profile, 48},
    {"bounce3", &bounce3Profile, 0},
};

// Counts the pixels of the rectangle [left, right) x [top, bottom) that differ from `expected`.
template <typename Expected>
int mismatches(const Field& field, int left, int top, int right, int bottom, Expected expected) {
    int wrong = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Asks for the expected value exactly once for each pixel, even after a mismatch. Some
            // callers count pixels inside that function and depend on this. The rectangle is not
            // clipped here, so it must lie inside the field.
            wrong += field.pixel(x, y) == expected(x, y) ? 0 : 1;
        }
    }
    return wrong;
}

TEST(EveryDeliverable, ItsWhiteKeyPictureChangesNothingWhereverItIsDrawn) {
    for (const Deliverable& deliverable : kDeliverables) {
        // Whether a pixel equals the key can depend on how many bits each channel keeps, so all
        // four formats are tried.
        for (const PixelFormat format : {PixelFormat::Xrgb8888, PixelFormat::Rgb565,
                                         PixelFormat::Rgb555, PixelFormat::X2r10g10b10}) {
            for (const bool left : {true, false}) {
                SCOPED_TRACE(::testing::Message() << deliverable.name << (left ? " left" : " right")
                                                  << " format " << static_cast<int>(format));
                const BuildProfile& profile = *deliverable.profile;
                Field field(profile, left ? profile.fields.draw1 : profile.fields.draw2, format);
                // Over a background with black and white in it, and a colour.
                field.fill(kMarker);
                // The random dot field is picture 0 in the full builds and picture 2 in
                // bouncewide. Drawn at (7, 5), it leaves the marker visible in the left 7 columns
                // and the top 5 rows.
                field.draw(profile.switches.directionSet == DirectionSet::Full ? 0 : 2, 7, 5);
                const auto before = field.snapshot();
                const int w = field.control.width();
                const int h = field.control.height();
                // Besides places inside the field, one starts above and left of it and one leaves
                // only 3 by 3 pixels of the picture inside, so clipping is covered too.
                const int places[][2] = {{0, 0}, {64, 65}, {-10, -20}, {w - 3, h - 3}, {w / 2, 1}};
                for (const auto& place : places) {
                    field.draw(4, place[0], place[1]);
                }
                // Compared once after all five drawings, which is enough because none of them may
                // change a pixel.
                EXPECT_EQ(field.snapshot(), before);
            }
        }
    }
}

TEST(EveryDeliverable, BothListsHoldTheSamePicturesAndDrawTheSamePixels) {
    for (const Deliverable& deliverable : kDeliverables) {
        SCOPED_TRACE(deliverable.name);
        const BuildProfile& profile = *deliverable.profile;
        Field left(profile, profile.fields.draw1);
        Field right(profile, profile.fields.draw2);
        // The loop below fetches the same index from both lists, so their lengths have to agree
        // before it starts.
        ASSERT_EQ(left.pictures.count(), static_cast<int>(profile.fields.pictureSet.size()));
        ASSERT_EQ(right.pictures.count(), left.pictures.count());
        // The two fields need not be the same size; in bouncewide the right one cuts off a picture
        // that fits the left. Only the part both have is compared.
        const int width = std::min(left.control.width(), right.control.width());
        const int height = std::min(left.control.height(), right.control.height());
        for (int index = 0; index < left.pictures.count(); ++index) {
            SCOPED_TRACE(index);
            const PictureListItem& a = left.pictures.item(index);
            const PictureListItem& b = right.pictures.item(index);
            EXPECT_EQ(a.picture.width, b.picture.width);
            EXPECT_EQ(a.picture.height, b.picture.height);
            EXPECT_EQ(a.picture.pixels, b.picture.pixels);
            EXPECT_EQ(a.drawing.transparent, b.drawing.transparent);
            EXPECT_EQ(a.drawing.transparentColor, b.drawing.transparentColor);

            // Both fields are filled anew for each picture, otherwise pixels it leaves out would
            // show the picture before it.
            left.fill(kMarker);
            right.fill(kMarker);
            left.draw(index, 3, 2);
            right.draw(index, 3, 2);
            // Uses the left field as the expectation for the right one, so the test needs no
            // knowledge of what each picture looks like.
            EXPECT_EQ(mismatches(right, 0, 0, width, height,
                                 [&](int x, int y) { return left.pixel(x, y); }),
                      0);
        }
    }
}

// ---- Full builds ----

TEST(FullBuilds, OpaqueBackgroundsCoverTheWholeFieldWithTheirTopLeftCorner) {
    for (const FullBuild& deliverable : kFullBuilds) {
        for (const int index : {0, 2, 3}) {
            SCOPED_TRACE(::testing::Message() << deliverable.name << " index " << index);
            Field field(*deliverable.profile, deliverable.profile->fields.draw1);
            field.fill(kMarker);
            field.draw(index, 0, 0);
            const Picture& picture = field.picture(index);
            // The picture has to be larger than the field in both directions. That makes the full
            // cover possible and keeps picture.at inside the picture for every pixel of the field.
            ASSERT_GT(picture.width, field.control.width());
            ASSERT_GT(picture.height, field.control.height());
            EXPECT_EQ(mismatches(field, 0, 0, field.control.width(), field.control.height(),
                                 [&](int x, int y) { return field.device(picture.at(x, y)); }),
                      0);
        }
    }
}

TEST(FullBuilds, WhiteBackgroundHidesAColouredFillAndTheKeyedOneLeavesIt) {
    for (const FullBuild& deliverable : kFullBuilds) {
        SCOPED_TRACE(deliverable.name);
        Field field(*deliverable.profile, deliverable.profile->fields.draw2);
        const DeviceColour white = field.device({255, 255, 255});
        const DeviceColour marker = ToDeviceColor(field.control, kMarker);
        const int w = field.control.width();
        const int h = field.control.height();

        field.fill(kMarker);
        // The order matters: the keyed picture is tried while the marker is still there. After
        // picture 2 the field is white, and a wrongly drawn white picture could not be told apart.
        field.draw(4, 0, 0);
        EXPECT_EQ(mismatches(field, 0, 0, w, h, [&](int, int) { return marker; }), 0);

        field.draw(2, 0, 0);
        EXPECT_EQ(mismatches(field, 0, 0, w, h, [&](int, int) { return white; }), 0);
    }
}

// A place on the random field where the three white corners of the smallest dot fall on black
// cells, so that leaving them out shows.
struct Place {
    // Negative coordinates mean that no place was found; the caller checks x before drawing.
    int x = -1;
    int y = -1;
};

Place whereCornersLieOnBlack(const Picture& field, const Picture& dot, int limit) {
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    // The one limit serves both directions, so the dot always lies inside a square of that size at
    // the top left. The first fitting place in reading order is returned.
    for (int y = 0; y + dot.height <= limit; ++y) {
        for (int x = 0; x + dot.width <= limit; ++x) {
            bool all = true;
            for (int dy = 0; dy < dot.height && all; ++dy) {
                for (int dx = 0; dx < dot.width && all; ++dx) {
                    // Only the dot's white pixels ask for black beneath them; the others accept
                    // any background. For the smallest dot these are (0, 0), (4, 0) and (4, 4).
                    all = dot.at(dx, dy) != white || field.at(x + dx, y + dy) == black;
                }
            }
            if (all) {
                return {x, y};
            }
        }
    }
    return {};
}

TEST(FullBuilds, SmallestDotOverTheFieldLeavesOutItsWhiteCornersAndShowsItsGreys) {
    for (const FullBuild& deliverable : kFullBuilds) {
        SCOPED_TRACE(deliverable.name);
        Field field(*deliverable.profile, deliverable.profile->fields.draw1);
        field.draw(0, 0, 0);
        const Picture& background = field.picture(0);
        const Picture& dot = field.picture(5);
        const Place place = whereCornersLieOnBlack(background, dot, field.control.width());
        // Without such a place the coordinates would be negative and the comparisons below would
        // read outside the background picture.
        ASSERT_GE(place.x, 0);
        field.draw(5, place.x, place.y);

        int whiteLeftOut = 0;
        int greysShown = 0;
        for (int dy = 0; dy < dot.height; ++dy) {
            for (int dx = 0; dx < dot.width; ++dx) {
                SCOPED_TRACE(::testing::Message() << "dot pixel (" << dx << ", " << dy << ")");
                const Rgb colour = dot.at(dx, dy);
                const DeviceColour shown = field.pixel(place.x + dx, place.y + dy);
                if (colour == Rgb{255, 255, 255}) {
                    EXPECT_EQ(shown, field.device(background.at(place.x + dx, place.y + dy)));
                    // The check before this one would also pass over white cells, where a drawn
                    // white corner looks the same as one left out. Black here proves that the
                    // corner was not drawn.
                    EXPECT_EQ(shown, field.device({0, 0, 0}));
                    ++whiteLeftOut;
                } else {
                    EXPECT_EQ(shown, field.device(colour));
                    greysShown += colour.red != 0 ? 1 : 0;
                }
            }
        }
        // The counts make sure that both branches really ran: 3 white pixels and 11 greys, with
        // the remaining 11 of the 25 black.
        EXPECT_EQ(whiteLeftOut, 3);
        EXPECT_EQ(greysShown, 11);
    }
}

TEST(FullBuilds, SquareHidesTheFieldInA19By19Square) {
    const int places[][2] = {{0, 0}, {50, 61}, {146, 146}, {100, 7}};
    for (const FullBuild& deliverable : kFullBuilds) {
        for (const auto& place : places) {
            SCOPED_TRACE(::testing::Message()
                         << deliverable.name << " at (" << place[0] << ", " << place[1] << ")");
            Field field(*deliverable.profile, deliverable.profile->fields.draw1);
            field.draw(0, 0, 0);
            const Picture& background = field.picture(0);
            field.draw(8, place[0], place[1]);
            const DeviceColour black = field.device({0, 0, 0});
            EXPECT_EQ(mismatches(field, 0, 0, field.control.width(), field.control.height(),
                                 [&](int x, int y) {
                                     // The far edges are excluded, so at 50 the square covers
                                     // columns 50 to 68, which are 19.
                                     const bool inside = x >= place[0] && x < place[0] + 19 &&
                                                         y >= place[1] && y < place[1] + 19;
                                     return inside ? black : field.device(background.at(x, y));
                                 }),
                      0);
        }
    }
}

TEST(Bounce3, ObjectIsASolidBlackSquareOverAnyBackground) {
    const int places[][2] = {{0, 0}, {80, 80}, {162, 162}, {1, 100}};
    for (const int background : {0, 2, 3}) {
        for (const auto& place : places) {
            SCOPED_TRACE(::testing::Message() << "over " << background << " at (" << place[0]
                                              << ", " << place[1] << ")");
            Field field(bounce3Profile, bounce3Profile.fields.draw1);
            field.draw(background, 0, 0);
            // Taken before the object is drawn, so one expectation serves all three backgrounds.
            const auto before = field.snapshot();
            field.draw(1, place[0], place[1]);
            const DeviceColour black = field.device({0, 0, 0});
            const int w = field.control.width();
            EXPECT_EQ(mismatches(field, 0, 0, w, field.control.height(),
                                 [&](int x, int y) {
                                     const bool inside = x >= place[0] && x < place[0] + 3 &&
                                                         y >= place[1] && y < place[1] + 3;
                                     // The index follows the row order of snapshot: with y = 2 and
                                     // x = 5 it is two full rows plus 5.
                                     return inside ? black
                                                   : before[static_cast<std::size_t>(y * w + x)];
                                 }),
                      0);
        }
    }
}

TEST(FullBuilds, ObjectLeavesOutItsKeyColourAndNothingElse) {
    for (const FullBuild& deliverable : kFullBuilds) {
        SCOPED_TRACE(deliverable.name);
        Field field(*deliverable.profile, deliverable.profile->fields.draw1);
        field.fill(kMarker);
        field.draw(1, 20, 30);
        const PictureListItem& object = field.pictures.item(1);
        // The key is read from the list rather than written here, so the test follows whichever
        // key each build gives its object.
        const Rgb key = resolveColour(object.drawing.transparentColor);
        const DeviceColour marker = ToDeviceColor(field.control, kMarker);
        int keyed = 0;
        EXPECT_EQ(mismatches(field, 20, 30, 20 + object.picture.width, 30 + object.picture.height,
                             [&](int x, int y) {
                                 const Rgb colour = object.picture.at(x - 20, y - 30);
                                 // Counting inside the expectation works because mismatches calls
                                 // it once per pixel, 81 times for the 9 by 9 object. The count
                                 // shows that the key really occurs, and how often.
                                 keyed += colour == key ? 1 : 0;
                                 return colour == key ? marker : field.device(colour);
                             }),
                  0);
        EXPECT_EQ(keyed, deliverable.keyedObjectPixels);
    }
}

// On a 16- or 15-bit desktop the dot's edge pixel of grey 253 turns into the same value as white
// and so counts as key; on a 32- or 30-bit one it stays a grey of its own.
TEST(FullBuilds, NearWhiteEdgeOfTheSmallestDotIsKeyedOnlyOn16And15Bits) {
    const struct {
        const char* name;
        PixelFormat format;
        bool drawn;
    } rows[] = {{"32-bit", PixelFormat::Xrgb8888, true},
                {"16-bit", PixelFormat::Rgb565, false},
                {"15-bit", PixelFormat::Rgb555, false},
                {"30-bit", PixelFormat::X2r10g10b10, true}};
    // 253 >> 3 is 31 and 253 >> 2 is 63, the same values as for 255, so with 5 or 6 bits per
    // channel the pixel equals the key. With 8 or 10 bits the two stay apart.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Field field(bounce9Profile, bounce9Profile.fields.draw1, row.format);
        // Black encodes to 0 in each of these formats, so a pixel that was left out reads 0 and
        // the drawn greys do not.
        field.fill(clBlack);
        const Picture& dot = field.picture(5);
        // The dot is drawn at (10, 10), so its pixel (0, 4) lands on (10, 14), the grey 83 beside
        // it on (11, 14) and the white corner (4, 4) on (14, 14).
        ASSERT_EQ(dot.at(0, 4), (Rgb{253, 253, 253}));
        field.draw(5, 10, 10);
        EXPECT_EQ(field.pixel(10, 14), row.drawn ? field.device({253, 253, 253}) : 0u);
        // The darker greys are drawn either way.
        EXPECT_EQ(field.pixel(11, 14), field.device({83, 83, 83}));
        EXPECT_EQ(field.pixel(14, 14), 0u) << "white corner left out";
    }
}

// ---- bouncewide ----

TEST(Bouncewide, PlainAndFieldBackgroundsCoverOnlyTheirOwnSize) {
    // Picture 2 is 511 wide. The left field shows all of it, while the right field ends after 508
    // columns and cuts off the last 3. The others are narrower than both fields, so their covered
    // size is their own.
    const struct {
        int index;
        bool left;
        int coveredWidth;
        int coveredHeight;
    } rows[] = {
        {0, true, 500, 705},  {0, false, 500, 705}, {2, true, 511, 705},
        {2, false, 508, 705}, {3, true, 200, 200},  {3, false, 200, 200},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << "index " << row.index << (row.left ? " left" : " right"));
        Field field(bouncewideProfile,
                    row.left ? bouncewideProfile.fields.draw1 : bouncewideProfile.fields.draw2);
        field.fill(kMarker);
        field.draw(row.index, 0, 0);
        const Picture& picture = field.picture(row.index);
        const DeviceColour marker = ToDeviceColor(field.control, kMarker);
        EXPECT_EQ(mismatches(field, 0, 0, field.control.width(), field.control.height(),
                             [&](int x, int y) {
                                 // The size is tested first, so picture.at is not asked for pixels
                                 // beyond the picture where the field is larger.
                                 return x < row.coveredWidth && y < row.coveredHeight
                                            ? field.device(picture.at(x, y))
                                            : marker;
                             }),
                  0);
    }
}

TEST(Bouncewide, ObjectLeavesOutTheRedOutsideItsDisc) {
    Field field(bouncewideProfile, bouncewideProfile.fields.draw2);
    field.fill(kMarker);
    // The same place at which the right dot rests in this build, with the whole 29 by 29 picture
    // inside the field.
    field.draw(1, 170, 420);
    const Picture& object = field.picture(1);
    const DeviceColour marker = ToDeviceColor(field.control, kMarker);
    int keyed = 0;
    EXPECT_EQ(mismatches(field, 170, 420, 170 + 29, 420 + 29,
                         [&](int x, int y) {
                             const Rgb colour = object.at(x - 170, y - 420);
                             keyed += colour == Rgb{255, 0, 0} ? 1 : 0;
                             return colour == Rgb{255, 0, 0} ? marker : field.device(colour);
                         }),
              0);
    // The red pixels counted in the object's own map, 202 of 841, so the other 639 were compared
    // as drawn.
    EXPECT_EQ(keyed, 202);
}

}  // namespace
}  // namespace bounce
