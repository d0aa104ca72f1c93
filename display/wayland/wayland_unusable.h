#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace bounce {

// Why the fields cannot be shown on a Wayland compositor.
enum class WaylandUnusable {
    // WAYLAND_DISPLAY names no compositor.
    NoDisplayNamed,
    // The compositor WAYLAND_DISPLAY names could not be reached.
    NoCompositor,
    // The compositor lacks an interface the fields need; `missing` names it.
    MissingInterface,
    // The compositor has no output to show the window on.
    NoOutput,
    // The compositor has no output of the name asked for; `detail` lists those it has.
    UnknownOutput,
    // The compositor did not show the projection window's first present within the answer
    // deadline, or discarded it: it would show the fields nowhere.
    ShowsNothing,
};

// The fields cannot be shown on the compositor: the reason, with the interface it misses or
// the outputs it has.
class WaylandUnusableError : public std::runtime_error {
  public:
    explicit WaylandUnusableError(WaylandUnusable reason, std::string detail = {})
        : std::runtime_error("the Wayland compositor cannot show the fields"),
          reason_(reason),
          detail_(std::move(detail)) {}

    WaylandUnusable reason() const { return reason_; }
    const std::string& detail() const { return detail_; }

  private:
    WaylandUnusable reason_;
    std::string detail_;
};

}  // namespace bounce
