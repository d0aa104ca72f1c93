#include "operator_hand.h"

namespace bounce::e2e {

void typeInto(Window window, const std::vector<std::string>& keys) {
    std::vector<std::string> arguments{"windowactivate", "--sync", std::to_string(window), "key",
                                       "--delay",        "40"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    xdotool(arguments);
}

bool chooseMovingDots(XSession& x, Window panel, Build build) {
    typeInto(panel, {"alt+e"});
    const auto dialog = x.waitForWindow("Eigenschaften");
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
