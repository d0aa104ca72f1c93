// The X side of one stimulus field: its resources on the server and its presents.
#include "display/x11/x_field.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/present.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "display/field_output.h"
#include "display/x11/x_present.h"
#include "display/x11/x_reply.h"
#include "display/x11/x_request_error.h"
#include "display/x11/x_visual.h"

namespace bounce {

namespace {

// X counts window and pixmap sides in 16 bits, with positions signed.
constexpr int kLargestSide = 32767;

// The server's error for a request made with a checked call; none where it was carried out.
std::optional<XRequestError> refusal(xcb_connection_t* connection, xcb_void_cookie_t cookie) {
    auto error = own(xcb_request_check(connection, cookie));
    if (error == nullptr) {
        return std::nullopt;
    }
    return requestError(*error);
}

// Microseconds of the monotonic clock, which is what the server's own clock counts on Linux.
std::uint64_t microsecondsAt(BlankClock::time_point time) {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count());
}

}  // namespace

XField::XField(XPresentConnection& connection, Field side) : connection_(connection), side_(side) {
    connection_.attach(*this);
}

XField::~XField() {
    freeResources();
    connection_.detach(*this);
}

void XField::connect(std::uint32_t window, int width, int height) {
    if (!connection_.usable()) {
        throw SetUpError(connection_.failure());
    }
    window_ = window;
    width_ = width;
    height_ = height;
    makeResources();
}

bool XField::owns(std::uint32_t resource) const {
    return resource != 0 &&
           (resource == window_ || resource == pixmap_ || resource == gc_ || resource == segment_);
}

void XField::markLost(const FieldLoss& loss) {
    if (!loss_) {
        loss_ = loss;
    }
}

void XField::makeResources() {
    loss_.reset();
    setUpRefusal_.reset();
    if (width_ < 1 || height_ < 1 || width_ > kLargestSide || height_ > kLargestSide) {
        throw SetUpError(SetUpFailure::TooLarge, {.width = width_, .height = height_});
    }
    chooseFormat();
    allocatePixels();
    makePixmap();
    if (connection_.hasBlankClock()) {
        selectPresentEvents();
    }
    // The field's place starts black, like its surface.
    upload(Surface::inMemory(format_, width_, height_, pitch_, pixels()));
    copyToWindow();
    connection_.sync();
}

// The field's pixels take the format of its window's visual, row by row as the server lays
// out an image of the window's depth.
void XField::chooseFormat() {
    xcb_connection_t* c = connection_.server();
    auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window_), nullptr));
    auto attributes =
        own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window_), nullptr));
    if (geometry == nullptr || attributes == nullptr) {
        throw SetUpError(SetUpFailure::WindowMissing);
    }
    depth_ = geometry->depth;
    const std::optional<VisualLayout> layout = visualLayout(c, attributes->visual, depth_);
    const std::optional<PixelFormat> format = layout ? pixelFormatFor(*layout) : std::nullopt;
    if (!format) {
        throw SetUpError(SetUpFailure::UnsupportedDepth, {.depth = depth_});
    }
    format_ = *format;
    // Rows of an image on the server are padded to its scan-line unit.
    const int padBytes = std::max(1, layout->scanlinePad / 8);
    const int rowBytes = width_ * bytesPerPixel(format_);
    pitch_ = (rowBytes + padBytes - 1) / padBytes * padBytes;
}

// Black pixels in a segment of shared memory the server has attached, or in memory of the
// field's own where the server can't share it.
void XField::allocatePixels() {
    xcb_connection_t* c = connection_.server();
    const std::size_t bytes = static_cast<std::size_t>(pitch_) * static_cast<std::size_t>(height_);
    if (connection_.sharedMemory()) {
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        void* memory = id >= 0 ? shmat(id, nullptr, 0) : reinterpret_cast<void*>(-1);
        if (memory != reinterpret_cast<void*>(-1)) {
            segment_ = xcb_generate_id(c);
            if (refusal(c, xcb_shm_attach_checked(c, segment_, id, 0))) {
                // A server on another machine can't reach our memory: the pixels travel in
                // requests instead.
                shmdt(memory);
                segment_ = 0;
            } else {
                sharedPixels_ = static_cast<std::uint8_t*>(memory);
            }
        }
        if (id >= 0) {
            // The segment goes away by itself once both sides have let go of it.
            shmctl(id, IPC_RMID, nullptr);
        }
    }
    if (sharedPixels_ != nullptr) {
        std::memset(sharedPixels_, 0, bytes);
    } else {
        ownPixels_.assign(bytes, 0);
    }
}

