#include "display/wayland/wayland_field.h"

#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "display/wayland/protocols/presentation-time-client-protocol.h"
#include "display/wayland/wayland_connection.h"
#include "display/wayland/wayland_projection_window.h"

namespace bounce {

namespace {

// How long a present waits for the compositor's answer. A compositor answers within a few
// refreshes; one that has not answered within a second shows the field nowhere (a window it
// does not map, or hides), and waiting on would stop the program with it.
constexpr std::chrono::milliseconds kAnswerDeadline{1000};

// The flags pass from the protocol to the log as they are.
static_assert(static_cast<std::uint32_t>(PresentFlag::Vsync) ==
              WP_PRESENTATION_FEEDBACK_KIND_VSYNC);
static_assert(static_cast<std::uint32_t>(PresentFlag::HwClock) ==
              WP_PRESENTATION_FEEDBACK_KIND_HW_CLOCK);
static_assert(static_cast<std::uint32_t>(PresentFlag::HwCompletion) ==
              WP_PRESENTATION_FEEDBACK_KIND_HW_COMPLETION);
static_assert(static_cast<std::uint32_t>(PresentFlag::ZeroCopy) ==
              WP_PRESENTATION_FEEDBACK_KIND_ZERO_COPY);

WaylandField& fieldOf(void* data) {
    return *static_cast<WaylandField*>(data);
}

void onSyncOutput(void*, struct wp_presentation_feedback*, wl_output*) {}

void onPresented(void* data, struct wp_presentation_feedback*, std::uint32_t secondsHigh,
                 std::uint32_t secondsLow, std::uint32_t nanoseconds, std::uint32_t refresh,
                 std::uint32_t seqHigh, std::uint32_t seqLow, std::uint32_t flags) {
    const std::uint64_t seconds = std::uint64_t{secondsHigh} << 32 | secondsLow;
    fieldOf(data).presented({.seq = std::uint64_t{seqHigh} << 32 | seqLow,
                             .timeNs = seconds * 1'000'000'000u + nanoseconds,
                             .refreshNs = refresh,
                             .flags = static_cast<PresentFlag>(flags)});
}

void onDiscarded(void* data, struct wp_presentation_feedback*) {
    fieldOf(data).discarded();
}

constexpr wp_presentation_feedback_listener kFeedbackListener = {
    .sync_output = onSyncOutput, .presented = onPresented, .discarded = onDiscarded};

}  // namespace

WaylandField::WaylandField(WaylandConnection& connection, WaylandProjectionWindow& window,
                           CompositorPacing& pacing, Field side)
    : connection_(connection), window_(window), pacing_(pacing), side_(side) {}

WaylandField::~WaylandField() {
    if (feedback_ != nullptr) {
        wp_presentation_feedback_destroy(feedback_);
    }
    buffers_ = {};
    if (subsurface_ != nullptr) {
        wl_subsurface_destroy(subsurface_);
        wl_surface_destroy(surface_);
    }
}

void WaylandField::connect(int width, int height) {
    if (isLost()) {
        throw SetUpError(SetUpFailure::ConnectionLost);
    }
    surface_ = wl_compositor_create_surface(connection_.compositor());
    subsurface_ =
        wl_subcompositor_get_subsurface(connection_.subcompositor(), surface_, window_.surface());
    wl_subsurface_set_desync(subsurface_);
    // The place takes effect with the window's commit, before the field first shows. A new
    // subsurface lies above its siblings, so the right field, set up second, lies above the
    // left one where they overlap, as on X.
    wl_subsurface_set_position(subsurface_, left_, top_);
    window_.commit();
    for (auto& buffer : buffers_) {
        buffer = std::make_unique<ShmBuffer>(connection_.shm(), width, height);
    }
    // The first present shows the field black and tells the compositor's refresh, which the
    // presents after it are paced on.
    if (!presentAndWait(Surface(PixelFormat::Xrgb8888, width, height)) && !isLost()) {
        throw SetUpError(SetUpFailure::NotShown);
    }
}

bool WaylandField::isLost() const {
    return connection_.isLost();
}

ShmBuffer* WaylandField::freeBuffer() {
    const auto deadline = std::chrono::steady_clock::now() + kAnswerDeadline;
    while (!isLost()) {
        const auto free = std::find_if(buffers_.begin(), buffers_.end(),
                                       [](const auto& buffer) { return !buffer->busy(); });
        if (free != buffers_.end()) {
            return free->get();
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !connection_.dispatchWithin(left)) {
            break;
        }
    }
    return nullptr;
}

void WaylandField::show(const Surface& surface, ShmBuffer& buffer) {
    const int rows = std::min(surface.height(), buffer.height());
    const int columns = std::min(surface.width(), buffer.width());
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* from = surface.scanline(y);
        std::uint8_t* to = buffer.pixels() + static_cast<std::size_t>(y) * buffer.stride();
        for (int x = 0; x < columns; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, from + static_cast<std::size_t>(x) * 4, 4);
            pixel |= kUnusedByteOpaque;
            std::memcpy(to + static_cast<std::size_t>(x) * 4, &pixel, 4);
        }
    }
    wl_surface_attach(surface_, buffer.buffer(), 0, 0);
    wl_surface_damage_buffer(surface_, 0, 0, buffer.width(), buffer.height());
    buffer.handOver();
}

void WaylandField::present(const Surface& surface, PresentTiming timing) {
    if (timing == PresentTiming::NextVerticalBlank) {
        presentAndWait(surface);
        return;
    }
    ShmBuffer* buffer = surface_ != nullptr ? freeBuffer() : nullptr;
    if (buffer == nullptr) {
        return;
    }
    show(surface, *buffer);
    wl_surface_commit(surface_);
    wl_display_flush(connection_.display());
}

bool WaylandField::presentAndWait(const Surface& surface) {
    if (surface_ == nullptr) {
        return false;
    }
    ShmBuffer* buffer = freeBuffer();
    if (buffer == nullptr) {
        // The compositor keeps both buffers of a field it shows nowhere: the present is dropped.
        if (!isLost()) {
            pacing_.discarded(side_, pacing_.nextTarget(connection_.nowNs()));
        }
        return false;
    }
    show(surface, *buffer);
    target_ = pacing_.nextTarget(connection_.nowNs());
    feedback_ = wp_presentation_feedback(connection_.presentation(), surface_);
    wp_presentation_feedback_add_listener(feedback_, &kFeedbackListener, this);
    wl_surface_commit(surface_);
    const auto deadline = std::chrono::steady_clock::now() + kAnswerDeadline;
    while (feedback_ != nullptr && !isLost()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !connection_.dispatchWithin(left)) {
            // The answer, should it come, finds no listener: the present counts as dropped.
            discarded();
            return false;
        }
    }
    return feedback_ == nullptr;
}

void WaylandField::presented(const PresentedFeedback& feedback) {
    wp_presentation_feedback_destroy(feedback_);
    feedback_ = nullptr;
    pacing_.presented(side_, target_, feedback);
}

void WaylandField::discarded() {
    wp_presentation_feedback_destroy(feedback_);
    feedback_ = nullptr;
    pacing_.discarded(side_, target_);
}

void WaylandField::moveTo(int left, int top) {
    left_ = left;
    top_ = top;
    if (subsurface_ != nullptr) {
        wl_subsurface_set_position(subsurface_, left, top);
        window_.commit();
        wl_display_flush(connection_.display());
    }
}

}  // namespace bounce
