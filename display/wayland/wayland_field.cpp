#include "display/wayland/wayland_field.h"

#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "display/answer_deadline.h"
#include "display/geometry.h"
#include "display/wayland/protocols/presentation-time-client-protocol.h"
#include "display/wayland/wayland_connection.h"
#include "display/wayland/wayland_projection_window.h"

namespace bounce {

namespace {

// The flags pass from the protocol to the log as they are.
static_assert(static_cast<std::uint32_t>(PresentFlag::Vsync) ==
              WP_PRESENTATION_FEEDBACK_KIND_VSYNC);
static_assert(static_cast<std::uint32_t>(PresentFlag::HwClock) ==
              WP_PRESENTATION_FEEDBACK_KIND_HW_CLOCK);
static_assert(static_cast<std::uint32_t>(PresentFlag::HwCompletion) ==
              WP_PRESENTATION_FEEDBACK_KIND_HW_COMPLETION);
static_assert(static_cast<std::uint32_t>(PresentFlag::ZeroCopy) ==
              WP_PRESENTATION_FEEDBACK_KIND_ZERO_COPY);

// The logical unit that holds device pixel `place`, rounding down also left of 0.
int unitOf(int place, int scale) {
    return place >= 0 ? place / scale : -((-place + scale - 1) / scale);
}

int roundedUp(int size, int scale) {
    return (size + scale - 1) / scale * scale;
}

// Copies `rows` rows of `columns` pixels, each made opaque (kUnusedByteOpaque).
void copyOpaque(const std::uint8_t* from, std::size_t fromStride, std::uint8_t* to,
                std::size_t toStride, int columns, int rows) {
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* source = from + static_cast<std::size_t>(y) * fromStride;
        std::uint8_t* target = to + static_cast<std::size_t>(y) * toStride;
        for (int x = 0; x < columns; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, source + static_cast<std::size_t>(x) * 4, 4);
            pixel |= kUnusedByteOpaque;
            std::memcpy(target + static_cast<std::size_t>(x) * 4, &pixel, 4);
        }
    }
}

// The part of a field `width` x `height` that a buffer holds at its inset (x, y): the field
// clipped to the buffer.
Rect shownPart(int x, int y, int width, int height, const ShmBuffer& buffer) {
    return Rect{x, y, width, height}.intersected({0, 0, buffer.width(), buffer.height()});
}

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
                           CompositorPacing& pacing, Field side, bool waitForFeedback)
    : connection_(connection),
      window_(window),
      pacing_(pacing),
      side_(side),
      waitForFeedback_(waitForFeedback) {}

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
        throw SetUpError(SetUpFailure::CompositorLost);
    }
    width_ = width;
    height_ = height;
    scale_ = window_.scale();
    inset_ = insetAt(left_, top_);
    surface_ = wl_compositor_create_surface(connection_.compositor());
    wl_surface_set_buffer_scale(surface_, scale_);
    subsurface_ =
        wl_subcompositor_get_subsurface(connection_.subcompositor(), surface_, window_.surface());
    wl_subsurface_set_desync(subsurface_);
    // The place takes effect with the window's commit, before the field first shows. A new
    // subsurface lies above its siblings, so the right field, set up second, lies above the
    // left one where they overlap, as on X.
    wl_subsurface_set_position(subsurface_, unitOf(left_, scale_), unitOf(top_, scale_));
    window_.commit();
    makeBuffers();
    // The first present shows the field black and tells the compositor's refresh, which the
    // presents after it are paced on.
    if (!presentAndWait(Surface(PixelFormat::Xrgb8888, width, height)) && !isLost()) {
        throw SetUpError(SetUpFailure::NotShown);
    }
}

WaylandField::Inset WaylandField::insetAt(int left, int top) const {
    return {.x = left - unitOf(left, scale_) * scale_, .y = top - unitOf(top, scale_) * scale_};
}

void WaylandField::makeBuffers() {
    // Whole logical units, as a buffer of scale s must be.
    const int width = roundedUp(inset_.x + width_, scale_);
    const int height = roundedUp(inset_.y + height_, scale_);
    for (auto& buffer : buffers_) {
        buffer = std::make_unique<ShmBuffer>(connection_.shm(), width, height);
    }
    shown_ = nullptr;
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
    // The inset and what the buffer has beyond the field stay black from the buffer's making.
    const Rect part = shownPart(inset_.x, inset_.y, surface.width(), surface.height(), buffer);
    const std::size_t stride = static_cast<std::size_t>(buffer.stride());
    copyOpaque(surface.scanline(0), static_cast<std::size_t>(surface.pitch()),
               buffer.pixels() + static_cast<std::size_t>(inset_.y) * stride +
                   static_cast<std::size_t>(inset_.x) * 4,
               stride, part.width, part.height);
    attach(buffer);
}

void WaylandField::attach(ShmBuffer& buffer) {
    wl_surface_attach(surface_, buffer.buffer(), 0, 0);
    wl_surface_damage_buffer(surface_, 0, 0, buffer.width(), buffer.height());
    buffer.handOver();
    shown_ = &buffer;
}

void WaylandField::present(const Surface& surface, PresentTiming timing) {
    if (timing == PresentTiming::NextVerticalBlank && waitForFeedback_) {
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
    if (subsurface_ == nullptr) {
        return;
    }
    const Inset inset = insetAt(left, top);
    if (inset != inset_) {
        moveInset(inset, left, top);
    } else {
        wl_subsurface_set_position(subsurface_, unitOf(left, scale_), unitOf(top, scale_));
        window_.commit();
    }
    wl_display_flush(connection_.display());
}

void WaylandField::moveInset(Inset inset, int left, int top) {
    const Inset before = inset_;
    const ShmBuffer* shown = shown_;
    // The old buffers go once the new one is committed; the compositor keeps what it shows of
    // them until then, and their memory is not written again.
    auto old = std::move(buffers_);
    inset_ = inset;
    makeBuffers();
    // Synchronised, the subsurface's commit waits for the window's, which also moves it.
    wl_subsurface_set_sync(subsurface_);
    if (shown != nullptr) {
        const Rect part = shownPart(inset.x, inset.y, width_, height_, *buffers_[0]);
        const std::size_t fromStride = static_cast<std::size_t>(shown->stride());
        const std::size_t toStride = static_cast<std::size_t>(buffers_[0]->stride());
        copyOpaque(shown->pixels() + static_cast<std::size_t>(before.y) * fromStride +
                       static_cast<std::size_t>(before.x) * 4,
                   fromStride,
                   buffers_[0]->pixels() + static_cast<std::size_t>(inset.y) * toStride +
                       static_cast<std::size_t>(inset.x) * 4,
                   toStride, part.width, part.height);
        attach(*buffers_[0]);
        wl_surface_commit(surface_);
    }
    wl_subsurface_set_position(subsurface_, unitOf(left, scale_), unitOf(top, scale_));
    window_.commit();
    wl_subsurface_set_desync(subsurface_);
}

}  // namespace bounce
