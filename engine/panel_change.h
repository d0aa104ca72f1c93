#pragma once

#include <string_view>

namespace bounce {

inline constexpr std::string_view kStartCaption = "&Start";
inline constexpr std::string_view kStopCaption = "&Stopp";

// What the control panel shows after the run control acted: the Start button's caption,
// whether "&wechseln" can be clicked and whether the frame timer runs. The panel applies it in
// this order.
struct PanelChange {
    bool wechselButtonEnabled = true;
    std::string_view startButtonCaption = kStartCaption;
    bool timerEnabled = false;

    friend bool operator==(const PanelChange&, const PanelChange&) = default;
};

}  // namespace bounce
