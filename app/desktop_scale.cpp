/*
 * Works out how large the forms are drawn from the scaling variables of the environment and the
 * screen they stand on. readScaleSettings has to run while the variables still hold the user's
 * values. desktopScale then multiplies the general factor by one for the screen, and formsFitAt
 * tells whether the result can be used. A value that cannot be read falls back to a default
 * instead of failing.
 */
#include "app/desktop_scale.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <vector>

namespace bounce {

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

// A positive number, read the same in every locale; nothing otherwise.
std::optional<double> positive(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: 1.5x is refused, as are an empty text, 0 and -1. The
    // negated comparison refuses NaN as well, while inf passes here and fails in formsFitAt.
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0.0)) {
        return std::nullopt;
    }
    return value;
}

// Empty parts are kept so that positions stay right: 1;;2 gives three parts, with 2 at index 2.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

std::optional<double> screenFactor(std::string_view factors, const ScaledScreen& screen) {
    const std::vector<std::string_view> entries = split(factors, ';');
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string_view entry = entries[i];
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos) {
            // Named entries count in the positions, too: in DP-1=2;1.5 the 1.5 is for the screen
            // of index 1.
            if (static_cast<int>(i) == screen.index) {
                return positive(entry);
            }
        } else if (entry.substr(0, equals) == screen.name) {
            return positive(entry.substr(equals + 1));
        }
    }
    return std::nullopt;
}

}  // namespace

bool formsFitAt(double scale, int panelWidth, int panelHeight, int screenWidth, int screenHeight) {
    return scale >= kLeastFormScale && scale <= kMostFormScale &&
           panelWidth * scale <= screenWidth && panelHeight * scale <= screenHeight;
}

std::string scaleText(double scale) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), scale).ptr;
    return std::string(text.data(), end);
}

ScaleSettings readScaleSettings() {
    return {.scaleFactor = environment("QT_SCALE_FACTOR"),
            .screenScaleFactors = environment("QT_SCREEN_SCALE_FACTORS"),
            .enableHighDpiScaling = environment("QT_ENABLE_HIGHDPI_SCALING")};
}

double desktopScale(const ScaleSettings& settings, const ScaledScreen& screen) {
    double scale = 1.0;
    if (settings.scaleFactor) {
        scale = positive(*settings.scaleFactor).value_or(1.0);
    }
    const std::optional<double> ofScreen = settings.screenScaleFactors
                                               ? screenFactor(*settings.screenScaleFactors, screen)
                                               : std::nullopt;
    // A factor given for the screen replaces the one from its dpi, whatever enableHighDpiScaling
    // says.
    if (ofScreen) {
        return scale * *ofScreen;
    }
    if (settings.enableHighDpiScaling == "0" || !(screen.logicalDpi > 0.0)) {
        return scale;
    }
    // A scale factor of 1.5 on a screen of 144 dpi gives 1.5 * 144 / 96 = 2.25.
    return scale * screen.logicalDpi / 96.0;
}

}  // namespace bounce
