/*
 * Tells how two paths lie to each other by bringing both to one resolved form, then testing for
 * equality and for containment each way.
 */
#include "record/output_overlap.h"

#include <algorithm>
#include <system_error>

namespace bounce::record {

namespace {

std::filesystem::path resolved(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path whole = std::filesystem::absolute(path, error);
    if (error) {
        whole = path;
    }
    // This resolves the part of the path that exists and appends the rest, so outputs not made yet
    // can be compared too; on an error the path is only tidied as text.
    const std::filesystem::path real = std::filesystem::weakly_canonical(whole, error);
    whole = error ? whole.lexically_normal() : real.lexically_normal();
    // "out/" names the folder "out".
    if (!whole.has_filename() && whole.has_relative_path()) {
        whole = whole.parent_path();
    }
    return whole;
}

// Whether `inner` lies below `outer`, component by component.
bool liesIn(const std::filesystem::path& inner, const std::filesystem::path& outer) {
    // Whole components are compared, so "/a/output" does not lie in "/a/out". Equal paths leave
    // nothing of the inner one and give false.
    const auto [outerEnd, innerRest] =
        std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return outerEnd == outer.end() && innerRest != inner.end();
}

}  // namespace

Overlap outputOverlap(const std::filesystem::path& folder, const std::filesystem::path& video) {
    const std::filesystem::path realFolder = resolved(folder);
    const std::filesystem::path realVideo = resolved(video);
    if (realFolder == realVideo) {
        return Overlap::Same;
    }
    if (liesIn(realVideo, realFolder)) {
        return Overlap::VideoInFolder;
    }
    if (liesIn(realFolder, realVideo)) {
        return Overlap::FolderInVideo;
    }
    return Overlap::None;
}

}  // namespace bounce::record
