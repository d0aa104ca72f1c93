/*
 * Works out a window's outer rectangle from three answers of the X server: the announced frame
 * widths, the window's size and its position on the root window. Each request waits for its reply
 * before the next is sent, and a missing reply at any stage ends the lookup with no result.
 */
#include "display/x11/x_window_frame.h"

#include <xcb/xcb.h>

#include "display/x11/x_reply.h"

namespace bounce {

namespace {

// Interned once: the program keeps one connection to its X server.
xcb_atom_t frameExtentsAtom(xcb_connection_t* connection) {
    static const xcb_atom_t atom = [connection] {
        constexpr char name[] = "_NET_FRAME_EXTENTS";
        // The 0 has the server create the atom if it does not exist yet, so XCB_ATOM_NONE here
        // means the request failed. The length leaves out the terminating zero.
        const auto reply = own(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr));
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }();
    return atom;
}

}  // namespace

std::optional<Rect> announcedFrame(xcb_connection_t* connection, std::uint32_t window) {
    const auto id = static_cast<xcb_window_t>(window);
    const xcb_atom_t extentsAtom = frameExtentsAtom(connection);
    if (extentsAtom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const auto extents = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, extentsAtom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    // The length is in bytes, so exactly 16 are required before four values are read below.
    if (!extents || extents->type != XCB_ATOM_CARDINAL || extents->format != 32 ||
        xcb_get_property_value_length(extents.get()) != 4 * sizeof(std::uint32_t)) {
        return std::nullopt;
    }
    // Left, right, top, bottom.
    const auto* edge = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));

    const auto geometry =
        own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry) {
        return std::nullopt;
    }
    // The geometry's own x and y are relative to the parent, which may be a window manager's
    // frame, so the window's corner (0, 0) is translated to the root instead.
    const auto origin = own(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    if (!origin) {
        return std::nullopt;
    }
    const auto left = static_cast<int>(edge[0]);
    const auto right = static_cast<int>(edge[1]);
    const auto top = static_cast<int>(edge[2]);
    const auto bottom = static_cast<int>(edge[3]);
    // With the origin at (105, 130), edges 5, 5, 30, 5 and a size of 800 by 600, the result is
    // left 100, top 100, width 810, height 635.
    return Rect{.left = origin->dst_x - left,
                .top = origin->dst_y - top,
                .width = geometry->width + left + right,
                .height = geometry->height + top + bottom};
}

}  // namespace bounce
