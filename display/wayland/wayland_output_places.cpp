/*
 * Asks the compositor once, over a connection of its own, where its outputs lie. The registry's
 * events bind each wl_output and the xdg-output manager; the listeners then write into one Output
 * per monitor, reached through the `data` pointer. Two roundtrips order the work: the first finds
 * the globals, the second brings the events of the objects made from them. waylandOutputPlaces()
 * then settles each size, copies the places out and closes the connection.
 */
#include "display/wayland/wayland_output_places.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "display/wayland/protocols/xdg-output-unstable-v1-client-protocol.h"

namespace bounce {

namespace {

// An output while its events arrive: the place wl_output gives, which xdg-output's logical one
// replaces where the compositor offers it.
struct Output {
    wl_output* proxy = nullptr;
    zxdg_output_v1* xdgOutput = nullptr;
    // Stays 1 where the compositor sends no scale, so it can always serve as a divisor.
    int scale = 1;
    // The current mode's size in device pixels, needed only where no logical size arrives.
    int modeWidth = 0;
    int modeHeight = 0;
    bool logical = false;
    WaylandOutputPlace place;
};

struct Registry {
    // The listeners hold raw pointers to the outputs, so each has its own allocation: growing the
    // vector moves the pointers, not the outputs.
    std::vector<std::unique_ptr<Output>> outputs;
    zxdg_output_manager_v1* manager = nullptr;
};

Output& outputOf(void* data) {
    return *static_cast<Output*>(data);
}

void onGeometry(void* data, wl_output*, std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                std::int32_t, const char*, const char* model, std::int32_t) {
    Output& output = outputOf(data);
    output.place.x = x;
    output.place.y = y;
    // The model only stands in until a real name arrives; a later geometry event does not
    // overwrite that name.
    if (output.place.name.empty()) {
        output.place.name = model;
    }
}

void onMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
            std::int32_t) {
    // An output may list several modes, of which only the current one tells its size.
    if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
        outputOf(data).modeWidth = width;
        outputOf(data).modeHeight = height;
    }
}

// The second roundtrip, not this event, marks an output's description as complete.
void onDone(void*, wl_output*) {}
void onScale(void* data, wl_output*, std::int32_t scale) {
    outputOf(data).scale = std::max(1, scale);
}
void onName(void* data, wl_output*, const char* name) {
    outputOf(data).place.name = name;
}
void onDescription(void*, wl_output*, const char*) {}

constexpr wl_output_listener kOutputListener = {.geometry = onGeometry,
                                                .mode = onMode,
                                                .done = onDone,
                                                .scale = onScale,
                                                .name = onName,
                                                .description = onDescription};

// xdg-output objects are requested after the wl_outputs are bound, so in the second roundtrip this
// position comes after wl_output's and replaces it.
void onLogicalPosition(void* data, zxdg_output_v1*, std::int32_t x, std::int32_t y) {
    Output& output = outputOf(data);
    output.place.x = x;
    output.place.y = y;
    output.logical = true;
}
void onLogicalSize(void* data, zxdg_output_v1*, std::int32_t width, std::int32_t height) {
    outputOf(data).place.width = width;
    outputOf(data).place.height = height;
}
void onXdgDone(void*, zxdg_output_v1*) {}
void onXdgName(void* data, zxdg_output_v1*, const char* name) {
    outputOf(data).place.name = name;
}
void onXdgDescription(void*, zxdg_output_v1*, const char*) {}

constexpr zxdg_output_v1_listener kXdgOutputListener = {.logical_position = onLogicalPosition,
                                                        .logical_size = onLogicalSize,
                                                        .done = onXdgDone,
                                                        .name = onXdgName,
                                                        .description = onXdgDescription};

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    auto& found = *static_cast<Registry*>(data);
    if (std::strcmp(interface, wl_output_interface.name) == 0) {
        auto output = std::make_unique<Output>();
        // Binding above the version offered is a protocol error, and above 4 events could come
        // that the listener has no entry for. Offered 3, it binds 3 and gets no name event.
        output->proxy = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, std::min(version, 4u)));
        wl_output_add_listener(output->proxy, &kOutputListener, output.get());
        found.outputs.push_back(std::move(output));
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0 &&
               found.manager == nullptr) {
        found.manager = static_cast<zxdg_output_manager_v1*>(wl_registry_bind(
            registry, name, &zxdg_output_manager_v1_interface, std::min(version, 2u)));
    }
}

void onGlobalRemove(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener kRegistryListener = {.global = onGlobal,
                                                    .global_remove = onGlobalRemove};

}  // namespace

std::vector<WaylandOutputPlace> waylandOutputPlaces() {
    const char* named = std::getenv("WAYLAND_DISPLAY");
    // Without this check, wl_display_connect(nullptr) would try the default socket, wayland-0,
    // although no compositor was named.
    if (named == nullptr || *named == '\0') {
        return {};
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return {};
    }
    Registry found;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &found);
    wl_display_roundtrip(display);
    // The manager may be announced after some outputs, so the logical places are asked for only
    // once the first roundtrip has brought all the globals.
    if (found.manager != nullptr) {
        for (const auto& output : found.outputs) {
            output->xdgOutput = zxdg_output_manager_v1_get_xdg_output(found.manager, output->proxy);
            zxdg_output_v1_add_listener(output->xdgOutput, &kXdgOutputListener, output.get());
        }
    }
    // Needed without a manager too: the outputs were bound while the first roundtrip ran, so their
    // own events may arrive only now.
    wl_display_roundtrip(display);

    std::vector<WaylandOutputPlace> places;
    for (const auto& output : found.outputs) {
        WaylandOutputPlace place = output->place;
        // The fallback turns device pixels into logical units: a 3840x2160 mode at scale 2 becomes
        // 1920x1080. It also covers an output whose logical position came without a width; the
        // position is kept then.
        if (!output->logical || place.width == 0) {
            place.width = output->modeWidth / output->scale;
            place.height = output->modeHeight / output->scale;
        }
        places.push_back(place);
        if (output->xdgOutput != nullptr) {
            zxdg_output_v1_destroy(output->xdgOutput);
        }
        // Every proxy has to be destroyed before wl_display_disconnect() frees the connection it
        // belongs to.
        wl_output_destroy(output->proxy);
    }
    if (found.manager != nullptr) {
        zxdg_output_manager_v1_destroy(found.manager);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return places;
}

}  // namespace bounce
