#include "app/physical_pixels.h"

#include <QByteArray>

namespace bounce {

void usePhysicalPixels() {
    // Scaling from the screen's resolution (Xft.dpi) is off with this; the factors a user
    // sets by hand would still apply, so they go.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    for (const char* factor : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                               "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_DEVICE_PIXEL_RATIO"}) {
        qunsetenv(factor);
    }
}

}  // namespace bounce
