#pragma once

#include <time.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/typed_key.h"

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_shm;
struct wl_subcompositor;
struct wp_presentation;
struct xdg_wm_base;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;

namespace bounce {

class WaylandKeyboard;
class WaylandPointer;

// The output the projection window is shown on, as wl_output describes it.
struct WaylandOutput {
    std::string name;
    std::string description;
    int width = 0;
    int height = 0;
    // The current mode's refresh rate in millihertz; 0 where the compositor gives none.
    int refreshMilliHz = 0;
    // How many of the output's pixels the compositor draws for one of a surface's.
    int scale = 1;
};

// One output of the compositor as its events describe it.
struct WaylandOutputEntry {
    wl_output* proxy = nullptr;
    // Its name among the compositor's globals, by which the compositor says it is gone.
    std::uint32_t global = 0;
    // Asking its name, for an output that came while the program ran.
    zxdg_output_v1* naming = nullptr;
    bool gone = false;
    WaylandOutput output;
};

// The fields' connection to the compositor WAYLAND_DISPLAY names, with the interfaces they need
// bound: wl_compositor, wl_subcompositor, wl_shm, xdg_wm_base, wp_presentation and the
// outputs, the projection window's among them (`monitor` by name, as xdg-output or wl_output
// names it, or else the first), and the first wl_seat where there is one, for the pointer over
// the fields and the keys typed there. Throws WaylandUnusableError where one of them, or the
// compositor, is missing, or where no output has the name asked for.
class WaylandConnection {
  public:
    explicit WaylandConnection(const std::string& monitor = {});
    ~WaylandConnection();
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    wl_display* display() const { return display_; }
    wl_compositor* compositor() const { return compositor_; }
    wl_subcompositor* subcompositor() const { return subcompositor_; }
    wl_shm* shm() const { return shm_; }
    xdg_wm_base* shell() const { return shell_; }
    wp_presentation* presentation() const { return presentation_; }
    // The output the projection window is shown on.
    const WaylandOutput& output() const { return outputs_[chosen_]->output; }
    // Its proxy where a monitor was named: the window is then made full-screen on it. Null
    // where the compositor chooses.
    wl_output* namedOutput() const { return named_ ? outputs_[chosen_]->proxy : nullptr; }

    // The compositor's presentation clock now, in nanoseconds.
    std::uint64_t nowNs() const;

    // Sends what is queued and handles the compositor's answers to it.
    void roundtrip();
    // Sends what is queued and blocks until the compositor sends something, then handles it.
    void dispatch();
    // The same, waiting at most `timeout`; answers whether anything came.
    bool dispatchWithin(std::chrono::milliseconds timeout);
    // Whether the connection broke.
    bool isLost() const;
    // The descriptor on which the compositor's events arrive.
    int descriptor() const;
    // Handles whatever the compositor has sent, without waiting, and sends the answers.
    void handleArrived();
    // Whether the mouse pointer is drawn over the connection's surfaces.
    void setPointerHidden(bool hidden);
    // The keys pressed on the connection's surfaces since the last call, oldest first.
    std::vector<TypedKey> takeTypedKeys();
    // A descriptor readable while the connection has news for the toolkit (a key typed, the
    // window's activation changed) that it has not taken yet. The compositor's events are
    // also read while a present waits for its feedback, and the connection's own descriptor
    // then has nothing more to say of them. Taking the news (takeNews) makes it quiet again.
    int newsDescriptor() const { return news_; }
    void noteNews();
    void takeNews();

    // How often the projection window's output went away (switched off, unplugged) since the
    // connection was made.
    std::uint64_t outputLosses() const { return outputLosses_; }
    // Whether the output asked for by name has come back since it went away, as an output of
    // the same name, which output() and namedOutput() are from then on; answered once.
    bool takeReturnedOutput();

    // What the compositor's events deliver; public for its listeners.
    void bind(wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version);
    void unbind(std::uint32_t name);
    void setPresentationClock(clockid_t clock) { presentationClock_ = clock; }

  private:
    void release();
    // Asks xdg-output for every output's name, where the compositor offers it.
    void nameOutputs();
    void chooseOutput(const std::string& monitor);

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_subcompositor* subcompositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    xdg_wm_base* shell_ = nullptr;
    wp_presentation* presentation_ = nullptr;
    zxdg_output_manager_v1* outputManager_ = nullptr;
    std::vector<std::unique_ptr<WaylandOutputEntry>> outputs_;
    std::size_t chosen_ = 0;
    bool named_ = false;
    bool constructed_ = false;
    std::uint64_t outputLosses_ = 0;
    bool seatBound_ = false;
    std::unique_ptr<WaylandPointer> pointer_;
    std::unique_ptr<WaylandKeyboard> keyboard_;
    int news_ = -1;
    clockid_t presentationClock_ = CLOCK_MONOTONIC;
};

}  // namespace bounce
