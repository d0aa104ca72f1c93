#include "display/x11/x_present.h"

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/present.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "display/field_output.h"
#include "display/x11/x_visual.h"

namespace bounce {

namespace {

// How long a present may take to be reported before its field counts as lost. Far more than
// any blank of a working display; a server that never answers must not hang the program.
constexpr auto kCompletionTimeout = std::chrono::seconds(1);

// Errors of the server arrive on the connection's ordinary queue while a field waits for its
// blank; they are looked at in slices of this length, so that a present the server refused
// is noticed quickly rather than at the timeout.
constexpr int kErrorCheckMilliseconds = 5;

// The server's clock is measured over this many blanks at a run's start: long enough that a
// display's clock, whose blank times the driver takes from the hardware, comes within a small
// part of the half percent that tells it from a timer, short enough to cost the run's start
// no more than a tenth of a second.
constexpr std::uint64_t kMeasuredBlanks = 6;

// X counts window and pixmap sides in 16 bits, with positions signed.
constexpr int kLargestSide = 32767;

std::string tooLarge(int width, int height) {
    return "Der X-Server kann kein Bild von " + std::to_string(width) + " x " +
           std::to_string(height) + " Pixeln für das Stimulusfeld anlegen.";
}

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> own(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

// Whether a request made with a checked call failed; the error is dropped.
bool failed(xcb_connection_t* connection, xcb_void_cookie_t cookie) {
    auto error = own(xcb_request_check(connection, cookie));
    return error != nullptr;
}

PresentMode modeOf(std::uint8_t mode) {
    switch (mode) {
        case XCB_PRESENT_COMPLETE_MODE_FLIP:
            return PresentMode::Flip;
        case XCB_PRESENT_COMPLETE_MODE_SKIP:
            return PresentMode::Skip;
        case XCB_PRESENT_COMPLETE_MODE_SUBOPTIMAL_COPY:
            return PresentMode::SuboptimalCopy;
        default:
            return PresentMode::Copy;
    }
}

// Microseconds of the monotonic clock, which is what the server's own clock counts on Linux.
std::uint64_t microsecondsAt(BlankClock::time_point time) {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count());
}

}  // namespace

XPresentConnection::XPresentConnection(const PresentOptions& options)
    : options_(options), softwareBlank_(options.softwarePeriod) {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_) != 0) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
        failure_ = "Keine Verbindung zum X-Server für die Stimulusfelder.";
        return;
    }

    const xcb_query_extension_reply_t* present =
        xcb_get_extension_data(connection_, &xcb_present_id);
    bool hasPresent = present != nullptr && present->present != 0;
    if (hasPresent) {
        auto version = own(xcb_present_query_version_reply(
            connection_,
            xcb_present_query_version(connection_, XCB_PRESENT_MAJOR_VERSION,
                                      XCB_PRESENT_MINOR_VERSION),
            nullptr));
        hasPresent = version != nullptr;
    }
    available_ = options.method == PresentMethod::Present && hasPresent ? PresentMethod::Present
                                                                        : PresentMethod::Fallback;
    method_ = available_;
    display_.attach(connection_, screenNumber);

    const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection_, &xcb_shm_id);
    if (shm != nullptr && shm->present != 0) {
        auto version = own(
            xcb_shm_query_version_reply(connection_, xcb_shm_query_version(connection_), nullptr));
        sharedMemory_ = version != nullptr;
        sharedPixmaps_ = sharedMemory_ && version->shared_pixmaps != 0 &&
                         version->pixmap_format == XCB_IMAGE_FORMAT_Z_PIXMAP;
    }
}

XPresentConnection::~XPresentConnection() {
    if (connection_ != nullptr) {
        xcb_disconnect(connection_);
    }
}

bool XPresentConnection::usable() const {
    return connection_ != nullptr && xcb_connection_has_error(connection_) == 0;
}

