#pragma once

#include <string>

#include "display/field_output.h"

namespace bounce {

// Why a stimulus field could not be set up, in the operator's words (UTF-8).
std::string setUpText(const SetUpError& error);

}  // namespace bounce
