/*
 * Asks the X server for one Present notification at a given blank count and polls for it until it
 * comes, the connection fails or the deadline passes. The events arrive in a queue of their own,
 * set up before the request is sent.
 */
#include "blank_wait.h"

#include <xcb/present.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace bounce::testing {

namespace {

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

}  // namespace

bool waitForBlank(WId window, std::uint64_t msc) {
    // Owned by the pointer, so the connection is closed on the early return too.
    const Connection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()) != 0) {
        return false;
    }
    const auto drawable = static_cast<xcb_window_t>(window);
    const std::uint32_t eventId = xcb_generate_id(connection.get());
    xcb_special_event_t* events =
        xcb_register_for_special_xge(connection.get(), &xcb_present_id, eventId, nullptr);
    xcb_present_select_input(connection.get(), eventId, drawable,
                             XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY);
    constexpr std::uint32_t kSerial = 1;
    // With divisor and remainder 0, a count that has already passed is reported without waiting
    // for a later one.
    xcb_present_notify_msc(connection.get(), drawable, kSerial, msc, 0, 0);
    xcb_flush(connection.get());

    bool reached = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!reached && std::chrono::steady_clock::now() < until &&
           xcb_connection_has_error(connection.get()) == 0) {
        // Polling rather than blocking lets the loop look at the deadline about every millisecond.
        xcb_generic_event_t* event = xcb_poll_for_special_event(connection.get(), events);
        if (event == nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        const auto* complete = reinterpret_cast<xcb_present_complete_notify_event_t*>(event);
        // A later count also serves: asked for 500, a report of 502 ends the wait.
        reached = complete->event_type == XCB_PRESENT_EVENT_COMPLETE_NOTIFY &&
                  complete->kind == XCB_PRESENT_COMPLETE_KIND_NOTIFY_MSC &&
                  complete->serial == kSerial && complete->msc >= msc;
        std::free(event);
    }
    xcb_unregister_for_special_event(connection.get(), events);
    return reached;
}

}  // namespace bounce::testing
