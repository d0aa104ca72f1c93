#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/display_clock.h"
#include "display/field_output.h"
#include "display/pixel_format.h"
#include "display/present_log.h"
#include "display/surface.h"
#include "display/x11/present_timeline.h"
#include "display/x11/vertical_blank.h"
#include "display/x11/x_display.h"

struct xcb_connection_t;
struct xcb_special_event;

namespace bounce {

class XField;

// How a projection window presents. The program uses the defaults; the timing tool and the
// benchmarks choose otherwise to compare the paths.
struct PresentOptions {
    // Fallback forces the software-paced upload even where the server has a blank clock.
    PresentMethod method = PresentMethod::Present;
    // Whether a present waits for the next blank. Only the benchmark of the drawing itself
    // turns this off: the fields are then shown as soon as the server gets them.
    bool waitForBlank = true;
    // The refresh period of the software clock where no display's mode gives one.
    BlankClock::duration softwarePeriod = refreshPeriod(0.0);
    // Whether a run raises the presenting thread to real-time scheduling where allowed; the
    // benchmarks compare runs without it.
    bool realtimeRuns = true;
};

// An error the X server sent for a request: the error's code and the request it answered.
struct XRequestError {
    std::uint8_t code = 0;
    std::uint8_t majorOpcode = 0;
    std::uint16_t minorOpcode = 0;
};

// Why a field's resources were lost.
enum class FieldLossCause {
    // The server sent an error about one of them.
    ServerError,
    // The server never reported a present or a blank the field waited for.
    NoCompletion,
    // The connection to the server broke.
    ConnectionBroken,
    // Making them anew after a loss failed.
    NotRestored,
};

// A field's loss with the server's error where it sent one, so that whoever looks at a lost
// field learns which request the server refused, and why.
struct FieldLoss {
    FieldLossCause cause = FieldLossCause::ServerError;
    std::optional<XRequestError> error;
};

// The projection window's own connection to the X server for its two fields. Both fields
// present through it, so that their presents follow one another on one timeline of blanks
// (PresentTimeline) and land in one log. It is the one reader of the connection's events: it
// hands errors on the fields' resources to the field they concern. Where the server offers
// shared memory (MIT-SHM), a field's pixels live in memory the server reads directly.
//
// A connection that fails is no error here: each field's set-up then reports why.
class XPresentConnection {
  public:
    // What the server reported about a present or a wait for a blank.
    struct Completion {
        std::uint64_t msc = 0;
        std::uint64_t ust = 0;
        PresentMode mode = PresentMode::Copy;
    };

    explicit XPresentConnection(const PresentOptions& options);
    ~XPresentConnection();
    XPresentConnection(const XPresentConnection&) = delete;
    XPresentConnection& operator=(const XPresentConnection&) = delete;

    // How the current run presents; before the first run, as the server allows.
    PresentMethod method() const { return method_; }
    const PresentLog& log() const { return timeline_.log(); }

    // A run starts: finds the display under `projectionWindow`, checks the server's blank
    // clock against it, chooses the clock that paces the run and counts its presents afresh.
    void startRun(std::uint32_t projectionWindow);
    // What paced the current run, and why.
    const RunClock& runClock() const { return runClock_; }
    // Sets the hint that asks a compositing manager to leave `window` alone.
    void bypassCompositor(std::uint32_t window) const { display_.bypassCompositor(window); }

    // What the fields present through. A field registers itself for the errors about its
    // resources while it exists.
    void attach(XField& field);
    void detach(XField& field);
    xcb_connection_t* server() const { return connection_; }
    bool usable() const;
    // Why no field can be set up on a connection that is not usable.
    SetUpFailure failure() const;
    bool sharedMemory() const { return sharedMemory_; }
    // Whether the server makes pixmaps on shared memory, so that no upload is needed.
    bool sharedPixmaps() const { return sharedPixmaps_; }
    // Whether the server has a blank clock that reports when presents reach the screen.
    bool hasBlankClock() const { return available_ == PresentMethod::Present; }
    bool waitsForBlank() const { return options_.waitForBlank; }
    PresentTimeline& timeline() { return timeline_; }