// The pixmap of the window's depth that presents copy from, on the shared segment where the
// server makes pixmaps there, and the graphics context that copies it.
void XField::makePixmap() {
    xcb_connection_t* c = connection_.server();
    pixmap_ = xcb_generate_id(c);
    setUpRefusal_ =
        segment_ != 0 && connection_.sharedPixmaps()
            ? refusal(c, xcb_shm_create_pixmap_checked(c, pixmap_, window_, width_, height_, depth_,
                                                       segment_, 0))
            : refusal(c, xcb_create_pixmap_checked(c, depth_, pixmap_, window_, width_, height_));
    if (setUpRefusal_) {
        pixmap_ = 0;
        freeResources();
        throw SetUpError(SetUpFailure::TooLarge, {.width = width_, .height = height_});
    }
    gc_ = xcb_generate_id(c);
    // Copies into a partly covered window would otherwise send events nobody reads.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, gc_, pixmap_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

// The server's reports of when the field's presents reach the screen, in a queue of their own.
void XField::selectPresentEvents() {
    xcb_connection_t* c = connection_.server();
    eventId_ = xcb_generate_id(c);
    events_ = xcb_register_for_special_xge(c, &xcb_present_id, eventId_, nullptr);
    setUpRefusal_ = refusal(c, xcb_present_select_input_checked(
                                   c, eventId_, window_, XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY));
    if (setUpRefusal_) {
        freeResources();
        throw SetUpError(SetUpFailure::NoBlankEvents);
    }
}

void XField::freeResources() {
    xcb_connection_t* c = connection_.server();
    if (connection_.usable()) {
        if (events_ != nullptr) {
            xcb_present_select_input(c, eventId_, window_, 0);
        }
        if (gc_ != 0) {
            xcb_free_gc(c, gc_);
        }
        if (pixmap_ != 0) {
            xcb_free_pixmap(c, pixmap_);
        }
        if (segment_ != 0) {
            xcb_shm_detach(c, segment_);
        }
        // Resources that were already gone answer with errors, which say nothing about the
        // ones made next.
        connection_.dropErrors();
    }
    if (events_ != nullptr) {
        xcb_unregister_for_special_event(c, events_);
    }
    if (sharedPixels_ != nullptr) {
        shmdt(sharedPixels_);
    }
    events_ = nullptr;
    eventId_ = 0;
    gc_ = 0;
    pixmap_ = 0;
    segment_ = 0;
    sharedPixels_ = nullptr;
    ownPixels_.clear();
}

std::uint8_t* XField::pixels() {
    return sharedPixels_ != nullptr ? sharedPixels_ : ownPixels_.data();
}

Surface XField::makeSurface() {
    std::uint8_t* memory = pixels();
    std::memset(memory, 0, static_cast<std::size_t>(pitch_) * static_cast<std::size_t>(height_));
    return Surface::inMemory(format_, width_, height_, pitch_, memory);
}

bool XField::restore(std::uint32_t window) {
    if (!connection_.usable()) {
        return false;
    }
    freeResources();
    window_ = window;
    try {
        makeResources();
    } catch (const SetUpError&) {
        loss_ = FieldLoss{.cause = FieldLossCause::NotRestored, .error = setUpRefusal_};
        return false;
    }
    return true;
}

void XField::upload(const Surface& surface) {
    xcb_connection_t* c = connection_.server();
    std::uint8_t* memory = pixels();
    if (!surface.drawsInto(memory)) {
        // Only a surface of the field's own size and format can stand in for its pixels.
        if (surface.format() != format_ || surface.width() != width_ ||
            surface.height() != height_) {
            return;
        }
        const auto rowBytes = static_cast<std::size_t>(width_ * bytesPerPixel(format_));
        for (int y = 0; y < height_; ++y) {
            std::memcpy(memory + static_cast<std::size_t>(y) * pitch_, surface.scanline(y),
                        rowBytes);
        }
    }
    if (segment_ != 0 && connection_.sharedPixmaps()) {
        return;
    }
    if (segment_ != 0) {
        xcb_shm_put_image(
            c, pixmap_, gc_, static_cast<std::uint16_t>(pitch_ / bytesPerPixel(format_)),
            static_cast<std::uint16_t>(height_), 0, 0, static_cast<std::uint16_t>(width_),
            static_cast<std::uint16_t>(height_), 0, 0, static_cast<std::uint8_t>(depth_),
            XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment_, 0);
        return;
    }
    // Without shared memory the pixels travel in requests, as many rows in each as fit.
    const std::size_t largestRequest = std::size_t{xcb_get_maximum_request_length(c)} * 4;
    constexpr std::size_t kPutImageHeader = 24;
    const int rowsPerRequest = std::max<int>(
        1, static_cast<int>((largestRequest - kPutImageHeader) / static_cast<std::size_t>(pitch_)));
    for (int top = 0; top < height_; top += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, height_ - top);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap_, gc_,
                      static_cast<std::uint16_t>(width_), static_cast<std::uint16_t>(rows), 0,
                      static_cast<std::int16_t>(top), 0, static_cast<std::uint8_t>(depth_),
                      static_cast<std::uint32_t>(rows) * static_cast<std::uint32_t>(pitch_),
                      memory + static_cast<std::size_t>(top) * pitch_);
    }
}

