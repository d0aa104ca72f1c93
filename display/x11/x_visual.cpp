/*
 * Looks up, in the setup data the X server sent on connecting, what is needed to lay out pixels
 * for one visual and depth. The visual gives the class and colour masks, the pixmap format for the
 * depth gives pixel size and scanline padding, and the setup gives the byte order. The two lookups
 * are independent, and both must succeed for a layout to be returned.
 */
#include "display/x11/x_visual.h"

#include <xcb/xcb.h>

namespace bounce {

namespace {

// Visuals are nested under depths and depths under screens, so every screen is searched. The
// result points into the connection's setup data: it must not be freed and lasts only as long as
// the connection.
const xcb_visualtype_t* findVisual(const xcb_setup_t* setup, xcb_visualid_t id) {
    for (auto roots = xcb_setup_roots_iterator(setup); roots.rem; xcb_screen_next(&roots)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(roots.data); depths.rem;
             xcb_depth_next(&depths)) {
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
                 xcb_visualtype_next(&visuals)) {
                if (visuals.data->visual_id == id) {
                    return visuals.data;
                }
            }
        }
    }
    return nullptr;
}

const xcb_format_t* findPixmapFormat(const xcb_setup_t* setup, int depth) {
    const xcb_format_t* formats = xcb_setup_pixmap_formats(setup);
    const int count = xcb_setup_pixmap_formats_length(setup);
    for (int i = 0; i < count; ++i) {
        if (formats[i].depth == depth) {
            return &formats[i];
        }
    }
    return nullptr;
}

}  // namespace

std::optional<VisualLayout> visualLayout(xcb_connection_t* connection, std::uint32_t visual,
                                         int depth) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_visualtype_t* type = findVisual(setup, visual);
    const xcb_format_t* pixmapFormat = findPixmapFormat(setup, depth);
    if (type == nullptr || pixmapFormat == nullptr) {
        return std::nullopt;
    }
    // Bits per pixel come from the format because they can exceed the depth: 24-bit pixels are
    // commonly stored in 32 bits.
    return VisualLayout{
        .visualClass = type->_class == XCB_VISUAL_CLASS_TRUE_COLOR ? VisualLayout::Class::TrueColor
                                                                   : VisualLayout::Class::Other,
        .depth = depth,
        .bitsPerPixel = pixmapFormat->bits_per_pixel,
        .redMask = type->red_mask,
        .greenMask = type->green_mask,
        .blueMask = type->blue_mask,
        .imageByteOrder = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST ? std::endian::little
                                                                               : std::endian::big,
        .scanlinePad = pixmapFormat->scanline_pad};
}

}  // namespace bounce
