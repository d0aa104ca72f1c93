/*
 * Works out what each visible pixel of the client area must show and compares it with a grabbed
 * screen, stopping at the first difference. Screen positions are turned into client positions,
 * then into positions within a field, to find the expected value.
 */
#include "screen_check.h"

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include "display/qt/projection_window.h"
#include "projection_window_seam.h"

namespace bounce::testing {

namespace {

// Pads to six digits; a 30-bit value may take eight, which still fits the buffer.
std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", value);
    return text;
}

}  // namespace

ClientOnScreen clientAreaOnScreen(const TProjektionsfenster& window) {
    const QWidget& client = ProjectionWindowSeam::clientArea(window);
    const qreal ratio = client.devicePixelRatioF();
    const QRect visible = client.visibleRegion().boundingRect();
    // Qt answers in logical pixels while the grab holds device pixels: at a ratio of 2, a corner
    // at (10, 20) becomes (20, 40).
    const QPoint origin = client.mapToGlobal(QPoint(0, 0)) * ratio;
    return {origin, QRect(origin + visible.topLeft() * ratio, visible.size() * ratio)};
}

std::optional<std::string> differenceFrom(const RootImage& screen, ClientOnScreen client,
                                          const std::vector<ShownField>& fields,
                                          const std::vector<QRect>& covered) {
    // Parts of the window beyond the screen's edge have no pixels to read, so they are left out.
    const QRect visible = client.visible.intersected(QRect(0, 0, screen.width(), screen.height()));
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const bool hidden = std::any_of(covered.begin(), covered.end(),
                                            [x, y](QRect rect) { return rect.contains(x, y); });
            if (hidden) {
                continue;
            }
            const QPoint inClient = QPoint(x, y) - client.origin;
            std::uint32_t expected = 0;
            std::string what = "black";
            // The loop runs on after a hit, so where fields overlap the last one sets the expected
            // value.
            for (const ShownField& field : fields) {
                if (field.place.contains(inClient)) {
                    // With the client at (100, 50) and a field at (297, 450), screen pixel (410,
                    // 510) is client pixel (310, 460) and field pixel (13, 10).
                    const QPoint inField = inClient - field.place.topLeft();
                    expected = field.image->pixel(inField.x(), inField.y()) &
                               significantBits(field.image->format());
                    what = "field pixel (" + std::to_string(inField.x()) + ", " +
                           std::to_string(inField.y()) + ")";
                }
            }
            const std::uint32_t actual = screen.raw(x, y);
            if (actual != expected) {
                return "client pixel (" + std::to_string(inClient.x()) + ", " +
                       std::to_string(inClient.y()) + ") should be " + what + " " + hex(expected) +
                       " but is " + hex(actual);
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> screenDiffers(const TProjektionsfenster& window,
                                         const std::vector<ShownField>& fields,
                                         const std::vector<QRect>& covered) {
    return differenceFrom(RootImage::grab(), clientAreaOnScreen(window), fields, covered);
}

void settle() {
    // Unlike a plain sleep, qWait keeps handling events meanwhile.
    QTest::qWait(200);
}

}  // namespace bounce::testing
