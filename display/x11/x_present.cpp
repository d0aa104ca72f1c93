#include "display/x11/x_present.h"
#include "display/answer_deadline.h"

#include <poll.h>
#include <xcb/present.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "display/field_output.h"
#include "display/x11/x_field.h"
#include "display/x11/x_reply.h"
#include "display/x11/x_request_error.h"

namespace bounce {

namespace {

// Errors of the server arrive on the connection's ordinary queue while a field waits for its
// blank; they are looked at in slices of this length, so that a present the server refused
// is noticed quickly rather than at the timeout.
constexpr int kErrorCheckMilliseconds = 5;

// The server's clock is measured over this many blanks at a run's start: enough that a timer's
// scatter of a millisecond or so leaves the rate within a small part of the half percent that
// tells it from the display's, and a blank or two reported late changes nothing (the median of
// their slopes), few enough to cost the run's start a third of a second at 60 Hz.
constexpr std::uint64_t kMeasuredBlanks = 20;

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

}  // namespace

XPresentConnection::XPresentConnection(const PresentOptions& options)
    : options_(options), timeline_(options.softwarePeriod) {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection_) != 0) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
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

void XPresentConnection::attach(XField& field) {
    fields_.push_back(&field);
}

void XPresentConnection::detach(XField& field) {
    std::erase(fields_, &field);
}

bool XPresentConnection::usable() const {
    return connection_ != nullptr && xcb_connection_has_error(connection_) == 0;
}

SetUpFailure XPresentConnection::failure() const {
    return connection_ == nullptr ? SetUpFailure::NoConnection : SetUpFailure::ConnectionLost;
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
                field->markLost(
                    {.cause = FieldLossCause::ServerError, .error = requestError(*error)});
            }
        }
    }
}

void XPresentConnection::dropErrors() {
    sync();
    while (auto event = own(xcb_poll_for_event(connection_))) {
        if (event->response_type != 0) {
            display_.noteEvent(event->response_type);
        }
    }
}

