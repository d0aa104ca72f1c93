#include "record/output_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "display/escaped_text.h"

namespace bounce::record {

namespace {

std::string reason(int error) {
    return std::strerror(error);
}

// A path from the command line as the messages name it, on their one line.
std::string shown(const std::filesystem::path& path) {
    return escapedText(path.string());
}

// The name under which the positions grow until the recording is complete.
std::string unfinished(std::string_view name) {
    std::string hidden = ".";
    hidden += name;
    hidden += ".partial";
    return hidden;
}

// A new file, made here and now: never an existing one, and never through a symbolic link,
// which another program could have put in its place since the folder was found empty.
std::FILE* createNew(const std::filesystem::path& path) {
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return nullptr;
    }
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
    }
    return file;
}

// Gives `from` the name `to` unless something, of any kind, has that name already; the file
// keeps its place in the folder tree, so both must lie on one file system. Where the file
// system cannot rename that way, a second hard link does the same, and the first goes.
bool nameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL) {
        return false;
    }
    if (::link(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    ::unlink(from.c_str());
    return true;
}

}  // namespace

OutputFiles::OutputFiles(const std::filesystem::path& directory,
                         const std::optional<std::filesystem::path>& video)
    : directory_(directory), video_(video) {
    // Whatever has the video's name, be it a file, a link (one to nothing included), a pipe, a
    // device or a folder, stays as it is; the recording does not even begin.
    struct stat existing {};
    if (video_ && ::lstat(video_->c_str(), &existing) == 0) {
        throw OutputError("the video " + shown(*video_) +
                          " already exists; give the name of a new file");
    }
    const std::string name = directory.string();
    if (::mkdir(name.c_str(), 0777) == 0) {
        madeDirectory_ = true;
    } else if (errno != EEXIST) {
        throw OutputError("cannot make the folder " + shown(directory) + ": " + reason(errno));
    } else {
        std::error_code error;
        if (!std::filesystem::is_directory(directory, error)) {
            throw OutputError(shown(directory) + " is not a folder");
        }
        if (!std::filesystem::is_empty(directory, error) || error) {
            throw OutputError(error ? "cannot read the folder " + shown(directory) + ": " +
                                          error.message()
                                    : "the folder " + shown(directory) +
                                          " already holds files; give an empty or new one");
        }
    }
    if (video_) {
        // A hidden name of its own in the video's folder, so that the final rename stays
        // within one file system and cannot meet another recording's file.
        const std::filesystem::path folder =
            video_->has_parent_path() ? video_->parent_path() : std::filesystem::path(".");
        std::string hiddenName = ".";
        hiddenName += video_->filename().string();
        hiddenName += ".XXXXXX";
        std::string pattern = (folder / hiddenName).string();
        const int descriptor = ::mkstemp(pattern.data());
        if (descriptor < 0) {
            const int error = errno;
            if (madeDirectory_) {
                ::rmdir(name.c_str());
            }
            throw OutputError("cannot write the video " + shown(*video_) + ": " + reason(error));
        }
        // A temporary file has only its owner's permissions; the video gets those any new
        // file of the user's gets.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(descriptor, 0666 & ~mask);
        videoDescriptor_ = descriptor;
        videoTemporary_ = pattern;
        // The video writer opens the very file made here, even if its name is taken away and
        // given to something else meanwhile.
        videoInProgress_ = "/proc/self/fd/" + std::to_string(descriptor);
    }
}

OutputFiles::~OutputFiles() {
    if (kept_) {
        return;
    }
    if (log_ != nullptr) {
        std::fclose(log_);
    }
    for (const std::filesystem::path& path : written_) {
        ::unlink(path.c_str());
    }
    if (!videoTemporary_.empty()) {
        ::unlink(videoTemporary_.c_str());
    }
    if (videoDescriptor_ >= 0) {
        ::close(videoDescriptor_);
    }
    if (madeDirectory_) {
        ::rmdir(directory_.c_str());
    }
}

std::filesystem::path OutputFiles::noted(std::string_view name) {
    std::filesystem::path path = directory_ / name;
    written_.push_back(path);
    return path;
}

void OutputFiles::fail(const std::filesystem::path& path) const {
    throw OutputError("cannot write " + shown(path) + ": " + reason(errno));
}

void OutputFiles::write(std::string_view name, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path path = noted(name);
    std::FILE* file = createNew(path);
    if (file == nullptr) {
        fail(path);
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int writeError = errno;
    // Closing flushes, and a full disk may only show then.
    if (std::fclose(file) != 0 || !written) {
        if (!written) {
            errno = writeError;
        }
        fail(path);
    }
}

void OutputFiles::openLog(std::string_view name) {
    logName_ = name;
    logPath_ = noted(unfinished(name));
    log_ = createNew(logPath_);
    if (log_ == nullptr) {
        fail(logPath_);
    }
}

void OutputFiles::appendToLog(std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), log_) != text.size()) {
        fail(logPath_);
    }
}

void OutputFiles::keep() {
    if (log_ != nullptr) {
        const int result = std::fclose(log_);
        log_ = nullptr;
        if (result != 0) {
            fail(logPath_);
        }
    }
    // Everything written reaches the disk before the names that say the recording is complete,
    // so that not even a power failure leaves those names on a torn recording.
    const int folder = ::open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::syncfs(folder) != 0 ||
        (videoDescriptor_ >= 0 && ::fsync(videoDescriptor_) != 0)) {
        const int error = errno;
        if (folder >= 0) {
            ::close(folder);
        }
        throw OutputError("cannot write the recording to the disk: " + reason(error));
    }
    if (video_ && !nameWithoutReplacing(videoTemporary_, *video_)) {
        const int error = errno;
        ::close(folder);
        throw OutputError(error == EEXIST
                              ? "the video " + shown(*video_) +
                                    " appeared while recording; it was left as it is"
                              : "cannot name the video " + shown(*video_) + ": " + reason(error));
    }
    // The completion record comes last: a folder without it holds an interrupted recording.
    const std::filesystem::path complete = directory_ / logName_;
    if (!nameWithoutReplacing(logPath_, complete)) {
        const int error = errno;
        ::close(folder);
        if (video_) {
            ::unlink(video_->c_str());
        }
        throw OutputError("cannot name " + shown(complete) + ": " + reason(error));
    }
    ::fsync(folder);
    ::close(folder);
    kept_ = true;
}

}  // namespace bounce::record