void XPresentConnection::readErrors() {
    while (auto event = own(xcb_poll_for_event(connection_))) {
        if (event->response_type != 0) {
            display_.noteEvent(event->response_type);
            continue;
        }
        const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event.get());
        for (XField* field : fields_) {
            if (field->owns(error->resource_id)) {
                field->lost_ = true;
            }
        }
    }
}

void XPresentConnection::sync() {
    own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

bool XPresentConnection::currentMsc(XField& field, std::uint64_t& msc) {
    const std::uint32_t serial = ++serial_;
    // With no divisor and a target already passed, the server answers at once with the
    // blank counter as it stands.
    xcb_present_notify_msc(connection_, field.window_, serial, 0, 0, 0);
    Completion now;
    if (!waitForCompletion(field, serial, now)) {
        return false;
    }
    msc = now.msc;
    return true;
}

// The rate is taken from the blanks after the current one, asked for with NotifyMSC before
// the run's first frame step: the frame steps are then paced by one clock from the first, and
// the measurement costs the run's start a few blanks. The server reports each blank's time as
// the driver took it, so the wait's own lateness does not enter the figure.
double XPresentConnection::measureServerClock(XField& field) {
    std::uint64_t current = 0;
    if (!currentMsc(field, current)) {
        return 0.0;
    }
    const std::uint32_t first = ++serial_;
    const std::uint32_t last = ++serial_;
    xcb_present_notify_msc(connection_, field.window_, first, current + 1, 0, 0);
    xcb_present_notify_msc(connection_, field.window_, last, current + 1 + kMeasuredBlanks, 0, 0);
    Completion start;
    Completion end;
    if (!waitForCompletion(field, first, start) || !waitForCompletion(field, last, end) ||
        end.msc <= start.msc || end.ust <= start.ust) {
        return 0.0;
    }
    return static_cast<double>(end.msc - start.msc) * 1e6 /
           static_cast<double>(end.ust - start.ust);
}

void XPresentConnection::startRun(std::uint32_t projectionWindow) {
    log_.startRun();
    if (!usable()) {
        return;
    }
    readErrors();
    RunClock clock;
    clock.display = display_.displayUnder(projectionWindow);
    clock.server = display_.serverKind();
    clock.compositingManager = display_.compositingManager();
    if (needsMeasurement(available_, clock.server, clock.display)) {
        const auto field = std::ranges::find_if(
            fields_, [](const XField* f) { return f->window_ != 0 && !f->lost_; });
        if (field != fields_.end()) {
            clock.serverHz = measureServerClock(**field);
        }
    }
    clock.clock =
        judgeClock(available_, options_.method, clock.server, clock.display, clock.serverHz);
    method_ = methodOf(clock.clock);
    if (method_ == PresentMethod::Fallback) {
        // The software clock runs at the display's rate where its mode gives one.
        const BlankClock::duration period = clock.display.givesRate()
                                                ? refreshPeriod(clock.display.modeHz)
                                                : options_.softwarePeriod;
        softwareBlank_ = SoftwareVerticalBlank(period);
        clock.softwareHz = 1.0 / std::chrono::duration<double>(period).count();
    }
    runClock_ = clock;
}

bool XPresentConnection::waitForCompletion(XField& field, std::uint32_t serial,
                                           Completion& completion) {
    xcb_flush(connection_);
    const auto deadline = BlankClock::now() + kCompletionTimeout;
    pollfd socket{.fd = xcb_get_file_descriptor(connection_), .events = POLLIN, .revents = 0};
    while (true) {
        // Errors first, then the field's own events: each call reads whatever the socket has,
        // so the last look before sleeping is at the events, whose arrival must wake us.
        readErrors();
        if (field.lost_) {
            return false;
        }
        while (auto event = own(xcb_poll_for_special_event(connection_, field.events_))) {
            const auto* complete =
                reinterpret_cast<const xcb_present_complete_notify_event_t*>(event.get());
            if (complete->event_type == XCB_PRESENT_COMPLETE_NOTIFY && complete->serial == serial) {
                completion = {complete->msc, complete->ust, modeOf(complete->mode)};
                return true;
            }
        }
        const auto left = deadline - BlankClock::now();
        if (!usable() || left <= BlankClock::duration::zero()) {
            field.lost_ = true;
            return false;
        }
        const auto slice = std::min<long long>(
            kErrorCheckMilliseconds,
            std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1);
        poll(&socket, 1, static_cast<int>(slice));
    }
}

XField::XField(XPresentConnection& connection, Field side) : connection_(connection), side_(side) {
    connection_.fields_.push_back(this);
}

XField::~XField() {
    freeResources();
    std::erase(connection_.fields_, this);
}

void XField::connect(std::uint32_t window, int width, int height) {
    if (!connection_.usable()) {
        throw SetUpError(connection_.failure_.empty()
                             ? "Die Verbindung zum X-Server ist abgebrochen."
                             : connection_.failure_);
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

void XField::makeResources() {
    xcb_connection_t* c = connection_.connection_;
    lost_ = false;
    if (width_ < 1 || height_ < 1 || width_ > kLargestSide || height_ > kLargestSide) {
        throw SetUpError(tooLarge(width_, height_));
    }

    auto geometry = own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window_), nullptr));
    auto attributes =
        own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window_), nullptr));
    if (geometry == nullptr || attributes == nullptr) {
        throw SetUpError("Das Fenster des Stimulusfelds ist auf dem X-Server nicht zu finden.");
    }
    depth_ = geometry->depth;
    const std::optional<VisualLayout> layout = visualLayout(c, attributes->visual, depth_);
    const std::optional<PixelFormat> format = layout ? pixelFormatFor(*layout) : std::nullopt;
    if (!format) {
        throw SetUpError("Die Stimulusfelder können in einem Fenster mit " +
                         std::to_string(depth_) +
                         " Bit Farbtiefe nicht Pixel für Pixel gezeigt werden.");
    }
    format_ = *format;
    // Rows of an image on the server are padded to its scan-line unit.
    const int padBytes = std::max(1, layout->scanlinePad / 8);
    const int rowBytes = width_ * bytesPerPixel(format_);
    pitch_ = (rowBytes + padBytes - 1) / padBytes * padBytes;
    const std::size_t bytes = static_cast<std::size_t>(pitch_) * static_cast<std::size_t>(height_);

    if (connection_.sharedMemory_) {
        const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        void* memory = id >= 0 ? shmat(id, nullptr, 0) : reinterpret_cast<void*>(-1);
        if (memory != reinterpret_cast<void*>(-1)) {
            segment_ = xcb_generate_id(c);
            const bool refused = failed(c, xcb_shm_attach_checked(c, segment_, id, 0));
            if (refused) {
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

    pixmap_ = xcb_generate_id(c);
    const bool pixmapRefused =
        segment_ != 0 && connection_.sharedPixmaps_
            ? failed(c, xcb_shm_create_pixmap_checked(c, pixmap_, window_, width_, height_, depth_,
                                                      segment_, 0))
            : failed(c, xcb_create_pixmap_checked(c, depth_, pixmap_, window_, width_, height_));
    if (pixmapRefused) {
        pixmap_ = 0;
        freeResources();
        throw SetUpError(tooLarge(width_, height_));
    }
    gc_ = xcb_generate_id(c);
    // Copies into a partly covered window would otherwise send events nobody reads.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, gc_, pixmap_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);

    if (connection_.available_ == PresentMethod::Present) {
        eventId_ = xcb_generate_id(c);
        events_ = xcb_register_for_special_xge(c, &xcb_present_id, eventId_, nullptr);
        if (failed(c, xcb_present_select_input_checked(c, eventId_, window_,
                                                       XCB_PRESENT_EVENT_MASK_COMPLETE_NOTIFY))) {
            freeResources();
            throw SetUpError("Der X-Server meldet dem Stimulusfeld seine Bildwechsel nicht.");
        }
    }

    // The field's place starts black, like its surface.
    upload(Surface::inMemory(format_, width_, height_, pitch_,
                             sharedPixels_ != nullptr ? sharedPixels_ : ownPixels_.data()));
    copyToWindow();
    connection_.sync();
}

void XField::freeResources() {
    xcb_connection_t* c = connection_.connection_;
    if (c != nullptr && xcb_connection_has_error(c) == 0) {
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
        // ones made next: they are read and dropped here.
        connection_.sync();
        while (auto event = own(xcb_poll_for_event(c))) {
            if (event->response_type != 0) {
                connection_.display_.noteEvent(event->response_type);
            }
        }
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

Surface XField::makeSurface() {
    std::uint8_t* memory = sharedPixels_ != nullptr ? sharedPixels_ : ownPixels_.data();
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
        lost_ = true;
        return false;
    }
    return true;
}

void XField::upload(const Surface& surface) {
    xcb_connection_t* c = connection_.connection_;
    std::uint8_t* memory = sharedPixels_ != nullptr ? sharedPixels_ : ownPixels_.data();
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
    if (segment_ != 0 && connection_.sharedPixmaps_) {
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
    xcb_copy_area(connection_.connection_, pixmap_, window_, gc_, 0, 0, 0, 0,
                  static_cast<std::uint16_t>(width_), static_cast<std::uint16_t>(height_));
}

void XField::present(const Surface& surface) {
    if (lost_ || !connection_.usable()) {
        lost_ = true;
        return;
    }
    upload(surface);
    const bool wait = connection_.options_.waitForBlank;

    if (connection_.method_ == PresentMethod::Fallback) {
        const SoftwareVerticalBlank& clock = connection_.softwareBlank_;
        const std::uint64_t target = wait ? clock.wait() : clock.blankAt(BlankClock::now());
        copyToWindow();
        // The copy is on the screen once the server has answered a request sent after it.
        connection_.sync();
        connection_.readErrors();
        // As the server reports a present at the time of its blank, so is this one logged
        // at the time of the software blank it came on.
        const std::uint64_t completed = std::max(target, clock.blankAt(BlankClock::now()));
        connection_.log_.record({.field = side_,
                                 .targetMsc = target,
                                 .completedMsc = completed,
                                 .ust = microsecondsAt(clock.startOf(completed)),
                                 .mode = PresentMode::Software});
        return;
    }

    std::uint64_t target = 0;
    if (wait) {
        std::uint64_t current = 0;
        if (!connection_.currentMsc(*this, current)) {
            return;
        }
        target = std::max(connection_.lastCompletedMsc_, current) + 1;
    }
    const std::uint32_t serial = ++connection_.serial_;
    // A copy, never a flip: the pixmap is the field's memory and must stay its own.
    const std::uint32_t options =
        XCB_PRESENT_OPTION_COPY | (wait ? XCB_PRESENT_OPTION_NONE : XCB_PRESENT_OPTION_ASYNC);
    xcb_present_pixmap(connection_.connection_, window_, pixmap_, serial, 0, 0, 0, 0, 0, 0, 0,
                       options, target, 0, 0, 0, nullptr);
    XPresentConnection::Completion done;
    if (!connection_.waitForCompletion(*this, serial, done)) {
        return;
    }
    connection_.lastCompletedMsc_ = done.msc;
    connection_.log_.record({.field = side_,
                             .targetMsc = wait ? target : done.msc,
                             .completedMsc = done.msc,
                             .ust = done.ust,
                             .mode = done.mode});
}

void XField::show(const Surface& surface) {
    if (lost_ || !connection_.usable()) {
        return;
    }
    upload(surface);
    copyToWindow();
    // The shared pixels must not change before the server has copied them.
    connection_.sync();
    connection_.readErrors();
}

void XField::keepUnseen(const Surface& surface) {
    if (lost_ || !connection_.usable()) {
        return;
    }
    upload(surface);
    if (connection_.options_.waitForBlank) {
        connection_.softwareBlank_.wait();
    }
}

}  // namespace bounce
