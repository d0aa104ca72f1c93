#include "operator_hand.h"

#include <optional>

namespace bounce::e2e {

void typeInto(Window window, const std::vector<std::string>& keys) {
    std::vector<std::string> arguments{"windowactivate", "--sync", std::to_string(window), "key",
                                       "--delay",        "40"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    xdotool(arguments);
}

namespace {

// Presses "&Eigenschaften" until the dialog shows, as an operator presses a key again that
// brought nothing up: once in several hundred runs on a freshly set up machine the first press
// opened nothing. The dialog hides the panel as it comes, so a press is repeated only while
// the panel still shows without it; a press that reaches the dialog instead does nothing
// there, since none of its captions has "E" as its accelerator.
std::optional<Window> openEigenschaften(XSession& x, Window panel) {
    for (int press = 0; press < 3; ++press) {
        typeInto(panel, {"alt+e"});
        if (auto dialog = x.waitForWindow("Eigenschaften", 3)) {
            return dialog;
        }
        if (!x.isViewable(panel)) {
            return x.waitForWindow("Eigenschaften");
        }
    }
    return std::nullopt;
}

}  // namespace

bool chooseMovingDots(XSession& x, Window panel, Build build) {
    const auto dialog = openEigenschaften(x, panel);
    if (!dialog) {
        return false;
    }
    if (build == Build::Full) {
        typeInto(*dialog, {"Tab", "Tab", "Down", "Down", "Down", "Down", "Down", "Tab", "Down",
                           "Tab", "Tab", "Down", "Down", "Down", "Down", "Return"});
    } else {
        typeInto(*dialog,
                 {"Tab", "Tab", "Down", "Down", "Tab", "Tab", "Down", "Down", "Down", "Return"});
    }
    // "ok" shows the panel again; an operator waits for it before going on.
    return x.waitForWindow("ZEL").has_value();
}

}  // namespace bounce::e2e
