#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display/display_clock.h"
#include "display/pixel_format.h"
#include "display/present_log.h"
#include "display/surface.h"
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

// The projection window's own connection to the X server for its two fields. Both fields
// present through it, so that their presents follow one another on the server's blank clock
// (the Present extension) and land in one log. Where the server offers shared memory
// (MIT-SHM), a field's pixels live in memory the server reads directly.
//
// A connection that fails is no error here: each field's set-up then reports why.
class XPresentConnection {
  public:
    explicit XPresentConnection(const PresentOptions& options);
    ~XPresentConnection();
    XPresentConnection(const XPresentConnection&) = delete;
    XPresentConnection& operator=(const XPresentConnection&) = delete;

    // How the current run presents; before the first run, as the server allows.
    PresentMethod method() const { return method_; }
    PresentLog& log() { return log_; }
    const PresentLog& log() const { return log_; }

    // A run starts: finds the display under `projectionWindow`, checks the server's blank
    // clock against it, chooses the clock that paces the run and counts its presents afresh.
    void startRun(std::uint32_t projectionWindow);
    // What paced the current run, and why.
    const RunClock& runClock() const { return runClock_; }
    // Sets the hint that asks a compositing manager to leave `window` alone.
    void bypassCompositor(std::uint32_t window) const { display_.bypassCompositor(window); }

  private:
    friend class XField;
    struct Completion {
        std::uint64_t msc = 0;
        std::uint64_t ust = 0;
        PresentMode mode = PresentMode::Copy;
    };

    bool usable() const;
    // The blank counter now, as the server counts it for `window`.
    bool currentMsc(XField& field, std::uint64_t& msc);
    // The rate of the server's blank clock for `field`'s window, from the times it reports for
    // a few blanks; 0 where it reports none.
    double measureServerClock(XField& field);
    // Waits until the server reports the notification `serial` of `field`, reading any error
    // on the field's resources on the way. False when none came, the field being lost then.
    bool waitForCompletion(XField& field, std::uint32_t serial, Completion& completion);
    void readErrors();
    void sync();

    PresentOptions options_;
    xcb_connection_t* connection_ = nullptr;
    std::string failure_;
    // Present where the server has a blank clock and the options ask for it.
    PresentMethod available_ = PresentMethod::Fallback;
    PresentMethod method_ = PresentMethod::Fallback;
    bool sharedMemory_ = false;
    bool sharedPixmaps_ = false;
    std::uint32_t serial_ = 0;
    std::uint64_t lastCompletedMsc_ = 0;
    SoftwareVerticalBlank softwareBlank_;
    std::vector<XField*> fields_;
    PresentLog log_;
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
    bool isLost() const { return lost_; }
    // Makes the resources anew for `window`; false when that failed too.
    bool restore(std::uint32_t window);

    // Shows `surface` on the blank after both the current one and the last present of the
    // projection window, and returns once the server reports it on the screen.
    void present(const Surface& surface);
    // Shows `surface` at once, as a repaint does.
    void show(const Surface& surface);
    // Keeps `surface` for later repaints of a window that can't be seen, pacing the caller as
    // a present would.
    void keepUnseen(const Surface& surface);

    // The server's names of the field's resources, for tests that take them away.
    std::uint32_t window() const { return window_; }
    std::uint32_t pixmap() const { return pixmap_; }

  private:
    friend class XPresentConnection;

    void makeResources();
    void freeResources();
    void upload(const Surface& surface);
    void copyToWindow();
    bool owns(std::uint32_t resource) const;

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
    bool lost_ = false;
};

}  // namespace bounce
