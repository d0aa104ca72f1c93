/*
 * Connects to the compositor, binds the globals the program uses and keeps the list of outputs
 * with the chosen one among them. Events arrive through C listeners that cast their data pointer
 * back to the connection or to an output's entry, and these run while a round trip or a dispatch
 * handles the queue. Setting up depends on its order: two round trips, the check for required
 * interfaces, the outputs' names, then the choice by name. Later the outputs may come and go, and
 * takeReturnedOutput() follows the chosen one to its new entry. An eventfd beside the display's
 * descriptor signals news from the keyboard.
 */
#include "display/wayland/wayland_connection.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "display/wayland/protocols/presentation-time-client-protocol.h"
#include "display/wayland/protocols/xdg-output-unstable-v1-client-protocol.h"
#include "display/wayland/protocols/xdg-shell-client-protocol.h"
#include "display/wayland/wayland_keyboard.h"
#include "display/wayland/wayland_pointer.h"
#include "display/wayland/wayland_unusable.h"

namespace bounce {

namespace {

// Runs for the globals listed at start and again for each that appears later, so bind() has to
// work both during and after construction.
void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    static_cast<WaylandConnection*>(data)->bind(registry, name, interface, version);
}

void onGlobalRemove(void* data, wl_registry*, std::uint32_t name) {
    static_cast<WaylandConnection*>(data)->unbind(name);
}

constexpr wl_registry_listener kRegistryListener = {.global = onGlobal,
                                                    .global_remove = onGlobalRemove};

// The compositor asks whether the client still answers; one that does not is taken for hung.
void onPing(void*, xdg_wm_base* shell, std::uint32_t serial) {
    xdg_wm_base_pong(shell, serial);
}

constexpr xdg_wm_base_listener kShellListener = {.ping = onPing};

void onClockId(void* data, wp_presentation*, std::uint32_t clock) {
    // Presentation timestamps are given on this clock, so nowNs() must read the same one for its
    // times to be comparable with them.
    static_cast<WaylandConnection*>(data)->setPresentationClock(static_cast<clockid_t>(clock));
}

constexpr wp_presentation_listener kPresentationListener = {.clock_id = onClockId};

// The data pointer of both output listeners is the entry, not the connection. Entries are held by
// unique_ptr, so their addresses survive the growth of outputs_.
WaylandOutput& described(void* data) {
    return static_cast<WaylandOutputEntry*>(data)->output;
}

// Before version 4 of wl_output (weston 10 offers 3) the output has no name of its own: its
// model stands for it, and its maker with the model describe it.
void onGeometry(void* data, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                std::int32_t, const char* make, const char* model, std::int32_t) {
    WaylandOutput& output = described(data);
    // Only an empty name is filled, so a geometry event that comes after a real name leaves it
    // alone, while onName and onXdgName overwrite whatever stands there.
    if (output.name.empty()) {
        output.name = model;
    }
    if (output.description.empty()) {
        output.description = std::string(make) + " " + model;
    }
}

void onMode(void* data, wl_output*, std::uint32_t flags, std::int32_t width, std::int32_t height,
            std::int32_t refresh) {
    // An output may announce several modes; only the current one counts. The refresh rate is in
    // thousandths of a hertz, so 59940 means 59.94 Hz.
    if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) {
        WaylandOutput& output = described(data);
        output.width = width;
        output.height = height;
        output.refreshMilliHz = refresh;
    }
}

// Empty handlers are still needed: libwayland aborts the program when an event arrives whose
// listener entry is null.
void onDone(void*, wl_output*) {}
void onScale(void* data, wl_output*, std::int32_t scale) {
    described(data).scale = scale;
}

void onName(void* data, wl_output*, const char* name) {
    described(data).name = name;
}

void onDescription(void* data, wl_output*, const char* description) {
    described(data).description = description;
}

// xdg-output names every output, where wl_output before version 4 does not.
void onLogicalPosition(void*, zxdg_output_v1*, std::int32_t, std::int32_t) {}
void onLogicalSize(void*, zxdg_output_v1*, std::int32_t, std::int32_t) {}
void onXdgDone(void*, zxdg_output_v1*) {}
void onXdgName(void* data, zxdg_output_v1*, const char* name) {
    described(data).name = name;
}
void onXdgDescription(void* data, zxdg_output_v1*, const char* description) {
    described(data).description = description;
}

constexpr zxdg_output_v1_listener kXdgOutputListener = {.logical_position = onLogicalPosition,
                                                        .logical_size = onLogicalSize,
                                                        .done = onXdgDone,
                                                        .name = onXdgName,
                                                        .description = onXdgDescription};

