#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bounce::testing {

// A folder of the test's own under the system's temporary folder, removed with everything in
// it when the test is done.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return root_ / name; }
    const std::filesystem::path& path() const { return root_; }

  private:
    std::filesystem::path root_;
};

// How a run of bounce-record ended and what it said.
struct Outcome {
    bool exited = false;
    int exitCode = -1;
    int signal = 0;
    std::string out;
    std::string err;
};

// bounce-record as built, started with these arguments, its output going to files.
class RecordProcess {
  public:
    explicit RecordProcess(const std::vector<std::string>& arguments,
                           std::optional<rlim_t> fileSizeLimit = std::nullopt);
    ~RecordProcess();
    RecordProcess(const RecordProcess&) = delete;
    RecordProcess& operator=(const RecordProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for the end, as long as it takes.
    Outcome wait();

  private:
    ScratchFolder streams_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

// Runs bounce-record to its end.
Outcome runRecord(const std::vector<std::string>& arguments,
                  std::optional<rlim_t> fileSizeLimit = std::nullopt);

// The path of the built bounce-record.
std::string recordProgram();

std::string readFile(const std::filesystem::path& path);

// The names in a folder, sorted.
std::vector<std::string> folderContents(const std::filesystem::path& folder);

struct PositionRow {
    int step = 0;
    int leftX = 0;
    int leftY = 0;
    int rightX = 0;
    int rightY = 0;

    friend bool operator==(const PositionRow&, const PositionRow&) = default;
};

// The rows of positions.csv after its header, which must be exactly the expected one.
std::vector<PositionRow> readPositions(const std::filesystem::path& file);

}  // namespace bounce::testing
