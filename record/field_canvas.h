#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "display/geometry.h"
#include "display/surface.h"
#include "record/image_view.h"

namespace bounce::record {

// The rectangle of the projection window that both stimulus fields span together, as the
// screen shows it: each field's last presented surface at its place, a field made later lying
// over an earlier one where they overlap, and black where no field is. Pixels are 0x00RRGGBB,
// 8 bits a channel, as a desktop shows them, whatever the surfaces' format.
class FieldCanvas {
  public:
    // The fields in the order they are made, which is the order in which they stack.
    explicit FieldCanvas(std::span<const ControlGeometry> fields);

    int width() const { return width_; }
    int height() const { return height_; }
    ImageView view() const { return {width_, height_, pixels_}; }

    // What a present of field `index` shows: its whole surface at its place, except where a
    // later field covers it.
    void show(std::size_t index, const Surface& surface);

  private:
    struct Span {
        int begin;
        int end;
    };
    // The columns of canvas row `y` in which field `index` can be seen.
    std::vector<Span> visibleSpans(std::size_t index, int y) const;

    std::vector<ControlGeometry> fields_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace bounce::record
