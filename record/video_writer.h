#pragma once

#include <filesystem>
#include <memory>

#include "record/image_view.h"

namespace bounce::record {

// A lossless video, FFV1 in Matroska, one frame per display period at a fixed rate. Written
// without anything that changes from run to run or from one library build to the next that
// the libraries let us leave out: no creation time, no random identifiers, no version strings.
class VideoWriter {
  public:
    // Opens `path` for frames of the given size at `refresh` frames a second. Throws
    // std::runtime_error with the reason when the file or the encoder cannot be made.
    VideoWriter(const std::filesystem::path& path, int width, int height, int refresh);
    ~VideoWriter();
    VideoWriter(const VideoWriter&) = delete;
    VideoWriter& operator=(const VideoWriter&) = delete;

    // The next period's picture. Throws std::runtime_error when it cannot be written.
    void addFrame(ImageView image);

    // Writes what the encoder still holds and the index, and closes the file.
    void finish();

  private:
    struct Streams;
    std::unique_ptr<Streams> streams_;
};

}  // namespace bounce::record
