#pragma once

#include <cstdint>
#include <memory>

#include "display/field_backend.h"
#include "display/field_window.h"
#include "display/present_options.h"
#include "display/x11/x_field_output.h"
#include "display/x11/x_present.h"

namespace bounce {

// The fields of the projection window on the X server: presented through Present from
// MIT-SHM pixmaps into `left`'s and `right`'s windows, on one timeline of blanks.
//
// What it does, and does not:
// - Presents on a target blank: each present is a PresentPixmap copy (never a flip) at the
//   blank counter (MSC) PresentTimeline::nextTarget chooses; the server's completion says the
//   blank it reached and how (copy, flip, suboptimal copy, skip).
// - Checks the server's clock at a run's start: on an X server of its own, where the RandR
//   mode under the window gives a rate, the blank clock is measured over a few blanks against
//   it (judgeClock). Under XWayland it is not measured: the compositor's frame clock paces it.
//   Where the clock is not the display's, or the server has no Present, a software clock at
//   the mode's rate paces plain uploads instead.
// - Shared memory: MIT-SHM where the server offers it, the pixmap itself on it where the
//   server makes shared pixmaps; otherwise the pixels travel in requests.
// - Buffer scale: none. A field is its size in the server's pixels.
// - A lost output is followed: after RandR notified a change during a run, a display gone
//   from under the window puts the rest of the run on the software clock (followDisplay).
// - The pointer: hidden during a run by the toolkit's projection window, whose cursor the
//   fields' windows have; this backend does nothing for it.
// - A compositing manager is asked to leave the window alone (_NET_WM_BYPASS_COMPOSITOR), and
//   the one that owns the screen's _NET_WM_CM_S selection is named in the reports.
// - A field whose resources the server lost is made anew at its next present (restore).
// - No fallback of its own: it is what makeFieldBackend (display/backends/field_backends.h)
//   falls back on from a Wayland compositor that shows nothing, the clock then saying why.
class XFieldBackend final : public FieldBackend {
  public:
    XFieldBackend(const PresentOptions& options, FieldWindow& left, FieldWindow& right);

    FieldOutput& output(Field side) override;
    const PresentLog& log() const override;
    const RunClock& runClock() const override;
    bool sharedMemory() const override;
    void bypassCompositor(NativeWindow projectionWindow) override;
    void startRun(NativeWindow projectionWindow) override;
    void resumeRun() override;
    void endRun() override;

    // What the window tests ask of X's fields beyond the interface: how the current run
    // presents (before the first run, as the server allows), and the server's name of the
    // pixmap holding the field on `side`, which they take away.
    PresentMethod method() const;
    std::uint32_t pixmapOf(Field side) const;

  private:
    XPresentConnection connection_;
    XFieldOutput left_;
    XFieldOutput right_;
};

std::unique_ptr<FieldBackend> makeXFieldBackend(const PresentOptions& options, FieldWindow& left,
                                                FieldWindow& right);

}  // namespace bounce
