#include "record/output_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace bounce::record {

namespace {

std::string reason(int error) {
    return std::strerror(error);
}

}  // namespace

OutputFiles::OutputFiles(const std::filesystem::path& directory,
                         const std::optional<std::filesystem::path>& video)
    : directory_(directory), video_(video) {
    const std::string name = directory.string();
    if (::mkdir(name.c_str(), 0777) == 0) {
        madeDirectory_ = true;
    } else if (errno != EEXIST) {
        throw OutputError("cannot make the folder " + name + ": " + reason(errno));
    } else {
        std::error_code error;
        if (!std::filesystem::is_directory(directory, error)) {
            throw OutputError(name + " is not a folder");
        }
        if (!std::filesystem::is_empty(directory, error) || error) {
            throw OutputError(error ? "cannot read the folder " + name + ": " + error.message()
                                    : "the folder " + name +
                                          " already holds files; give an empty or new one");
        }
    }
    if (video_) {
        // A hidden name of its own in the video's folder, so that the final rename stays
        // within one file system and cannot meet another recording's file.
        const std::filesystem::path folder =
            video_->has_parent_path() ? video_->parent_path() : std::filesystem::path(".");
        std::string pattern = (folder / ("." + video_->filename().string() + ".XXXXXX")).string();
        const int descriptor = ::mkstemp(pattern.data());
        if (descriptor < 0) {
            const int error = errno;
            if (madeDirectory_) {
                ::rmdir(name.c_str());
            }
            throw OutputError("cannot write the video " + video_->string() + ": " + reason(error));
        }
        // A temporary file has only its owner's permissions; the video gets those any new
        // file of the user's gets.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(descriptor, 0666 & ~mask);
        ::close(descriptor);
        videoInProgress_ = pattern;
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
    if (!videoInProgress_.empty()) {
        ::unlink(videoInProgress_.c_str());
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
    throw OutputError("cannot write " + path.string() + ": " + reason(errno));
}

void OutputFiles::write(std::string_view name, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path path = noted(name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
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
    logPath_ = noted(name);
    log_ = std::fopen(logPath_.c_str(), "wb");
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
    if (video_) {
        if (::rename(videoInProgress_.c_str(), video_->c_str()) != 0) {
            throw OutputError("cannot name the video " + video_->string() + ": " + reason(errno));
        }
    }
    kept_ = true;
}

}  // namespace bounce::record