    // The blank counter now, as the server counts it for `field`'s window; none when the
    // field was lost on the way.
    std::optional<std::uint64_t> currentMsc(XField& field);
    // Waits until the server reports the notification `serial` of `field`, reading any error
    // on the field's resources on the way. None when no report came, the field being lost
    // then.
    std::optional<Completion> waitForCompletion(XField& field, std::uint32_t serial);
    // Hands the errors that arrived to the fields they concern.
    void readErrors();
    // Drops the errors that arrived: they concern resources that are already gone.
    void dropErrors();
    // Returns once the server has handled every request sent so far.
    void sync();

  private:
    // The rate of the server's blank clock for `field`'s window, from the times it reports for
    // a few blanks; 0 where it reports none.
    double measureServerClock(XField& field);

    PresentOptions options_;
    xcb_connection_t* connection_ = nullptr;
    // Present where the server has a blank clock and the options ask for it.
    PresentMethod available_ = PresentMethod::Fallback;
    PresentMethod method_ = PresentMethod::Fallback;
    bool sharedMemory_ = false;
    bool sharedPixmaps_ = false;
    PresentTimeline timeline_;
    std::vector<XField*> fields_;
    XDisplayWatch display_;
    RunClock runClock_;
};

// One field's resources on the server: the window the toolkit made for it, and a pixmap of
// the window's depth that holds the field's pixels, in shared memory where the server offers
// it. Presents copy the pixmap into the window on a blank.
class XField {
  public:
    XField(XPresentConnection& connection, Field side);
    ~XField();
    XField(const XField&) = delete;
    XField& operator=(const XField&) = delete;

    // Binds the field to `window` with a surface of the given size. Throws SetUpError with the
    // reason when the server can't show it.
    void connect(std::uint32_t window, int width, int height);

    PixelFormat pixelFormat() const { return format_; }
    // Whether the server reads the field's pixels from shared memory.
    bool sharedMemory() const { return segment_ != 0; }
    // A black surface in the memory the pixmap reads from, or in memory of the field's own.
    Surface makeSurface();

    // Whether the field's resources were lost: an error of the server on them, a present the
    // server never completed, or a broken connection.
    bool isLost() const { return loss_.has_value(); }
    const std::optional<FieldLoss>& loss() const { return loss_; }
    // Records that the resources were lost; the first cause is kept, as the later ones follow
    // from it.
    void markLost(const FieldLoss& loss);
    // Makes the resources anew for `window`; false when that failed too.
    bool restore(std::uint32_t window);

    // Shows `surface` on the blank PresentTimeline::nextTarget chooses, and returns once the
    // server reports it on the screen.
    void present(const Surface& surface);
    // Shows `surface` at once, as a repaint does.
    void show(const Surface& surface);
    // Keeps `surface` for later repaints of a window that can't be seen, pacing the caller as
    // a present would.
    void keepUnseen(const Surface& surface);

    // The server's names of the field's resources, for tests that take them away.
    std::uint32_t window() const { return window_; }
    std::uint32_t pixmap() const { return pixmap_; }
    // Whether `resource` is one of the field's, so that an error about it is the field's.
    bool owns(std::uint32_t resource) const;
    // The queue the server's reports on the field's presents arrive in.
    xcb_special_event* presentEvents() const { return events_; }

  private:
    // Set-up, in the order it happens; each step throws SetUpError when the server refuses.
    void makeResources();
    void chooseFormat();
    void allocatePixels();
    void makePixmap();
    void selectPresentEvents();
    void freeResources();

    std::uint8_t* pixels();
    void upload(const Surface& surface);
    void copyToWindow();
    // The pacing of a present on the software clock and on the server's blank clock: each
    // shows the uploaded pixels and says how they reached the screen; none when the field was
    // lost on the way.
    PresentRecord presentOnSoftwareClock();
    std::optional<PresentRecord> presentOnServerClock();

    XPresentConnection& connection_;
    Field side_;
    std::uint32_t window_ = 0;
    int width_ = 0;
    int height_ = 0;
    int depth_ = 0;
    int pitch_ = 0;
    PixelFormat format_ = PixelFormat::Xrgb8888;
    std::uint32_t pixmap_ = 0;
    std::uint32_t gc_ = 0;
    std::uint32_t segment_ = 0;
    std::uint8_t* sharedPixels_ = nullptr;
    std::vector<std::uint8_t> ownPixels_;
    std::uint32_t eventId_ = 0;
    xcb_special_event* events_ = nullptr;
    std::optional<FieldLoss> loss_;
    // The error of the request the server refused in the last set-up, if one was.
    std::optional<XRequestError> setUpRefusal_;
};

}  // namespace bounce