void XField::copyToWindow() {
    xcb_copy_area(connection_.server(), pixmap_, window_, gc_, 0, 0, 0, 0,
                  static_cast<std::uint16_t>(width_), static_cast<std::uint16_t>(height_));
}

void XField::present(const Surface& surface) {
    if (!connection_.usable()) {
        markLost({.cause = FieldLossCause::ConnectionBroken, .error = std::nullopt});
    }
    if (isLost()) {
        return;
    }
    upload(surface);
    connection_.followDisplay();
    const std::optional<PresentRecord> shown = connection_.method() == PresentMethod::Fallback
                                                   ? presentOnSoftwareClock()
                                                   : presentOnServerClock();
    if (shown) {
        connection_.timeline().record(*shown);
    }
}

PresentRecord XField::presentOnSoftwareClock() {
    const PresentTimeline& timeline = connection_.timeline();
    const SoftwareVerticalBlank& clock = timeline.softwareClock();
    std::uint64_t target = 0;
    if (connection_.waitsForBlank()) {
        const std::uint64_t blank = clock.wait();
        target = timeline.nextTarget(blank);
    } else {
        target = clock.blankAt(BlankClock::now());
    }
    copyToWindow();
    // The copy is on the screen once the server has answered a request sent after it.
    connection_.sync();
    connection_.readErrors();
    // As the server reports a present at the time of its blank, so is this one logged at the
    // time of the software blank it came on.
    const std::uint64_t completed = std::max(target, clock.blankAt(BlankClock::now()));
    return {.field = side_,
            .targetMsc = target,
            .completedMsc = completed,
            .ust = microsecondsAt(clock.startOf(completed)),
            .mode = PresentMode::Software};
}

std::optional<PresentRecord> XField::presentOnServerClock() {
    const bool wait = connection_.waitsForBlank();
    PresentTimeline& timeline = connection_.timeline();
    std::uint64_t target = 0;
    if (wait) {
        std::optional<std::uint64_t> nextBlank;
        if (timeline.needsNextBlank()) {
            const std::optional<std::uint64_t> current = connection_.currentMsc(*this);
            if (!current) {
                return std::nullopt;
            }
            nextBlank = *current + 1;
        }
        target = timeline.nextTarget(nextBlank);
    }
    const std::uint32_t serial = timeline.nextSerial();
    // A copy, never a flip: the pixmap is the field's memory and must stay its own.
    const std::uint32_t options =
        XCB_PRESENT_OPTION_COPY | (wait ? XCB_PRESENT_OPTION_NONE : XCB_PRESENT_OPTION_ASYNC);
    xcb_present_pixmap(connection_.server(), window_, pixmap_, serial, 0, 0, 0, 0, 0, 0, 0, options,
                       target, 0, 0, 0, nullptr);
    const std::optional<XPresentConnection::Completion> done =
        connection_.waitForCompletion(*this, serial);
    if (!done) {
        return std::nullopt;
    }
    return PresentRecord{.field = side_,
                         .targetMsc = wait ? target : done->msc,
                         .completedMsc = done->msc,
                         .ust = done->ust,
                         .mode = done->mode};
}

void XField::show(const Surface& surface) {
    if (isLost() || !connection_.usable()) {
        return;
    }
    upload(surface);
    copyToWindow();
    // The shared pixels must not change before the server has copied them.
    connection_.sync();
    connection_.readErrors();
}

void XField::keepUnseen(const Surface& surface) {
    if (isLost() || !connection_.usable()) {
        return;
    }
    upload(surface);
    PresentTimeline& timeline = connection_.timeline();
    // The server's blanks went on unseen: the next present that is seen aims afresh.
    timeline.loseTrack();
    if (connection_.waitsForBlank()) {
        timeline.softwareClock().wait();
    }
}

}  // namespace bounce
