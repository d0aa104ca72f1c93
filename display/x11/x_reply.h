#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace bounce {

// A reply, event or error of xcb, which the caller owns and frees with std::free.
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> own(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

}  // namespace bounce
