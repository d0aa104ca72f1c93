#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

#include "display/x11/x_present.h"

namespace bounce {

// A reply, event or error of xcb, which the caller owns and frees with std::free.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> own(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

// What an error of the server says about the request it answered.
inline XRequestError requestError(const xcb_generic_error_t& error) {
    return {
        .code = error.error_code, .majorOpcode = error.major_code, .minorOpcode = error.minor_code};
}

}  // namespace bounce
