#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "display/compositor_pacing.h"
#include "display/field_output.h"
#include "display/present_log.h"
#include "display/wayland/shm_buffer.h"

struct wl_subsurface;
struct wl_surface;
struct wp_presentation_feedback;

namespace bounce {

class WaylandConnection;
class WaylandProjectionWindow;

// One field of the projection window on the compositor: a subsurface of the window at the
// field's place, desynchronised so that each present reaches the screen at once rather than
// with the window's next commit. It presents from two buffers in turn, so that one can be drawn
// while the compositor still holds the other, and asks for feedback on each present, which
// tells the refresh it reached.
//
// On an output the compositor scales by s, the buffers have scale s, so that each of their
// pixels is one device pixel. A subsurface stands at whole logical units, s device pixels
// each; a field whose place is no multiple of s stands at the unit before it, its buffer
// beginning with the device pixels between as black (the inset), and ending with black up to
// the next whole unit.
class WaylandField : public FieldOutput {
  public:
    // With `waitForFeedback` off, a present of the program is committed as a repaint is, so
    // that only the drawing and the handing over are measured (the benchmarks).
    WaylandField(WaylandConnection& connection, WaylandProjectionWindow& window,
                 CompositorPacing& pacing, Field side, bool waitForFeedback = true);
    ~WaylandField() override;

    void connect(int width, int height) override;
    PixelFormat pixelFormat() const override { return PixelFormat::Xrgb8888; }
    bool isLost() const override;
    // Nothing of a field is lost while the connection stands, and a lost connection does not
    // come back.
    bool restore() override { return !isLost(); }
    void present(const Surface& surface, PresentTiming timing) override;
    void moveTo(int left, int top) override;

    // What the feedback on the pending present delivers.
    void presented(const PresentedFeedback& feedback);
    void discarded();

  private:
    // The device pixels between the logical unit a field stands at and its place.
    struct Inset {
        int x = 0;
        int y = 0;
        bool operator==(const Inset&) const = default;
    };
    Inset insetAt(int left, int top) const;
    void makeBuffers();
    // Shows the field's inset anew where a move changed it: the pixels shown, in new buffers
    // of the new inset, at the same commit of the window as the subsurface's new place, so that
    // the field shows at no place between.
    void moveInset(Inset inset, int left, int top);
    // A buffer the compositor does not hold, waiting for one to be released where both are;
    // nothing once the connection is lost, or where the compositor released none in time.
    ShmBuffer* freeBuffer();
    void show(const Surface& surface, ShmBuffer& buffer);
    void attach(ShmBuffer& buffer);
    // Presents the surface at the compositor's next refresh and waits for its answer; answers
    // whether one came before the compositor was given up on.
    bool presentAndWait(const Surface& surface);

    WaylandConnection& connection_;
    WaylandProjectionWindow& window_;
    CompositorPacing& pacing_;
    Field side_;
    bool waitForFeedback_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    int scale_ = 1;
    Inset inset_;
    // The buffer the compositor was last given.
    ShmBuffer* shown_ = nullptr;
    wl_surface* surface_ = nullptr;
    wl_subsurface* subsurface_ = nullptr;
    std::array<std::unique_ptr<ShmBuffer>, 2> buffers_;
    // The present whose feedback is awaited, and the refresh it aimed at.
    wp_presentation_feedback* feedback_ = nullptr;
    std::optional<std::uint64_t> target_;
};

}  // namespace bounce