constexpr wl_output_listener kOutputListener = {.geometry = onGeometry,
                                                .mode = onMode,
                                                .done = onDone,
                                                .scale = onScale,
                                                .name = onName,
                                                .description = onDescription};

template <typename Proxy>
Proxy* bindGlobal(wl_registry* registry, std::uint32_t name, const wl_interface& interface,
                  std::uint32_t offered, std::uint32_t wanted) {
    // Asking for more than is offered is a protocol error, and asking for more than is wanted
    // could bring events the listeners have no entry for. With 4 wanted, an offer of 6 binds 4 and
    // an offer of 3 binds 3.
    return static_cast<Proxy*>(
        wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

void requireInterface(const void* proxy, const char* interface) {
    if (proxy == nullptr) {
        throw WaylandUnusableError(WaylandUnusable::MissingInterface, interface);
    }
}

}  // namespace

WaylandConnection::WaylandConnection(const std::string& monitor) {
    const char* named = std::getenv("WAYLAND_DISPLAY");
    // With the variable unset, libwayland would try "wayland-0" by itself; here an unset or empty
    // name is refused instead.
    if (named == nullptr || *named == '\0') {
        throw WaylandUnusableError(WaylandUnusable::NoDisplayNamed);
    }
    // A name that is no path is looked for in XDG_RUNTIME_DIR; without it, libwayland would
    // say so on standard error in words of its own.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (*named != '/' && (runtime == nullptr || *runtime == '\0')) {
        throw WaylandUnusableError(WaylandUnusable::NoCompositor);
    }
    display_ = wl_display_connect(nullptr);
    if (display_ == nullptr) {
        throw WaylandUnusableError(WaylandUnusable::NoCompositor);
    }
    // Before the registry is read: the seat is handed to it as soon as it is bound.
    pointer_ = std::make_unique<WaylandPointer>();
    keyboard_ = std::make_unique<WaylandKeyboard>([this] { noteNews(); });
    // Non-blocking, so that takeNews() returns at once when the counter is zero.
    news_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    try {
        registry_ = wl_display_get_registry(display_);
        wl_registry_add_listener(registry_, &kRegistryListener, this);
        // The first round trip lists the globals, the second brings the events of those bound.
        roundtrip();
        roundtrip();
        // Checked only now, since bind() fills these pointers during the round trips. The seat and
        // the output manager are not required: without them the set-up goes on.
        requireInterface(compositor_, "wl_compositor");
        requireInterface(subcompositor_, "wl_subcompositor");
        requireInterface(shm_, "wl_shm");
        requireInterface(shell_, "xdg_wm_base");
        requireInterface(presentation_, "wp_presentation");
        if (outputs_.empty()) {
            throw WaylandUnusableError(WaylandUnusable::NoOutput);
        }
        // Has to precede the choice, which compares names that may come from xdg-output alone.
        nameOutputs();
        chooseOutput(monitor);
        pointer_->useShm(compositor_, shm_);
        // From here on bind() asks for the name of a new output itself; until now nameOutputs()
        // did so for all at once.
        constructed_ = true;
    } catch (...) {
        // A constructor that throws runs no destructor: what was bound is released here.
        release();
        throw;
    }
}

WaylandConnection::~WaylandConnection() {
    release();
}

// Serves both the destructor and a failed constructor, so each pointer may still be null. Whatever
// was made from the connection is destroyed before the disconnect, and the null display_ at the
// end turns a second call into nothing.
void WaylandConnection::release() {
    if (display_ == nullptr) {
        return;
    }
    // The pointer and keyboard go before the eventfd is closed, as the keyboard's callback writes
    // to it through noteNews().
    pointer_.reset();
    keyboard_.reset();
    if (news_ >= 0) {
        close(news_);
        news_ = -1;
    }
    for (const auto& entry : outputs_) {
        // Set only for outputs that arrived after construction; nameOutputs() destroys its own
        // naming objects.
        if (entry->naming != nullptr) {
            zxdg_output_v1_destroy(entry->naming);
        }
        wl_output_destroy(entry->proxy);
    }
    outputs_.clear();
    if (outputManager_ != nullptr) {
        zxdg_output_manager_v1_destroy(outputManager_);
    }
    if (presentation_ != nullptr) {
        wp_presentation_destroy(presentation_);
    }
    if (shell_ != nullptr) {
        xdg_wm_base_destroy(shell_);
    }
    if (shm_ != nullptr) {
        wl_shm_destroy(shm_);
    }
    if (subcompositor_ != nullptr) {
        wl_subcompositor_destroy(subcompositor_);
    }
    if (compositor_ != nullptr) {
        wl_compositor_destroy(compositor_);
    }
    if (registry_ != nullptr) {
        wl_registry_destroy(registry_);
    }
    wl_display_disconnect(display_);
    display_ = nullptr;
}

