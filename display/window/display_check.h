#pragma once

#include <string>

namespace bounce {

// Whether Qt will find a display to open. Called before the QApplication is made, because
// Qt ends the process with an abort when it finds none; the caller can then print `reason`
// and exit with a failure code instead.
bool displayAvailable(std::string& reason);

}  // namespace bounce
