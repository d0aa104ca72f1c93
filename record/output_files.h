#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bounce::record {

// A file or folder of the recording that cannot be made or written; the text says which and
// why, in words for the person who asked for the recording.
class OutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where a recording goes, kept so that a recording that fails or is stopped leaves nothing
// half-written behind. The folder is made if it does not exist (its parent must) and must be
// empty otherwise, so that no frame of an earlier, longer recording can be taken for one of
// this. Every file written is noted; until `keep()`, the destructor removes them again, and the
// folder too if it was made here. Files are made new, never through a symbolic link.
//
// The video's name must be free: anything there already is refused before the recording
// begins, and left as it is. The video is written under a hidden temporary name beside its
// place and takes its name only in `keep()`, and only if the name is still free.
//
// The log (positions.csv) grows under a hidden name, ".positions.csv.partial", and takes its
// own name last of all in `keep()`, once every frame and the video are complete and on the
// disk: it is the recording's completion record. A folder without it holds a recording that
// was interrupted, by a kill or a power failure, say.
class OutputFiles {
  public:
    OutputFiles(const std::filesystem::path& directory,
                const std::optional<std::filesystem::path>& video);
    ~OutputFiles();
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;

    // Writes a whole file of the folder.
    void write(std::string_view name, std::span<const std::uint8_t> bytes);

    // A file of the folder that grows line by line; closed by `keep()`.
    void openLog(std::string_view name);
    void appendToLog(std::string_view text);

    // Where the video is written until `keep()` gives it its name.
    const std::filesystem::path& videoInProgress() const { return videoInProgress_; }

    // The recording is complete: closes the log, gives the video its name and then the log.
    void keep();

  private:
    std::filesystem::path noted(std::string_view name);
    [[noreturn]] void fail(const std::filesystem::path& path) const;

    std::filesystem::path directory_;
    bool madeDirectory_ = false;
    std::vector<std::filesystem::path> written_;
    std::FILE* log_ = nullptr;
    std::string logName_;
    std::filesystem::path logPath_;
    std::optional<std::filesystem::path> video_;
    std::filesystem::path videoTemporary_;
    int videoDescriptor_ = -1;
    std::filesystem::path videoInProgress_;
    bool kept_ = false;
};

}  // namespace bounce::record
