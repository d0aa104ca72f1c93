#pragma once

#include <xcb/xcb.h>

#include "display/x11/x_present.h"

namespace bounce {

// What an error of the server says about the request it answered.
inline XRequestError requestError(const xcb_generic_error_t& error) {
    return {
        .code = error.error_code, .majorOpcode = error.major_code, .minorOpcode = error.minor_code};
}

}  // namespace bounce
