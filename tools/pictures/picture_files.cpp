#include "tools/pictures/picture_files.h"

#include <stdexcept>

#include "tools/pictures/bmp_writer.h"
#include "tools/pictures/disc_dot.h"
#include "tools/pictures/listed_pictures.h"
#include "tools/pictures/pixel_maps.h"
#include "tools/pictures/random_field.h"

namespace bounce::pictures {

namespace {

// The two random dot fields. The counts of black cells and pixels are fixed; the seeds are
// arbitrary and only fix which realisation comes out.
constexpr FieldRequest kField240{240, 240, 3204, 28083, 0x0B0C'E240'5EED'0001u};
constexpr FieldRequest kFieldWide{511, 705, 20154, kAnyPixelCount, 0x0B0C'E511'5EED'0002u};

// The 10- and 15-pixel dots: counts and the diameter of a disc of their dark area.
constexpr DotRequest kDot10{10, 57, 24, 19, darknessOfDiameter(9.35)};
constexpr DotRequest kDot15{15, 133, 52, 40, darknessOfDiameter(14.04)};
// How far the drawn disc may miss the dark area before its greys are nudged: an eighth of a
// pixel, so that the nudge stays a level or so per edge pixel.
constexpr int kDotSlack = 32;

constexpr int kPlainSize = 200;
constexpr int kSquareSize = 19;
constexpr int kWideWhiteWidth = 500;
constexpr int kWideHeight = 705;

Picture dot(const DotRequest& request, std::ostream* log) {
    const std::optional<DiscShape> shape = findDiscShape(request, kDotSlack);
    if (!shape) {
        throw std::logic_error("no disc shape draws the requested dot");
    }
    if (log) {
        *log << "dot " << request.size << ": centre (" << shape->centreX << ", " << shape->centreY
             << ") radii (" << shape->radiusX << ", " << shape->radiusY << ") in 1/" << kSubpixel
             << " pixel, darkness " << darkness(drawDisc(*shape)) << " nudged to "
             << request.darkness << "\n";
    }
    return drawDot(*shape, request);
}

Picture field(const FieldRequest& request, const Picture* mustNotContain, std::ostream* log) {
    const FoundField found = findField(request, [mustNotContain](const Picture& candidate) {
        return mustNotContain == nullptr || !occursWithin(*mustNotContain, candidate);
    });
    if (log) {
        const auto across = found.field.agreementAcross();
        const auto down = found.field.agreementDown();
        *log << "field " << request.width << "x" << request.height << ": seed 0x" << std::hex
             << request.seed << std::dec << " + attempt " << found.attempt << ", "
             << found.field.blackCells() << " black cells, " << found.field.blackPixels()
             << " black pixels, neighbours agree " << across.same << "/" << across.pairs
             << " across, " << down.same << "/" << down.pairs << " down\n";
    }
    return found.field.picture();
}

}  // namespace

std::vector<PictureFile> makePictureFiles(std::ostream* log) {
    const Picture field240 = field(kField240, nullptr, log);
    const Picture fieldWide = field(kFieldWide, &field240, log);

    std::vector<PictureFile> files;
    auto add = [&files](std::string_view name, const Picture& picture, BitDepth depth) {
        files.push_back({name, encodeBmp(picture, depth)});
    };
    add("random-field-240.bmp", field240, BitDepth::Masked32);
    add("object-9.bmp", pictureFromMap(kObject9Map), BitDepth::Bgr24);
    add("object-15.bmp", pictureFromMap(kObject15Map), BitDepth::Bgr24);
    add("object-3.bmp", uniformPicture(3, 3, kBlack), BitDepth::Bgr24);
    add("white-200.bmp", uniformPicture(kPlainSize, kPlainSize, kWhite), BitDepth::Bgr24);
    add("black-200.bmp", uniformPicture(kPlainSize, kPlainSize, kBlack), BitDepth::Bgr24);
    add("dot-5.bmp", greyPicture(kDot5Greys), BitDepth::Bgr24);
    add("dot-10.bmp", dot(kDot10, log), BitDepth::Bgr24);
    add("dot-15.bmp", dot(kDot15, log), BitDepth::Bgr24);
    add("square-19.bmp", uniformPicture(kSquareSize, kSquareSize, kBlack), BitDepth::Bgr24);
    add("white-500x705.bmp", uniformPicture(kWideWhiteWidth, kWideHeight, kWhite), BitDepth::Bgr24);
    add("object-wide-29.bmp", wideObject(), BitDepth::Bgr24);
    add("random-field-511x705.bmp", fieldWide, BitDepth::Masked32);
    add("white-29.bmp", uniformPicture(kWideObjectSize, kWideObjectSize, kWhite), BitDepth::Bgr24);
    return files;
}

}  // namespace bounce::pictures