void WaylandConnection::bind(wl_registry* registry, std::uint32_t name, const char* interface,
                             std::uint32_t version) {
    const auto is = [interface](const wl_interface& known) {
        return std::strcmp(interface, known.name) == 0;
    };
    // Here and in the branches below, the first global of a kind is bound and later ones of that
    // kind are ignored. Outputs are the exception: each gets an entry.
    if (is(wl_compositor_interface) && compositor_ == nullptr) {
        // Version 4 damages in buffer pixels.
        compositor_ =
            bindGlobal<wl_compositor>(registry, name, wl_compositor_interface, version, 4);
    } else if (is(wl_subcompositor_interface) && subcompositor_ == nullptr) {
        subcompositor_ =
            bindGlobal<wl_subcompositor>(registry, name, wl_subcompositor_interface, version, 1);
    } else if (is(wl_shm_interface) && shm_ == nullptr) {
        shm_ = bindGlobal<wl_shm>(registry, name, wl_shm_interface, version, 1);
    } else if (is(xdg_wm_base_interface) && shell_ == nullptr) {
        shell_ = bindGlobal<xdg_wm_base>(registry, name, xdg_wm_base_interface, version, 1);
        xdg_wm_base_add_listener(shell_, &kShellListener, this);
    } else if (is(wp_presentation_interface) && presentation_ == nullptr) {
        presentation_ =
            bindGlobal<wp_presentation>(registry, name, wp_presentation_interface, version, 1);
        wp_presentation_add_listener(presentation_, &kPresentationListener, this);
    } else if (is(wl_seat_interface) && !seatBound_) {
        // A flag stands in for the null check used elsewhere, because the seat's proxies are
        // handed to the pointer and the keyboard and not kept here.
        seatBound_ = true;
        pointer_->useSeat(bindGlobal<wl_seat>(registry, name, wl_seat_interface, version, 1));
        // A seat object of its own for the keyboard, so that each listens to its own; the
        // keymap's descriptor needs version 1 only, the modifiers' group too.
        keyboard_->useSeat(bindGlobal<wl_seat>(registry, name, wl_seat_interface, version, 1));
    } else if (is(zxdg_output_manager_v1_interface) && outputManager_ == nullptr) {
        // Version 2 names the outputs.
        outputManager_ = bindGlobal<zxdg_output_manager_v1>(
            registry, name, zxdg_output_manager_v1_interface, version, 2);
    } else if (is(wl_output_interface)) {
        // Version 4 names the output and describes it.
        auto entry = std::make_unique<WaylandOutputEntry>();
        entry->proxy = bindGlobal<wl_output>(registry, name, wl_output_interface, version, 4);
        entry->global = name;
        // The listener gets the entry's own address, which stays the same when the unique_ptr is
        // moved into outputs_ below.
        wl_output_add_listener(entry->proxy, &kOutputListener, entry.get());
        // An output that comes while the program runs is named as it arrives.
        if (constructed_ && outputManager_ != nullptr) {
            entry->naming = zxdg_output_manager_v1_get_xdg_output(outputManager_, entry->proxy);
            zxdg_output_v1_add_listener(entry->naming, &kXdgOutputListener, entry.get());
        }
        outputs_.push_back(std::move(entry));
    }
}

// A lost output is marked and its entry kept: chosen_ is an index into the list, and
// takeReturnedOutput() still needs the lost output's name. Skipping entries already gone counts
// each loss once, and outputLosses_ grows only for the chosen output. Names of other globals match
// no entry and change nothing.
void WaylandConnection::unbind(std::uint32_t name) {
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        WaylandOutputEntry& entry = *outputs_[i];
        if (entry.global == name && !entry.gone) {
            entry.gone = true;
            if (i == chosen_) {
                ++outputLosses_;
            }
        }
    }
}

// Applies only where the monitor was asked for by name. If entry 0, "DP-1", is gone and the output
// comes back as entry 2, chosen_ becomes 2 and the result is true; the next call returns false,
// since the chosen entry is no longer gone. A new output's name arrives in an event after it is
// bound, so until that is handled there may be no match.
bool WaylandConnection::takeReturnedOutput() {
    const WaylandOutputEntry& chosen = *outputs_[chosen_];
    if (!named_ || !chosen.gone) {
        return false;
    }
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        if (!outputs_[i]->gone && outputs_[i]->output.name == chosen.output.name) {
            chosen_ = i;
            return true;
        }
    }
    return false;
}

