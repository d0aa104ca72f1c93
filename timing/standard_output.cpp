#include "timing/standard_output.h"

#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

namespace bounce {

namespace {

// What stood in the way of a write, in English whatever the locale, as the report is:
// "could not be written to standard output: No space left on device".
std::string notWritten(int error) {
    if (error == EBADF) {
        return "could not be written: standard output is closed";
    }
    std::string said = "could not be written to standard output";
    const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    if (english != locale_t{}) {
        if (error != 0) {
            said += std::string(": ") + ::strerror_l(error, english);
        }
        ::freelocale(english);
    }
    return said;
}

}  // namespace

void holdClosedStandardStreams() {
    for (const int stream : std::array{STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) == -1 && errno == EBADF) {
            // open() takes the lowest free number: the one just found closed.
            ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        }
    }
}

bool writeStandardOutput(std::string_view what, std::string_view text) {
    errno = 0;
    int error = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        error = errno;
    }
    // Standard output is buffered where it is no terminal: a full disk may only show here.
    if (std::fflush(stdout) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && std::ferror(stdout) == 0) {
        return true;
    }
    std::fprintf(stderr, "bounce-timing: %.*s %s\n", static_cast<int>(what.size()), what.data(),
                 notWritten(error).c_str());
    return false;
}

}  // namespace bounce
