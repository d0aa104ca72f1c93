#pragma once

#include <string>

#include "display/field_output.h"

namespace bounce {

// Why a field could not be set up, in bounce-timing's words: its reports are English, and a
// script that runs it reads the reason on standard error rather than in a box.
std::string setUpReason(const SetUpError& error);

}  // namespace bounce