// Without the output manager, the outputs keep the names that wl_output gave them.
void WaylandConnection::nameOutputs() {
    if (outputManager_ == nullptr) {
        return;
    }
    std::vector<zxdg_output_v1*> named;
    for (const auto& entry : outputs_) {
        zxdg_output_v1* xdgOutput =
            zxdg_output_manager_v1_get_xdg_output(outputManager_, entry->proxy);
        zxdg_output_v1_add_listener(xdgOutput, &kXdgOutputListener, entry.get());
        named.push_back(xdgOutput);
    }
    // The names come as events on these objects, so they must live until this round trip is over.
    roundtrip();
    for (zxdg_output_v1* xdgOutput : named) {
        zxdg_output_v1_destroy(xdgOutput);
    }
}

void WaylandConnection::chooseOutput(const std::string& monitor) {
    // With no monitor asked for, chosen_ keeps its starting value and named_ is not set, so
    // takeReturnedOutput() never switches outputs.
    if (monitor.empty()) {
        return;
    }
    const auto found = std::find_if(outputs_.begin(), outputs_.end(), [&](const auto& entry) {
        return entry->output.name == monitor;
    });
    if (found == outputs_.end()) {
        // The error carries the names that would have been accepted, such as "DP-1, HDMI-A-1".
        std::string names;
        for (const auto& entry : outputs_) {
            names += (names.empty() ? "" : ", ") + entry->output.name;
        }
        throw WaylandUnusableError(WaylandUnusable::UnknownOutput, names);
    }
    chosen_ = static_cast<std::size_t>(found - outputs_.begin());
    named_ = true;
}

std::uint64_t WaylandConnection::nowNs() const {
    timespec now{};
    clock_gettime(presentationClock_, &now);
    // The seconds are widened before multiplying, so the product is computed in 64 bits: 2 s and 5
    // ns give 2000000005.
    return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u +
           static_cast<std::uint64_t>(now.tv_nsec);
}

// Blocks until the compositor has handled every request sent so far, and runs the listeners for
// the events that arrive meanwhile.
void WaylandConnection::roundtrip() {
    wl_display_roundtrip(display_);
}

// Waits without a time limit when no event is queued; dispatchWithin() is the bounded form.
void WaylandConnection::dispatch() {
    wl_display_dispatch(display_);
}

// Returns true once it has gone on to handle events, false when the wait ended without any to
// read. After a successful prepare, each path must either read or cancel, or other readers of the
// display would wait for this one.
bool WaylandConnection::dispatchWithin(std::chrono::milliseconds timeout) {
    // Events already read but not yet handled come first; only with none may the queue be read.
    if (wl_display_prepare_read(display_) != 0) {
        wl_display_dispatch_pending(display_);
        return true;
    }
    // Requests still in the buffer go out before the wait, as the events waited for may be answers
    // to them.
    wl_display_flush(display_);
    pollfd readable{.fd = wl_display_get_fd(display_), .events = POLLIN, .revents = 0};
    // A poll that fails, for instance when a signal interrupts it, is treated like a timeout.
    if (poll(&readable, 1, static_cast<int>(timeout.count())) <= 0) {
        wl_display_cancel_read(display_);
        return false;
    }
    wl_display_read_events(display_);
    wl_display_dispatch_pending(display_);
    return true;
}

int WaylandConnection::descriptor() const {
    return wl_display_get_fd(display_);
}

// Meant for when descriptor() has become readable: with a timeout of zero it takes what is there
// and does not wait for more.
void WaylandConnection::handleArrived() {
    dispatchWithin(std::chrono::milliseconds(0));
    // A ping's pong and a configure's acknowledgement go out now, not with the next present.
    wl_display_flush(display_);
}

void WaylandConnection::setPointerHidden(bool hidden) {
    pointer_->setHidden(hidden);
    // Sent at once; otherwise the change would stay in the buffer until something else flushed it.
    wl_display_flush(display_);
}

std::vector<TypedKey> WaylandConnection::takeTypedKeys() {
    return keyboard_->takeTyped();
}

void WaylandConnection::noteNews() {
    if (news_ >= 0) {
        // The eventfd adds up what is written: three calls leave 3 in it, and the single read in
        // takeNews() fetches the 3 and resets it to zero, so several pieces of news are cleared
        // together.
        const std::uint64_t one = 1;
        // A counter that can take no more already says that there is news.
        [[maybe_unused]] const ssize_t written = write(news_, &one, sizeof one);
    }
}

void WaylandConnection::takeNews() {
    if (news_ >= 0) {
        std::uint64_t count = 0;
        // Nothing to read is no error: the news may have come with other events.
        [[maybe_unused]] const ssize_t read = ::read(news_, &count, sizeof count);
    }
}

// A display error is fatal in libwayland and is not cleared, so once this is true it stays true
// for this connection.
bool WaylandConnection::isLost() const {
    return wl_display_get_error(display_) != 0;
}

}  // namespace bounce
