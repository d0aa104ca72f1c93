#pragma once

#include <filesystem>

namespace bounce::record {

// How the video's path lies to the recording's folder. A video that is the folder, or lies in it,
// would be one of the files the recording makes there, or be taken away with them when a
// recording fails; a folder inside the video's path would need the video to be a folder.
enum class Overlap { None, Same, VideoInFolder, FolderInVideo };

// Compares the two as the file system will take them: absolute, with ".", "..", repeated
// separators and the symbolic links of what exists already resolved. Reads the file system
// and changes nothing on it.
Overlap outputOverlap(const std::filesystem::path& folder, const std::filesystem::path& video);

}  // namespace bounce::record
