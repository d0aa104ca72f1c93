#include "display/x11/x_field_output.h"

namespace bounce {

XFieldOutput::XFieldOutput(FieldWindow& window, XPresentConnection& connection, Field side)
    : window_(window), field_(connection, side) {}

void XFieldOutput::connect(int width, int height) {
    window_.show(width, height);
    try {
        field_.connect(windowId(), width, height);
    } catch (const SetUpError&) {
        window_.hide();
        throw;
    }
    window_.waitUntilExposed();
}

Surface XFieldOutput::makeSurface(int, int) {
    // The field's memory has the size it was connected with, which is the control's.
    return field_.makeSurface();
}

bool XFieldOutput::isLost() const {
    // The toolkit may make the control's native window anew, under another name.
    return field_.isLost() || field_.window() != windowId();
}

bool XFieldOutput::restore() {
    return field_.restore(windowId());
}

void XFieldOutput::present(const Surface& surface, PresentTiming timing) {
    if (timing == PresentTiming::Immediately) {
        field_.show(surface);
    } else if (window_.isExposed()) {
        field_.present(surface);
    } else {
        // A window nobody can see has no blank to wait for on some servers (a clock of one
        // per second); the run keeps its pace and the surface shows once the window does.
        field_.keepUnseen(surface);
    }
}

}  // namespace bounce
