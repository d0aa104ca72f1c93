/*
 * Asks the X server over xcb which display lies under a window, whether the server is XWayland,
 * and which compositing manager runs. attach has to come first, as it stores the connection, root
 * window and screen number that the other queries use. noteEvent just marks the CRTC list stale;
 * the next displayUnder rereads it through readCrtcs and then picks a CRTC by the area it shares
 * with the window. A request that fails yields a null reply, which ends in an empty or default
 * result rather than an exception.
 */
#include "display/x11/x_display.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "display/x11/x_reply.h"

namespace bounce {

namespace {

// RandR 1.3 reads the current configuration without probing the monitors again.
constexpr std::uint32_t kRandrMajor = 1;
constexpr std::uint32_t kRandrMinor = 3;

// XWayland names its outputs after itself, where it does not offer an extension of its name.
constexpr std::string_view kXWaylandOutputPrefix = "XWAYLAND";

// Keeps the two mode flags that change how a refresh rate follows from the timings; other bits,
// such as sync polarity, are dropped.
ScanFlag scanFlags(std::uint32_t modeFlags) {
    ScanFlag flags = ScanFlag::None;
    if ((modeFlags & XCB_RANDR_MODE_FLAG_DOUBLE_SCAN) != 0) {
        flags = flags | ScanFlag::DoubleScan;
    }
    if ((modeFlags & XCB_RANDR_MODE_FLAG_INTERLACE) != 0) {
        flags = flags | ScanFlag::Interlace;
    }
    return flags;
}

// Length that two spans on one axis share, 0 where they are apart or merely touch. A window at
// 1800 of width 400 and a CRTC at 1920 of width 1920 give min(2200, 3840) - max(1800, 1920) = 280.
// The 64-bit result lets displayUnder multiply two of them without overflow.
long long overlap(int aLeft, int aSize, int bLeft, int bSize) {
    return std::max(0, std::min(aLeft + aSize, bLeft + bSize) - std::max(aLeft, bLeft));
}

}  // namespace

void XDisplayWatch::attach(xcb_connection_t* connection, int screenNumber) {
    connection_ = connection;
    screenNumber_ = screenNumber;
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The list of screens can only be walked step by step. Stopping at one remaining keeps the
    // data pointer on a real screen, so a number beyond the end gives the last one.
    for (int i = 0; i < screenNumber && screens.rem > 1; ++i) {
        xcb_screen_next(&screens);
    }
    root_ = screens.data->root;

    auto xwayland = own(xcb_query_extension_reply(
        connection,
        xcb_query_extension(connection, kXWaylandOutputPrefix.size(), kXWaylandOutputPrefix.data()),
        nullptr));
    // Kept apart from the server kind because readCrtcs works that out anew on each reading and
    // needs this answer again.
    xwaylandExtension_ = xwayland != nullptr && xwayland->present != 0;
    server_ = xwaylandExtension_ ? ServerKind::XWayland : ServerKind::Native;

    // xcb caches this reply and keeps ownership of it, so it must not be freed and is not wrapped
    // in own. Returning early here or below leaves hasRandr_ false: displayUnder then gives its
    // default result, while the compositor queries still work.
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (randr == nullptr || randr->present == 0) {
        return;
    }
    auto version = own(xcb_randr_query_version_reply(
        connection, xcb_randr_query_version(connection, kRandrMajor, kRandrMinor), nullptr));
    // The server may answer with a lower version than the one asked for: 1.2 is refused, 1.3, 1.6
    // and 2.0 pass.
    hasRandr_ = version != nullptr &&
                (version->major_version > kRandrMajor ||
                 (version->major_version == kRandrMajor && version->minor_version >= kRandrMinor));
    if (!hasRandr_) {
        return;
    }
    // The server assigns event numbers at run time, so noteEvent needs this base to recognise
    // RandR's events.
    randrEvents_ = randr->first_event;
    xcb_randr_select_input(connection, root_,
                           XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                               XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
}

void XDisplayWatch::noteEvent(std::uint8_t responseType) {
    // The top bit marks an event that another client sent, so 0xD9 and 0x59 count as the same
    // type.
    const int type = responseType & 0x7F;
    // Two types cover the three selected masks, since CRTC and output changes both arrive as
    // XCB_RANDR_NOTIFY.
    if (hasRandr_ && (type == randrEvents_ + XCB_RANDR_SCREEN_CHANGE_NOTIFY ||
                      type == randrEvents_ + XCB_RANDR_NOTIFY)) {
        stale_ = true;
    }
}

void XDisplayWatch::readCrtcs() {
    crtcs_.clear();
    // Cleared before the requests: if the resources can't be read, the list stays empty until
    // RandR notifies again.
    stale_ = false;
    auto resources = own(xcb_randr_get_screen_resources_current_reply(
        connection_, xcb_randr_get_screen_resources_current(connection_, root_), nullptr));
    if (resources == nullptr) {
        return;
    }
    const xcb_randr_mode_info_t* modes =
        xcb_randr_get_screen_resources_current_modes(resources.get());
    const int modeCount = xcb_randr_get_screen_resources_current_modes_length(resources.get());
    // The names of all modes, one after the other, each as long as its mode says.
    const auto* names = reinterpret_cast<const char*>(
        xcb_randr_get_screen_resources_current_names(resources.get()));
    std::vector<std::string> modeNames;
    for (int i = 0, at = 0; i < modeCount; ++i) {
        // The names have no terminators, so each start is the sum of the lengths before it:
        // "1920x1080" at 0, then "1280x720" at 9.
        modeNames.emplace_back(names + at, modes[i].name_len);
        at += modes[i].name_len;
    }

    bool xwaylandOutputs = false;
    const xcb_randr_crtc_t* crtcs = xcb_randr_get_screen_resources_current_crtcs(resources.get());
    const int crtcCount = xcb_randr_get_screen_resources_current_crtcs_length(resources.get());
    for (int i = 0; i < crtcCount; ++i) {
        auto info = own(xcb_randr_get_crtc_info_reply(
            connection_,
            xcb_randr_get_crtc_info(connection_, crtcs[i], resources->config_timestamp), nullptr));
        // A CRTC without a mode or an output shows nothing, so no window can be seen on it.
        if (info == nullptr || info->mode == XCB_NONE ||
            xcb_randr_get_crtc_info_outputs_length(info.get()) == 0) {
            continue;
        }
        // Place and size as they lie on the screen, after rotation; the mode's size below is
        // unrotated. A 1920x1080 mode turned a quarter covers 1080x1920 here.
        Crtc crtc{.x = info->x, .y = info->y, .width = info->width, .height = info->height};
        crtc.display.onDisplay = true;
        // Where one CRTC drives several outputs, the first one lends its name.
        auto output = own(xcb_randr_get_output_info_reply(
            connection_,
            xcb_randr_get_output_info(connection_, xcb_randr_get_crtc_info_outputs(info.get())[0],
                                      resources->config_timestamp),
            nullptr));
        if (output != nullptr) {
            crtc.display.output.assign(
                reinterpret_cast<const char*>(xcb_randr_get_output_info_name(output.get())),
                static_cast<std::size_t>(xcb_randr_get_output_info_name_length(output.get())));
            xwaylandOutputs =
                xwaylandOutputs || crtc.display.output.starts_with(kXWaylandOutputPrefix);
        }
        for (int m = 0; m < modeCount; ++m) {
            // modeNames runs parallel to modes, so the same index serves both. Without a match the
            // mode fields keep their defaults.
            if (modes[m].id == info->mode) {
                crtc.display.mode = modeNames[static_cast<std::size_t>(m)];
                crtc.display.width = modes[m].width;
                crtc.display.height = modes[m].height;
                crtc.display.modeHz = refreshRateOf({.dotClock = modes[m].dot_clock,
                                                     .htotal = modes[m].htotal,
                                                     .vtotal = modes[m].vtotal,
                                                     .flags = scanFlags(modes[m].mode_flags)});
            }
        }
        crtcs_.push_back(std::move(crtc));
    }
    // Either sign is enough: the extension, or an output name with the prefix.
    server_ = xwaylandExtension_ || xwaylandOutputs ? ServerKind::XWayland : ServerKind::Native;
}

DisplayUnderWindow XDisplayWatch::displayUnder(std::uint32_t window) {
    if (connection_ == nullptr || !hasRandr_) {
        return {};
    }
    // Stale from the start, so the first call reads the CRTCs and settles the server kind too.
    if (stale_) {
        readCrtcs();
    }
    // A window that is not shown (hidden by the operator, or minimised) lies on no display,
    // and the server's clock for it is a slow timer.
    auto attributes = own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    if (attributes == nullptr || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
        return {};
    }
    auto geometry =
        own(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // The geometry's own position is relative to the parent, often a window manager's frame, so
    // the window's corner is translated to root coordinates, in which CRTCs are placed.
    auto place = own(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (geometry == nullptr || place == nullptr) {
        return {};
    }
    const Crtc* best = nullptr;
    long long bestArea = 0;
    for (const Crtc& crtc : crtcs_) {
        const long long area = overlap(place->dst_x, geometry->width, crtc.x, crtc.width) *
                               overlap(place->dst_y, geometry->height, crtc.y, crtc.height);
        // Strictly greater, so the first of two mirrored CRTCs wins a tie and one without overlap
        // is never chosen. A window 1000 wide at 1500 shares 420 columns with a CRTC at 0 and 580
        // with one at 1920, both 1920 wide; at equal heights the second wins.
        if (area > bestArea) {
            best = &crtc;
            bestArea = area;
        }
    }
    return best != nullptr ? best->display : DisplayUnderWindow{};
}

std::uint32_t XDisplayWatch::atom(const std::string& name) const {
    // The 0 lets the server create a missing atom, so XCB_ATOM_NONE comes back only when the
    // request fails. Each call waits for a round trip.
    auto reply = own(xcb_intern_atom_reply(
        connection_,
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(name.size()), name.data()),
        nullptr));
    return reply != nullptr ? reply->atom : std::uint32_t{XCB_ATOM_NONE};
}

std::string XDisplayWatch::windowName(std::uint32_t window) const {
    using Property = std::pair<std::uint32_t, std::uint32_t>;
    // The UTF-8 name is tried first, then the older one. A property that is missing or of another
    // type has an empty value and falls through to the next.
    for (const auto& [property, type] : {Property{atom("_NET_WM_NAME"), atom("UTF8_STRING")},
                                         Property{XCB_ATOM_WM_NAME, XCB_ATOM_STRING}}) {
        // The limit of 256 counts 32-bit units, so a name is cut after 1024 bytes.
        auto reply = own(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, type, 0, 256),
            nullptr));
        if (reply != nullptr && xcb_get_property_value_length(reply.get()) > 0) {
            return std::string(
                static_cast<const char*>(xcb_get_property_value(reply.get())),
                static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
        }
    }
    return {};
}

std::string XDisplayWatch::compositingManager() const {
    if (connection_ == nullptr) {
        return {};
    }
    auto owner = own(xcb_get_selection_owner_reply(
        connection_,
        xcb_get_selection_owner(connection_, atom("_NET_WM_CM_S" + std::to_string(screenNumber_))),
        nullptr));
    if (owner == nullptr || owner->owner == XCB_NONE) {
        return {};
    }
    if (std::string name = windowName(owner->owner); !name.empty()) {
        return name;
    }
    // A window manager that composites itself often names only its check window.
    auto check = own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, root_, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW,
                         0, 1),
        nullptr));
    // Four bytes are exactly one window id; a missing property has length 0 and must not be read.
    if (check != nullptr && xcb_get_property_value_length(check.get()) == 4) {
        const auto wm = *static_cast<const std::uint32_t*>(xcb_get_property_value(check.get()));
        if (std::string name = windowName(wm); !name.empty()) {
            return name;
        }
    }
    return "unknown";
}

void XDisplayWatch::bypassCompositor(std::uint32_t window) const {
    if (connection_ == nullptr) {
        return;
    }
    const std::uint32_t bypass = 1;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window,
                        atom("_NET_WM_BYPASS_COMPOSITOR"), XCB_ATOM_CARDINAL, 32, 1, &bypass);
    // No reply is awaited, so without the flush the request could linger in xcb's buffer.
    xcb_flush(connection_);
}

}  // namespace bounce
