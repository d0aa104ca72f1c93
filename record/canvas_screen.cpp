/*
 * Passes each present on to the canvas under this screen's field index; size, position and timing
 * are ignored.
 */
#include "record/canvas_screen.h"

#include <utility>

namespace bounce::record {

CanvasScreen::CanvasScreen(FieldCanvas& canvas, std::size_t field, PixelFormat format,
                           PresentHandler onPresent)
    : canvas_(canvas), field_(field), format_(format), onPresent_(std::move(onPresent)) {}

void CanvasScreen::connect(int /*width*/, int /*height*/) {}

void CanvasScreen::present(const Surface& surface, PresentTiming /*timing*/) {
    canvas_.show(field_, surface);
    // The handler may be empty, and calling an empty std::function would throw.
    if (onPresent_) {
        onPresent_();
    }
}

void CanvasScreen::moveTo(int /*left*/, int /*top*/) {}

}  // namespace bounce::record
