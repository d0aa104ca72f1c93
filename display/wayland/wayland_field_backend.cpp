#include "display/wayland/wayland_field_backend.h"

#include <wayland-client.h>

#include "display/compositor_pacing.h"
#include "display/wayland/wayland_connection.h"
#include "display/wayland/wayland_field.h"
#include "display/wayland/wayland_projection_window.h"
#include "display/wayland/wayland_unusable.h"

namespace bounce {

namespace {

DisplayUnderWindow displayOf(const WaylandOutput& output) {
    return {.onDisplay = true,
            .output = output.name,
            .mode = std::to_string(output.width) + "x" + std::to_string(output.height),
            .width = output.width,
            .height = output.height,
            .modeHz = output.refreshMilliHz / 1000.0,
            .description = output.description};
}

class WaylandFieldBackend : public FieldBackend {
  public:
    explicit WaylandFieldBackend(const PresentOptions& options)
        : connection_(options.waylandOutput),
          window_(connection_),
          left_(connection_, window_, pacing_, Field::Left, options.waitForBlank),
          right_(connection_, window_, pacing_, Field::Right, options.waitForBlank) {
        if (!window_.showsPresents() && !connection_.isLost()) {
            throw WaylandUnusableError(WaylandUnusable::ShowsNothing);
        }
        clock_.server = ServerKind::Wayland;
        clock_.display = displayOf(connection_.output());
        judge();
    }

    FieldOutput& output(Field side) override { return side == Field::Left ? left_ : right_; }
    const PresentLog& log() const override { return pacing_.log(); }
    const RunClock& runClock() const override { return clock_; }
    bool sharedMemory() const override { return true; }
    // The fields' buffers have no names another client could take away.

    // A compositor shows the fields' subsurfaces itself; there is nothing to bypass.
    void bypassCompositor(NativeWindow) override {}
    void startRun(NativeWindow) override {
        pacing_.startRun();
        lossesAtStart_ = connection_.outputLosses();
        inRun_ = true;
        judge();
    }
    void resumeRun() override { pacing_.resumeRun(); }
    void endRun() override {
        pacing_.endRun();
        judge();
        inRun_ = false;
    }

    bool hasOwnWindow() const override { return true; }
    int eventDescriptor() const override { return connection_.descriptor(); }
    void handleEvents() override {
        connection_.handleArrived();
        // The monitor asked for by name came back: the window fills it again, so that the
        // next run is on it.
        if (connection_.takeReturnedOutput()) {
            window_.fillOutput(connection_.namedOutput());
            wl_display_flush(connection_.display());
        }
    }
    bool ownWindowActive() const override { return window_.activated(); }
    std::vector<TypedKey> takeTypedKeys() override { return connection_.takeTypedKeys(); }
    int newsDescriptor() const override { return connection_.newsDescriptor(); }
    void takeNews() override { connection_.takeNews(); }
    bool connectionLost() const override { return connection_.isLost(); }
    void setPointerHidden(bool hidden) override { connection_.setPointerHidden(hidden); }

  private:
    // The clock as the presents of the current run show it, with the period they gave.
    void judge() {
        // The output under the window went away during the run: its presents after that came
        // at no refresh of the display it was shown for.
        const bool outputWentAway = inRun_ && connection_.outputLosses() != lossesAtStart_;
        clock_.clock = outputWentAway ? PacingClock::WaylandDisplayGone
                                      : judgeCompositorClock(pacing_.log().run().flags);
        clock_.refreshNs = pacing_.refreshNs();
        clock_.serverHz = clock_.refreshNs > 0 ? 1e9 / clock_.refreshNs : 0.0;
        clock_.feedback = checkFeedback(pacing_);
    }

    WaylandConnection connection_;
    WaylandProjectionWindow window_;
    CompositorPacing pacing_;
    WaylandField left_;
    WaylandField right_;
    RunClock clock_;
    bool inRun_ = false;
    std::uint64_t lossesAtStart_ = 0;
};

}  // namespace

std::unique_ptr<FieldBackend> makeWaylandFieldBackend(const PresentOptions& options) {
    return std::make_unique<WaylandFieldBackend>(options);
}

void checkWaylandFieldsUsable() {
    const WaylandConnection connection;
}

}  // namespace bounce
