#pragma once

#include <string>

namespace bounce {

// `value` with `decimals` digits after a decimal point, e.g. "60.003": the same in every
// locale, so that scripts can read the reports that carry it whatever the desktop's language.
std::string decimalText(double value, int decimals);

}  // namespace bounce
