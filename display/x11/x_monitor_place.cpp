/*
 * Looks a monitor up by name with blocking requests to the X server: first the window's root, then
 * the monitors of that root, then each monitor's name until one matches. A request that gets no
 * reply for the window or the monitor list ends the search with nothing.
 */
#include "display/x11/x_monitor_place.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <string>

#include "display/x11/x_reply.h"

namespace bounce {

namespace {

std::string atomName(xcb_connection_t* connection, xcb_atom_t atom) {
    const auto reply =
        own(xcb_get_atom_name_reply(connection, xcb_get_atom_name(connection, atom), nullptr));
    if (reply == nullptr) {
        return {};
    }
    // The name in the reply has no terminating zero, so its length must be passed along.
    return std::string(xcb_get_atom_name_name(reply.get()),
                       static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
}

}  // namespace

std::optional<Rect> monitorPlace(xcb_connection_t* connection, std::uint32_t window,
                                 std::string_view name) {
    const auto geometry =
        own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (geometry == nullptr) {
        return std::nullopt;
    }
    // The 1 asks for active monitors only. Their positions are relative to the root window.
    const auto monitors = own(xcb_randr_get_monitors_reply(
        connection, xcb_randr_get_monitors(connection, geometry->root, 1), nullptr));
    if (monitors == nullptr) {
        return std::nullopt;
    }
    // Names come as atoms, so each monitor passed costs another round trip.
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem > 0;
         xcb_randr_monitor_info_next(&it)) {
        if (atomName(connection, it.data->name) == name) {
            return Rect{.left = it.data->x,
                        .top = it.data->y,
                        .width = it.data->width,
                        .height = it.data->height};
        }
    }
    return std::nullopt;
}

}  // namespace bounce
