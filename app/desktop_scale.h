#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bounce {

// What the user's environment asks of Qt's scaling, as it was before the program took it
// away from Qt (usePhysicalPixels).
struct ScaleSettings {
    std::optional<std::string> scaleFactor = {};           // QT_SCALE_FACTOR
    std::optional<std::string> screenScaleFactors = {};    // QT_SCREEN_SCALE_FACTORS
    std::optional<std::string> enableHighDpiScaling = {};  // QT_ENABLE_HIGHDPI_SCALING
};

// The settings as the environment has them now.
ScaleSettings readScaleSettings();

// The screen the forms stand on, as far as the scale goes.
struct ScaledScreen {
    std::string_view name;
    // Its place in the list of screens, from 0.
    int index = 0;
    // Its logical dots per inch (the X resource Xft.dpi where the desktop sets one).
    double logicalDpi = 96.0;
};

// How many device pixels the forms take for one pixel of their 96-dpi layouts on `screen`, as
// Qt would scale them: QT_SCALE_FACTOR times the screen's factor, which QT_SCREEN_SCALE_FACTORS
// gives ("2", "1;2" by the screens' order, or "DP-1=2;HDMI-1=1" by their names), or else the
// screen's logical dpi over 96, unless QT_ENABLE_HIGHDPI_SCALING is 0. A value that is no
// positive number counts as not given.
double desktopScale(const ScaleSettings& settings, const ScaledScreen& screen);

// The scales at which the forms can be shown: below, their captions' pixels vanish; above, a
// form would take more memory and time than any screen it could lie on.
inline constexpr double kLeastFormScale = 0.5;
inline constexpr double kMostFormScale = 8.0;

// Whether the forms can take `scale`: it lies from kLeastFormScale to kMostFormScale, and the
// panel, `panelWidth` x `panelHeight` pixels at a scale of 1, fits `screenWidth` x
// `screenHeight` at it.
bool formsFitAt(double scale, int panelWidth, int panelHeight, int screenWidth, int screenHeight);

// "1.5", "1e+308", "inf": a scale as the user wrote it, in the same words in every locale.
std::string scaleText(double scale);

}  // namespace bounce