void XPresentConnection::sync() {
    own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

std::optional<std::uint64_t> XPresentConnection::currentMsc(XField& field) {
    const std::uint32_t serial = timeline_.nextSerial();
    // With no divisor and a target already passed, the server answers at once with the
    // blank counter as it stands.
    xcb_present_notify_msc(connection_, field.window(), serial, 0, 0, 0);
    const std::optional<Completion> now = waitForCompletion(field, serial);
    if (!now) {
        return std::nullopt;
    }
    return now->msc;
}

// The rate is taken from the blanks after the current one, asked for with NotifyMSC before
// the run's first frame step: the frame steps are then paced by one clock from the first, and
// the measurement costs the run's start a few blanks. The server reports each blank's time as
// the driver took it, so the wait's own lateness does not enter the figure.
BlankRate XPresentConnection::measureServerClock(XField& field) {
    const std::optional<std::uint64_t> current = currentMsc(field);
    if (!current) {
        return {};
    }
    std::array<std::uint32_t, kMeasuredBlanks> serials{};
    for (std::uint64_t i = 0; i < kMeasuredBlanks; ++i) {
        serials[i] = timeline_.nextSerial();
        xcb_present_notify_msc(connection_, field.window(), serials[i], *current + 1 + i, 0, 0);
    }
    std::array<BlankTime, kMeasuredBlanks> blanks{};
    std::size_t count = 0;
    for (const std::uint32_t serial : serials) {
        const std::optional<Completion> blank = waitForCompletion(field, serial);
        // A server that stops answering leaves the blanks it gave, if enough.
        if (!blank) {
            break;
        }
        blanks[count++] = {.blank = blank->msc, .us = blank->ust};
    }
    return robustBlankRate(std::span(blanks.data(), count));
}

void XPresentConnection::startRun(std::uint32_t projectionWindow) {
    timeline_.startRun();
    if (!usable()) {
        return;
    }
    projectionWindow_ = projectionWindow;
    readErrors();
    RunClock clock;
    clock.display = display_.displayUnder(projectionWindow);
    clock.server = display_.serverKind();
    clock.compositingManager = display_.compositingManager();
    if (needsMeasurement(available_, clock.server, clock.display)) {
        const auto field = std::ranges::find_if(
            fields_, [](const XField* f) { return f->window() != 0 && !f->isLost(); });
        if (field != fields_.end()) {
            const BlankRate measured = measureServerClock(**field);
            clock.serverHz = measured.hz;
            clock.serverUncertaintyHz = measured.uncertaintyHz;
            clock.serverBlanks = measured.blanks;
        }
    }
    clock.clock = afterFallback(
        judgeClock(available_, options_.method, clock.server, clock.display, clock.serverHz),
        options_.fallback);
    clock.fallback = options_.fallback;
    clock.missingInterface = options_.missingInterface;
    method_ = methodOf(clock.clock);
    runClock_ = clock;
    if (method_ == PresentMethod::Fallback) {
        restartSoftwareClockFor(clock.display);
    }
}

void XPresentConnection::restartSoftwareClockFor(const DisplayUnderWindow& display) {
    // The software clock runs at the display's rate where its mode gives one.
    const BlankClock::duration period =
        display.givesRate() ? refreshPeriod(display.modeHz) : options_.softwarePeriod;
    timeline_.restartSoftwareClock(period);
    runClock_.softwareHz = 1.0 / std::chrono::duration<double>(period).count();
}

void XPresentConnection::followDisplay() {
    // A run on the software clock at the display's rate has that display's rate to lose, too.
    const bool atDisplaysRate = runClock_.clock == PacingClock::SoftwareNotDisplays ||
                                runClock_.clock == PacingClock::SoftwareModeChanged;
    if (projectionWindow_ == 0 || !display_.changed() ||
        (method_ != PresentMethod::Present && !atDisplaysRate)) {
        return;
    }
    // The window manager may have moved the window onto a monitor that is left: the clock
    // checked at the run's start is no longer the display's either way. The same display at
    // another rate (its mode changed) is followed as one that went away: its blanks come at a
    // rate nobody checked.
    const DisplayUnderWindow now = display_.displayUnder(projectionWindow_);
    const bool sameDisplay = now.onDisplay && now.output == runClock_.display.output;
    if (sameDisplay && now.modeHz == runClock_.display.modeHz) {
        return;
    }
    // At the rate of the display that shows the window now, where one does and gives a rate.
    const DisplayUnderWindow& rated = now.onDisplay && now.givesRate() ? now : runClock_.display;
    if (method_ == PresentMethod::Present || rated.modeHz != runClock_.display.modeHz) {
        restartSoftwareClockFor(rated);
    }
    method_ = PresentMethod::Fallback;
    runClock_.clock =
        sameDisplay ? PacingClock::SoftwareModeChanged : PacingClock::SoftwareDisplayGone;
    // The reports name the display that shows the window now, where one does.
    if (now.onDisplay) {
        runClock_.display = now;
    }
}

std::optional<XPresentConnection::Completion> XPresentConnection::waitForCompletion(
    XField& field, std::uint32_t serial) {
    xcb_flush(connection_);
    const auto deadline = BlankClock::now() + kAnswerDeadline;
    pollfd socket{.fd = xcb_get_file_descriptor(connection_), .events = POLLIN, .revents = 0};
    while (true) {
        // Errors first, then the field's own events: each call reads whatever the socket has,
        // so the last look before sleeping is at the events, whose arrival must wake us.
        readErrors();
        if (field.isLost()) {
            return std::nullopt;
        }
        while (auto event = own(xcb_poll_for_special_event(connection_, field.presentEvents()))) {
            const auto* complete =
                reinterpret_cast<const xcb_present_complete_notify_event_t*>(event.get());
            if (complete->event_type == XCB_PRESENT_COMPLETE_NOTIFY && complete->serial == serial) {
                return Completion{complete->msc, complete->ust, modeOf(complete->mode)};
            }
        }
        const auto left = deadline - BlankClock::now();
        if (!usable()) {
            field.markLost({.cause = FieldLossCause::ConnectionBroken, .error = std::nullopt});
            return std::nullopt;
        }
        if (left <= BlankClock::duration::zero()) {
            field.markLost({.cause = FieldLossCause::NoCompletion, .error = std::nullopt});
            return std::nullopt;
        }
        const auto slice = std::min<long long>(
            kErrorCheckMilliseconds,
            std::chrono::duration_cast<std::chrono::milliseconds>(left).count() + 1);
        poll(&socket, 1, static_cast<int>(slice));
    }
}

}  // namespace bounce
