/*
 * Runs the recorder as a child process and collects what it leaves behind. The child's output goes
 * to files in a scratch folder, which are read back into an Outcome once the child has ended. That
 * folder belongs to the process object and outlives its destructor's body, so a child still
 * running is killed before its files are removed. The remaining functions read files, folder
 * listings and position tables for the tests to compare.
 */
#include "record_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace bounce::testing {

std::string recordProgram() {
    return BOUNCE_RECORD_PROGRAM;
}

ScratchFolder::ScratchFolder() {
    // mkdtemp writes the unique name over the six X's in place, so it needs a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "bounce-record-test.XXXXXX");
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder");
    }
    root_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

RecordProcess::RecordProcess(const std::vector<std::string>& arguments,
                             std::optional<rlim_t> fileSizeLimit) {
    const std::string program = recordProgram();
    const std::string out = streams_ / "stdout";
    const std::string err = streams_ / "stderr";
    pid_ = ::fork();
    // The child never leaves this branch: either the program replaces it, or it exits with 127,
    // which wait() reports as the exit code.
    if (pid_ == 0) {
        const int outFile = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int errFile = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(outFile, 1);
        ::dup2(errFile, 2);
        if (fileSizeLimit) {
            // A write past the limit then fails with EFBIG, as on a full disk, instead of
            // ending the program with SIGXFSZ.
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_IGN);
        }
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
}

RecordProcess::~RecordProcess() {
    // After a failed fork pid_ is -1, and kill with -1 would signal every process the test may
    // signal.
    if (pid_ > 0 && !ended_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

Outcome RecordProcess::wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // Once reaped, the pid may be reused, so the destructor must no longer signal it.
    ended_ = true;
    Outcome outcome;
    outcome.exited = WIFEXITED(status);
    outcome.exitCode = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.out = readFile(streams_ / "stdout");
    outcome.err = readFile(streams_ / "stderr");
    return outcome;
}

Outcome runRecord(const std::vector<std::string>& arguments, std::optional<rlim_t> fileSizeLimit) {
    RecordProcess process(arguments, fileSizeLimit);
    return process.wait();
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> folderContents(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<PositionRow> readPositions(const std::filesystem::path& file) {
    std::istringstream text(readFile(file));
    std::string line;
    std::getline(text, line);
    EXPECT_EQ(line, "step,left_x,left_y,right_x,right_y");
    std::vector<PositionRow> rows;
    while (std::getline(text, line)) {
        PositionRow row;
        char comma[4] = {};
        std::istringstream fields(line);
        fields >> row.step >> comma[0] >> row.leftX >> comma[1] >> row.leftY >> comma[2] >>
            row.rightX >> comma[3] >> row.rightY;
        // The stream is tested before peek, because peek at the end sets the fail bit. "1,2,3,4,5"
        // passes; "1,2,3,4,5x" leaves an x and fails, yet its row is still added.
        EXPECT_TRUE(fields && fields.peek() == EOF && std::string(comma, 4) == ",,,,")
            << "row \"" << line << "\"";
        rows.push_back(row);
    }
    return rows;
}

}  // namespace bounce::testing
