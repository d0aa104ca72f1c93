#pragma once

#include <xcb/xcb.h>

#include <cstdint>

namespace bounce {

// An error the X server sent for a request: the error's code and the request it answered.
struct XRequestError {
    std::uint8_t code = 0;
    std::uint8_t majorOpcode = 0;
    std::uint16_t minorOpcode = 0;
};

// What an error of the server says about the request it answered.
inline XRequestError requestError(const xcb_generic_error_t& error) {
    return {
        .code = error.error_code, .majorOpcode = error.major_code, .minorOpcode = error.minor_code};
}

}  // namespace bounce
