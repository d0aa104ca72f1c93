#include "app/command_line.h"

#include <string>
#include <string_view>

#include "profiles/version_info.h"

namespace bounce {

namespace {

constexpr int kUsageError = 2;

int length(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

std::optional<int> answerCommandLine(std::span<char* const> arguments, const BuildProfile& profile,
                                     std::FILE* out, std::FILE* err) {
    const std::string_view name = profile.version.name;
    // The first argument is the program's own name.
    if (arguments.size() <= 1) {
        return std::nullopt;
    }
    const std::string_view first = arguments[1];
    if (arguments.size() == 2 && first == "--version") {
        const std::string_view version = versionText(profile.version.fileVersion, '.').view();
        std::fprintf(out, "%.*s %.*s\n", length(name), name.data(), length(version),
                     version.data());
        return 0;
    }
    if (arguments.size() == 2 && first == "--help") {
        std::fprintf(out,
                     "%.*s: zeigt bewegte Punktreize für Sehexperimente; wird ohne Argumente "
                     "gestartet und über sein Bedienfeld \"ZEL\" bedient.\n",
                     length(name), name.data());
        return 0;
    }
    std::string given;
    for (const char* argument : arguments.subspan(1)) {
        if (!given.empty()) {
            given.push_back(' ');
        }
        given.append(argument);
    }
    std::fprintf(err, "%.*s: nimmt keine Argumente außer --version und --help, nicht \"%s\"\n",
                 length(name), name.data(), given.c_str());
    return kUsageError;
}

}  // namespace bounce
