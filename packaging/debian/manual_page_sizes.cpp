// Fills in a deliverable's manual page the sizes that its profile gives its object and its
// fields, so that the page cannot say other sizes than the program shows:
//
//     manual_page_sizes <deliverable> <page with %OBJECT_SIZE% and %FIELD_SIZES%> <page>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "display/bmp.h"
#include "profiles/deliverables.h"
#include "profiles/picture_slots.h"

namespace {

using bounce::BuildProfile;
using bounce::ControlGeometry;

// "9 \(mu 9", as groff writes a multiplication sign.
std::string sizeText(int width, int height) {
    return std::to_string(width) + " \\(mu " + std::to_string(height);
}

std::string objectSize(const BuildProfile& profile) {
    const int object = profile.switches.directionSet == bounce::DirectionSet::Full
                           ? bounce::full_pictures::kObject
                           : bounce::wide_pictures::kObject;
    const bounce::Picture picture =
        bounce::decodeBmp(profile.fields.pictureSet[object].bitmap->bytes);
    return sizeText(picture.width, picture.height);
}

std::string fieldSizes(const BuildProfile& profile) {
    const ControlGeometry& first = profile.fields.draw1;
    const ControlGeometry& second = profile.fields.draw2;
    if (first.width == second.width && first.height == second.height) {
        return sizeText(first.width, first.height) + " screen pixels each";
    }
    return sizeText(first.width, first.height) + " and " + sizeText(second.width, second.height) +
           " screen pixels";
}

// Replaces the one `mark` in `page`; false where the page has none.
bool fillIn(std::string& page, std::string_view mark, const std::string& text) {
    const std::size_t at = page.find(mark);
    if (at == std::string::npos) {
        return false;
    }
    page.replace(at, mark.size(), text);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: manual_page_sizes DELIVERABLE TEMPLATE PAGE\n");
        return 2;
    }
    const BuildProfile* profile = bounce::findDeliverable(argv[1]);
    if (profile == nullptr) {
        std::fprintf(stderr, "manual_page_sizes: no deliverable named %s\n", argv[1]);
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in.is_open()) {
        std::fprintf(stderr, "manual_page_sizes: cannot read %s\n", argv[2]);
        return 1;
    }
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!fillIn(page, "%OBJECT_SIZE%", objectSize(*profile)) ||
        !fillIn(page, "%FIELD_SIZES%", fieldSizes(*profile))) {
        std::fprintf(stderr, "manual_page_sizes: %s lacks a size to fill in\n", argv[2]);
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << page;
    if (!out) {
        std::fprintf(stderr, "manual_page_sizes: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
