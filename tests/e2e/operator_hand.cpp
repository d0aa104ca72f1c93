#include "operator_hand.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bounce::e2e {

std::vector<std::string> movingDotsKeys(Build build) {
    const std::string wanted = build == Build::Full ? "full" : "reduced";
    std::ifstream file(BOUNCE_MOVING_DOTS_KEYS);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name != wanted) {
            continue;
        }
        std::vector<std::string> keys;
        for (std::string key; words >> key;) {
            keys.push_back(key);
        }
        return keys;
    }
    throw std::runtime_error(std::string("no line \"") + wanted + "\" in " +
                             BOUNCE_MOVING_DOTS_KEYS);
}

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
    std::vector<std::string> keys = movingDotsKeys(build);
    keys.push_back("Return");
    typeInto(*dialog, keys);
    // "ok" shows the panel again; an operator waits for it before going on.
    return x.waitForWindow("ZEL").has_value();
}

}  // namespace bounce::e2e
