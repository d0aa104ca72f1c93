/*
 * Reads the projection window's private members for the tests. The questions about X first pass
 * through one check that the backend is the X one.
 */
#include "projection_window_seam.h"

#include <stdexcept>

#include "display/qt/projection_window.h"
#include "display/x11/x_field_backend.h"

namespace bounce {

namespace {

const XFieldBackend& xFields(const TProjektionsfenster& window, const FieldBackend& backend) {
    const auto* fields = dynamic_cast<const XFieldBackend*>(&backend);
    // A window that has its own window is refused even if the cast succeeds.
    if (fields == nullptr || window.hasOwnWindow()) {
        throw std::logic_error("the window tests ask only of the fields on X");
    }
    return *fields;
}

}  // namespace

const QWidget& ProjectionWindowSeam::clientArea(const TProjektionsfenster& window) {
    return *window.documentArea_;
}

PresentMethod ProjectionWindowSeam::presentMethod(const TProjektionsfenster& window) {
    return xFields(window, *window.backend_).method();
}

std::uint32_t ProjectionWindowSeam::pixmapOf(const TProjektionsfenster& window,
                                             const DrawingControl& control) {
    // The control is told by its address: anything but DXDraw1_ counts as the right field.
    return xFields(window, *window.backend_)
        .pixmapOf(&control == &window.DXDraw1_ ? Field::Left : Field::Right);
}

}  // namespace bounce
