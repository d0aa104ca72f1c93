#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "display/field_output.h"
#include "display/pixel_format.h"
#include "display/present_log.h"
#include "display/surface.h"
#include "display/x11/x_request_error.h"

struct xcb_special_event;

namespace bounce {

class XPresentConnection;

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
