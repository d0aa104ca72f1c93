/*
 * Composes the surfaces of several fields into one pixel buffer. The constructor fixes the canvas
 * as the bounding box of the fields, so later positions are taken relative to its top left corner.
 * Each show asks, row by row, which columns the later fields leave free, and converts just those
 * pixels.
 */
#include "record/field_canvas.h"

#include <algorithm>
#include <cassert>

#include "display/pixel_format.h"

namespace bounce::record {

FieldCanvas::FieldCanvas(std::span<const ControlGeometry> fields)
    : fields_(fields.begin(), fields.end()) {
    // A canvas without fields is a programming mistake: the recorder always has two.
    assert(!fields_.empty());
    int right = fields_.front().left + fields_.front().width;
    int bottom = fields_.front().top + fields_.front().height;
    left_ = fields_.front().left;
    top_ = fields_.front().top;
    for (const ControlGeometry& field : fields_) {
        left_ = std::min(left_, field.left);
        top_ = std::min(top_, field.top);
        right = std::max(right, field.left + field.width);
        bottom = std::max(bottom, field.top + field.height);
    }
    // Fields at left 100 and 350, both 300 wide, give right 650 and a width of 550.
    width_ = right - left_;
    height_ = bottom - top_;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

std::vector<FieldCanvas::Span> FieldCanvas::visibleSpans(std::size_t index, int y) const {
    const ControlGeometry& field = fields_[index];
    // Spans are half-open canvas columns, starting with the field's full width; each later field
    // on this row then cuts its part out.
    std::vector<Span> spans{{field.left - left_, field.left - left_ + field.width}};
    for (std::size_t above = index + 1; above < fields_.size(); ++above) {
        const ControlGeometry& cover = fields_[above];
        if (y < cover.top - top_ || y >= cover.top - top_ + cover.height) {
            continue;
        }
        const int coverBegin = cover.left - left_;
        const int coverEnd = coverBegin + cover.width;
        std::vector<Span> remaining;
        for (const Span& span : spans) {
            // A span from 0 to 300 under a cover from 100 to 200 leaves 0 to 100 and 200 to 300; a
            // span wholly covered leaves nothing.
            if (span.begin < coverBegin) {
                remaining.push_back({span.begin, std::min(span.end, coverBegin)});
            }
            if (span.end > coverEnd) {
                remaining.push_back({std::max(span.begin, coverEnd), span.end});
            }
        }
        spans = std::move(remaining);
    }
    return spans;
}

void FieldCanvas::show(std::size_t index, const Surface& surface) {
    const ControlGeometry& field = fields_[index];
    // The surface has the control's size: the drawing control makes it so.
    assert(surface.width() == field.width && surface.height() == field.height);
    const int fieldLeft = field.left - left_;
    for (int y = 0; y < surface.height(); ++y) {
        const int canvasY = field.top - top_ + y;
        std::uint32_t* out = pixels_.data() + static_cast<std::size_t>(canvasY) * width_;
        // Clipping here makes the order of presents irrelevant: an earlier field presented again
        // cannot paint over a later one.
        for (const Span& span : visibleSpans(index, canvasY)) {
            for (int x = span.begin; x < span.end; ++x) {
                const int surfaceX = x - fieldLeft;
                const Rgb rgb = decodePixel(surface.format(), surface.pixel(surfaceX, y));
                out[x] = std::uint32_t{rgb.red} << 16 | std::uint32_t{rgb.green} << 8 |
                         std::uint32_t{rgb.blue};
            }
        }
    }
}

}  // namespace bounce::record
