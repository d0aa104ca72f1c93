/*
 * Asks the X server for a window's outer rectangle, the client area plus the border widths
 * published in a window property. Each step needs the one before it, and a failure at any of them
 * yields nullopt, not a guessed frame. Requests are answered one at a time, so a call blocks for
 * several round trips.
 */
#include "ui/window_frame.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace bounce {

namespace {

struct FreeReply {
    // xcb allocates replies with malloc, so they need free, not delete.
    void operator()(void* reply) const { std::free(reply); }
};

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t frameExtentsAtom(xcb_connection_t* connection) {
    constexpr char name[] = "_NET_FRAME_EXTENTS";
    // The 1 means only-if-exists: a name nobody has interned comes back as XCB_ATOM_NONE. The
    // length leaves out the terminating NUL.
    const ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

}  // namespace

std::optional<QRect> announcedFrame(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Checked before winId(), which would otherwise create a native window as a side effect.
    if (x11 == nullptr || !window.isVisible() || !window.testAttribute(Qt::WA_WState_Created)) {
        return std::nullopt;
    }
    xcb_connection_t* const connection = x11->connection();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extentsAtom = frameExtentsAtom(connection);
    if (extentsAtom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const ReplyPointer<xcb_get_property_reply_t> extents(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, id, extentsAtom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    // An unset property has type None and fails here; passing guarantees that edge[0] to edge[3]
    // are readable.
    if (!extents || extents->type != XCB_ATOM_CARDINAL || extents->format != 32 ||
        xcb_get_property_value_length(extents.get()) != 4 * sizeof(std::uint32_t)) {
        return std::nullopt;
    }
    // Left, right, top, bottom.
    const auto* edge = static_cast<const std::uint32_t*>(xcb_get_property_value(extents.get()));

    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry) {
        return std::nullopt;
    }
    // Geometry x and y are relative to the parent, which may be the window manager's frame, so the
    // client's own corner is translated to root coordinates.
    const ReplyPointer<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    if (!origin) {
        return std::nullopt;
    }
    const QRect client(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
    // In X pixels, not Qt's scaled units: an 800x600 client at (100, 130) with edges 4, 4, 28, 4
    // gives 808x632 at (96, 102).
    return client.adjusted(-static_cast<int>(edge[0]), -static_cast<int>(edge[2]),
                           static_cast<int>(edge[1]), static_cast<int>(edge[3]));
}

}  // namespace bounce
