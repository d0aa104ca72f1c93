/*
 * Fills both stimulus fields with one raw value and presents them, or shifts both by one pixel a
 * step.
 */
#include "display/calibration.h"

namespace bounce {

namespace {

constexpr DeviceColour kRawWhite = 0x00FFFFFF;
constexpr DeviceColour kRawBlack = 0;

// The raw value is converted for each surface separately, against that surface itself. Both fills
// come before the first present, so no drawing delays the second field once the first is shown.
void fillAndPresent(StimulusFields fields, DeviceColour raw) {
    FillSurface(fields.DXDraw1, rawDeviceColour(fields.DXDraw1, raw));
    FillSurface(fields.DXDraw2, rawDeviceColour(fields.DXDraw2, raw));
    PresentSurface(fields.DXDraw1);
    PresentSurface(fields.DXDraw2);
}

}  // namespace

void lightFields(StimulusFields fields) {
    fillAndPresent(fields, kRawWhite);
}

void blankFields(StimulusFields fields) {
    fillAndPresent(fields, kRawBlack);
}

// Each step changes one coordinate of both fields equally: lefts of 100 and 500 become 99 and 499
// on Left, still 400 apart.
void moveFields(StimulusFields fields, CalibrationStep step) {
    switch (step) {
        case CalibrationStep::Left:
            fields.DXDraw1.setLeft(fields.DXDraw1.left() - 1);
            fields.DXDraw2.setLeft(fields.DXDraw2.left() - 1);
            break;
        case CalibrationStep::Right:
            fields.DXDraw2.setLeft(fields.DXDraw2.left() + 1);
            fields.DXDraw1.setLeft(fields.DXDraw1.left() + 1);
            break;
        case CalibrationStep::Up:
            fields.DXDraw2.setTop(fields.DXDraw2.top() - 1);
            fields.DXDraw1.setTop(fields.DXDraw1.top() - 1);
            break;
        case CalibrationStep::Down:
            fields.DXDraw2.setTop(fields.DXDraw2.top() + 1);
            fields.DXDraw1.setTop(fields.DXDraw1.top() + 1);
            break;
    }
}

}  // namespace bounce
